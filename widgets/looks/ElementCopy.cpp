// Copying an element for a control, and drawing it with the control's caption and icon.
#include "ElementCopy.h"

#include <utility>

namespace varnaxwidgets {
namespace {

// Where a box of the given size starts along one axis between two margins: at the near
// margin, against the far one, or centred between them.
int Place(std::int32_t alignment, std::int32_t nearBit, std::int32_t farBit, std::int32_t centreBit,
          int nearMargin, int farMargin, int length, int size, int offset) {
    // The bits are tested in the order near, far, centre, and the first one set decides; with none
    // set the box goes to the near margin.
    if (alignment & nearBit)
        return nearMargin + offset;
    // With length 100, far margin 8, size 16 and offset 2, the box starts at 78 and so ends 8
    // short of the far side, shifted by the offset.
    if (alignment & farBit)
        return length + offset - farMargin - size;
    // Centres within what the margins leave: with near margin 4 and the other numbers as above, 4
    // + 2 + (100 - 4 - 8 - 16) / 2 gives 42.
    if (alignment & centreBit)
        return nearMargin + offset + (length - nearMargin - farMargin - size) / 2;
    return nearMargin + offset;
}

// The control's slot of each slot a style group lists.
ElementSlot ControlSlot(LookSlot slot) {
    switch (slot) {
    case LookSlot::Normal:
        return ElementSlot::Normal;
    case LookSlot::Hover:
        return ElementSlot::Hover;
    case LookSlot::Pressed:
        return ElementSlot::Pressed;
    case LookSlot::NormalToHover:
        return ElementSlot::NormalToHover;
    case LookSlot::NormalToPressed:
        return ElementSlot::NormalToPressed;
    case LookSlot::HoverToPressed:
        return ElementSlot::HoverToPressed;
    case LookSlot::HoverToNormal:
        return ElementSlot::HoverToNormal;
    case LookSlot::PressedToNormal:
        return ElementSlot::PressedToNormal;
    case LookSlot::PressedToHover:
        return ElementSlot::PressedToHover;
    case LookSlot::Toggle:
        return ElementSlot::Toggle;
    case LookSlot::Disabled:
        return ElementSlot::Disabled;
    }
    // A value without a case of its own is treated as Normal.
    return ElementSlot::Normal;
}

} // namespace

ElementSet CopyElements(const StateSet& set) {
    // Reverse transitions and the forward transitions whose copy they share.
    constexpr std::pair<LookSlot, LookSlot> reverses[] = {
        {LookSlot::HoverToNormal, LookSlot::NormalToHover},
        {LookSlot::PressedToNormal, LookSlot::NormalToPressed},
        {LookSlot::PressedToHover, LookSlot::HoverToPressed},
    };
    ElementSet copies;
    // The lookup for sharing below searches the set being built, so a forward transition must come
    // earlier in the slot order than its reverse.
    for (int i = 0; i < LookSlotCount; ++i) {
        auto slot = static_cast<LookSlot>(i);
        const ElementResource* element = set.Element(slot);
        if (!element)
            continue;
        IStateElement* shared = nullptr;
        // Sharing needs both slots to refer to the very same element object; a reverse transition
        // with an element of its own gets its own copy.
        for (auto [reverse, forward] : reverses)
            if (slot == reverse && set.Element(forward) == element)
                shared = copies.Get(ControlSlot(forward));
        if (shared)
            copies.Share(ControlSlot(slot), shared);
        else
            copies.Put(ControlSlot(slot), std::make_unique<ElementCopy>(*element));
    }
    return copies;
}

// The values are copied and the graphics are new instances, so each control's animations run
// independently of other controls using the same element. The source member keeps the element's
// address, so the element must stay alive for as long as that is used.
ElementCopy::ElementCopy(const ElementResource& element)
    : ElementValues(element.CopiedValues()), source(&element), font(element.font),
      sound(element.sound), graphic(MakeGraphic(element.GraphicSource(0))),
      secondGraphic(MakeGraphic(element.GraphicSource(1))) {
    // Graphics 0 and 1 have members of their own, so graphic 2 is stored at position 0 here. Null
    // results are stored too, which keeps the positions in step with the element's indices.
    for (int i = 2; i < element.GraphicCount(); ++i)
        furtherGraphics.push_back(MakeGraphic(element.GraphicSource(i)));
    // A transition runs once from each restart and then holds its last frame: going round
    // unseen, it would wake an idle window every round.
    if (duration > 0)
        ForEachGraphic([](IResizableGraphic& each) { each.SetLoop(false); });
}

IResizableGraphic* ElementCopy::Graphic(int index) const {
    if (index == 0)
        return graphic.get();
    if (index == 1)
        return secondGraphic.get();
    // For an index below 2 the subtraction wraps to a huge number; the index > 1 test rejects it
    // before it can be used.
    std::size_t further = static_cast<std::size_t>(index - 2);
    return index > 1 && further < furtherGraphics.size() ? furtherGraphics[further].get() : nullptr;
}

vxr::TextShadow ElementCopy::Shadow() const {
    return {vxr::ShadowKind::Drop, shadowOffsetX, shadowOffsetY, shadowColour};
}

void ElementCopy::Draw(const ElementDrawing& drawing) {
    // The size comes from the graphic where there is one, since it may differ from the size
    // requested: a vertical line keeps its own width. Caption and icon are then laid out within
    // that size.
    int graphicWidth = graphic ? graphic->GetWidth(drawing.width) : drawing.width;
    int graphicHeight = graphic ? graphic->GetHeight(drawing.height) : drawing.height;
    if (graphic)
        graphic->Draw(drawing.graphicTarget, contentOffsetX, contentOffsetY, graphicWidth,
                      graphicHeight, textAlignment);
    // Both layers are cleared before the checks for a font and an icon, so an element without one
    // does not keep showing what was drawn before.
    drawing.iconLayer.Clear();
    drawing.textLayer.Clear();
    DrawCaption(drawing, graphicWidth, graphicHeight);
    DrawIcon(drawing, graphicWidth, graphicHeight);
}

void ElementCopy::DrawCaption(const ElementDrawing& drawing, int graphicWidth, int graphicHeight) {
    vxn::Colorizable2DLayer& layer = drawing.textLayer;
    layer.x = marginLeft + contentOffsetX;
    layer.y = marginTop + contentOffsetY;
    // The content offset moves the layer without resizing it. A graphic 120 wide with margins 10
    // and 6 gives a layer 104 wide.
    layer.width = graphicWidth - marginRight - marginLeft;
    layer.height = graphicHeight - marginBottom - marginTop;
    if (!font)
        return;
    // Only one line's height is allowed for. In a layer 30 high with a line of 12, Bottom gives 18
    // and Middle 9; without a vertical bit the text starts at the top.
    int top = 0;
    if (textAlignment & LookAlign::Top)
        top = 0;
    else if (textAlignment & LookAlign::Bottom)
        top = layer.height - font->LineHeight();
    else if (textAlignment & LookAlign::Middle)
        top = (layer.height - font->LineHeight()) / 2;
    // Only the horizontal bits are passed on, because the vertical placement is already in top.
    font->Print(layer, 0, top, layer.width, drawing.caption, textColour,
                textAlignment & vxr::TextAlign::HorizontalBits, Shadow());
}

void ElementCopy::DrawIcon(const ElementDrawing& drawing, int graphicWidth, int graphicHeight) {
    const vxn::GLTexture* texture = drawing.icon ? drawing.icon->Texture() : nullptr;
    if (!texture)
        return;
    // The icon uses its own margins and alignment but the same content offset as the caption and
    // the graphic, so all three shift together.
    int x = Place(iconAlignment, LookAlign::Left, LookAlign::Right, LookAlign::Center,
                  iconMarginLeft, iconMarginRight, graphicWidth, texture->width, contentOffsetX);
    int y = Place(iconAlignment, LookAlign::Top, LookAlign::Bottom, LookAlign::Middle,
                  iconMarginTop, iconMarginBottom, graphicHeight, texture->height, contentOffsetY);
    drawing.icon->Draw(drawing.iconLayer, x, y);
}

void ElementCopy::PlaySound() {
    if (sound)
        sound->Play();
}

// A line or rectangle graphic passes the reset on to each of its parts that has frames, so they
// all restart in the same direction.
void ElementCopy::Restart(bool reverse) {
    ForEachGraphic([reverse](IResizableGraphic& each) { each.Reset(reverse); });
}

void ElementCopy::Reverse() {
    ForEachGraphic([](IResizableGraphic& each) { each.Reverse(); });
}

} // namespace varnaxwidgets
