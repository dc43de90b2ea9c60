// The label widget: one line of its font high at its place, never focused, a left click
// fires Click, and its text printed into its own layer, the shadow first.
#include "Label.h"
#include "LookBuilder.h"
#include "WidgetFixture.h"

namespace {

using namespace varnaxwidgets;

class LabelTest : public widgettest::WidgetFixture {
protected:
    // Glyphs a (5 wide) and T (7 wide, 10 high: the line height), with texture records.
    void SetUp() override {
        WidgetFixture::SetUp();
        for (auto [c, w, h] : {std::tuple{'a', 5, 8}, std::tuple{'T', 7, 10}}) {
            auto image = looktest::Solid(w, h, 0xFFFFFFFFu);
            image->SetTexture(std::make_unique<vxn::GLTexture>(w, h));
            font.MapCharacter(static_cast<unsigned char>(c), font.AddGlyph(std::move(image)));
        }
    }
    vxr::BitmapFontResource font;
};

TEST_F(LabelTest, TakesOneLineAtItsPlaceAndAClickButNeverTheFocus) {
    auto* label = new Label(*root, &font, "aT", 30, 40, 80, vxr::TextAlign::Left, 0xFF00FF00u);
    widgettest::ChainLog clicks;
    clicks.Listen(label->Click, "click");
    EXPECT_EQ(label->GetText(), "aT");
    EXPECT_EQ(label->GetX(), 30);
    EXPECT_EQ(label->GetY(), 40);
    EXPECT_EQ(label->GetWidth(), 80);
    EXPECT_EQ(label->GetHeight(), 10);
    EXPECT_EQ(label->pointerType, 1);
    EXPECT_TRUE(label->SkipsFocus());

    ClickAt(35, 45);
    EXPECT_EQ(clicks.entries, widgettest::Log{"click"});
    EXPECT_EQ(root->GetFocused(), nullptr);
    EXPECT_FALSE(label->KeyboardEvent(1, 13, 0));
}

TEST_F(LabelTest, DrawsItsTextWithTheShadowFirst) {
    auto* plain = new Label(*root, &font, "aa", 0, 0, 0, vxr::TextAlign::Left, 0xFF00FF00u);
    auto* shaded = new Label(*root, &font, "aa", 0, 20, 0, vxr::TextAlign::Left, 0xFF00FF00u, 1, 1,
                             1, 0x40000000u);
    NextFrame();
    EXPECT_EQ(plain->Print().layer.Queue().Count(), 2);
    ASSERT_EQ(shaded->Print().layer.Queue().Count(), 4);
    EXPECT_FLOAT_EQ(shaded->Print().layer.Queue()[0].vertices[0].x, 1.0f);
    EXPECT_FLOAT_EQ(shaded->Print().layer.Queue()[0].alpha, 0x40 / 255.0f);

    shaded->SetFont(nullptr);
    NextFrame();
    EXPECT_EQ(shaded->Print().layer.Queue().Count(), 0);
    EXPECT_EQ(shaded->GetFont(), nullptr);
}

} // namespace
