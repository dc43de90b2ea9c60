// Finding and loading the theme file in scratch folders: the search order, what a missing,
// unreadable or incomplete theme reports, and a theme that loads.
#include "ThemeFile.h"

#include "Pointer.h"
#include "ResourceFile.h"
#include "ScratchFolder.h"
#include "ThemeBuilder.h"
#include "WidgetKinds.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace themetest;

class ThemeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The main object announces its chains on standard output; shown only on failure.
        testing::internal::CaptureStdout();
        looktest::WindowlessMain();
        testing::internal::GetCapturedStdout();
        // The order of creation is the search order, as Load passes this list on unchanged.
        for (const char* name : {"first", "second", "third"}) {
            fs::create_directory(scratch.Path() / name);
            folders.push_back(scratch.Path() / name);
        }
        // A written theme holds widget looks, so their loaders have to be registered with the file
        // before any test calls Load.
        varnaxwidgets::RegisterWidgetLoaders(file);
    }
    // Registered pointers are kept outside the fixture. They are released here, while the file
    // they were loaded through still exists, because the members are destroyed only after
    // TearDown.
    void TearDown() override { vxn::ReleasePointers(); }

    // Writes the bytes under the theme's file name. The stream closes on return, so a Load that
    // follows sees the complete file.
    void Place(const fs::path& folder, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(folder / ThemeFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    ThemeResult Load() { return LoadTheme(file, looktest::WindowlessMain(), registry, folders); }

    ScratchFolder scratch;
    std::vector<fs::path> folders;
    std::vector<std::string> boxes;
    // The callback keeps the text of each message and drops its second argument. It writes to
    // boxes, which is declared earlier and so is built before the file and destroyed after it.
    vxr::ResourceFile file{
        [this](const std::string& text, const std::string&) { boxes.push_back(text); }};
    ThemeRegistry registry;
};

TEST_F(ThemeFileTest, TheFirstFolderHoldingTheFileWins) {
    fs::create_directory(folders[0] / ThemeFileName); // a folder of that name does not count
    // One byte is enough here, since FindThemeFile only locates the file and does not judge its
    // content. The second folder must win over both the directory before it and the file after it.
    Place(folders[1], {1});
    Place(folders[2], {2});
    ThemeResult found = FindThemeFile(folders);
    ASSERT_TRUE(found) << found.Description();
    EXPECT_EQ(found.file, (folders[1] / ThemeFileName).string());
}

TEST_F(ThemeFileTest, AMissingFileNamesItselfAndEveryFolderSearched) {
    ThemeResult result = Load();
    EXPECT_EQ(result.status, ThemeStatus::NotFound);
    std::string text = result.Description();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the file name and a colon.
    EXPECT_EQ(text.rfind(std::string(ThemeFileName) + ": ", 0), 0u) << text;
    for (const fs::path& folder : folders)
        EXPECT_NE(text.find(folder.string()), std::string::npos) << text;
}

TEST_F(ThemeFileTest, TheSearchGoesFromTheWorkingDirectoryToTheProgramToTheDataFolder) {
    std::vector<fs::path> searched = ThemeFolders();
    ASSERT_EQ(searched.size(), 4u);
    EXPECT_EQ(searched[0], fs::current_path());
    // The link names the running test program. For a program at /opt/x/bin/test, entry 1 is
    // /opt/x/bin and entry 3 is /opt/x/share/frondel. Of entry 2 only the last part of the path is
    // checked.
    EXPECT_EQ(searched[1], fs::read_symlink("/proc/self/exe").parent_path());
    EXPECT_EQ(searched[2].filename(), "frondel");
    EXPECT_EQ(searched[3],
              fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "frondel");
}

TEST_F(ThemeFileTest, AFileThatIsNoContainerIsUnreadable) {
    // The first two folders stay empty, so the search has to pass over them and still report the
    // full path of the bad file.
    Place(folders[2], {'n', 'o', 't', ' ', 'a', ' ', 't', 'h', 'e', 'm', 'e'});
    ThemeResult result = Load();
    EXPECT_EQ(result.status, ThemeStatus::Unreadable);
    EXPECT_EQ(result.file, (folders[2] / ThemeFileName).string());
    EXPECT_NE(result.Description().find("is not a resource container"), std::string::npos)
        << result.Description();
}

TEST_F(ThemeFileTest, AnIncompleteThemeNamesTheFileAndThePositionItLacks) {
    Counts counts = FullTheme;
    // A negative count makes ThemeTree stop at that position. The slider looks are the last one,
    // so positions 0 to 7 remain whole and only 8 is lacking.
    counts[ThemeRegistry::SliderLooks] = -1;
    Place(folders[0], looktest::Write(*ThemeTree(counts)));
    ThemeResult result = Load();
    EXPECT_EQ(result.status, ThemeStatus::MissingPosition);
    EXPECT_EQ(result.Description(),
              (folders[0] / ThemeFileName).string() +
                  ": the root folder has no child at position 8 (the slider looks)");
}

TEST_F(ThemeFileTest, AWholeThemeLoadsAndFillsTheRegistry) {
    Place(folders[1], looktest::Write(*ThemeTree(FullTheme)));
    ThemeResult result = Load();
    ASSERT_TRUE(result) << result.Description();
    EXPECT_EQ(result.file, (folders[1] / ThemeFileName).string());
    // Slot 6 is the last of the seven fonts, and colour 2 is 0xFF102030 + 2, so both checks look
    // at the far end of their lists.
    EXPECT_NE(registry.fonts[6], nullptr);
    EXPECT_EQ(registry.colours[2], 0xFF102032u);
    EXPECT_TRUE(boxes.empty());
}

#ifdef FRONDEL_THEME_FILE
TEST_F(ThemeFileTest, TheBuiltThemeGivesEverySlotTheEditorUses) {
    // Replaces the scratch folders, so that only the folder of the built theme is searched.
    folders = {fs::path(FRONDEL_THEME_FILE).parent_path()};
    ThemeResult result = Load();
    ASSERT_TRUE(result) << result.Description();
    for (int font : {0, 2, 4, 5})
        EXPECT_NE(registry.fonts[font], nullptr) << "font " << font;
    for (int rectangle : {0, 1, 2, 4, 6})
        EXPECT_NE(registry.rectangles[rectangle], nullptr) << "rectangle " << rectangle;
    EXPECT_NE(registry.buttonLooks[0], nullptr);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NE(registry.textboxLooks[k], nullptr) << "textbox look " << k;
        EXPECT_NE(registry.checkboxLooks[k], nullptr) << "checkbox look " << k;
        EXPECT_NE(registry.sliderLooks[k], nullptr) << "slider look " << k;
    }
    EXPECT_NE(vxn::DefaultPointer(), nullptr);
    EXPECT_TRUE(boxes.empty());
}
#endif

} // namespace
