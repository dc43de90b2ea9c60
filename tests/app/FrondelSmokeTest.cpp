// The built program as a user meets it: started in a prepared working folder on an X server
// of its own and driven with xdotool (New, a level, Refresh, a file name typed into Save's
// dialog, Quit). The screen is read from the server's frame buffer file;
// FRONDEL_SMOKE_SCREENS=folder keeps a picture of it after every step, to look at.
#include "PngImage.h"
#include "RunProgram.h"
#include "ScratchFolder.h"
#include "XwdScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Where the editor's controls lie in its window (the theme's frame edges included).
struct Point {
    int x, y;
};
constexpr Point NewButton{117, 16};
constexpr Point SaveButton{182, 16};
constexpr Point RefreshButton{342, 16};
constexpr Point QuitButton{592, 16};
constexpr Point FirstLevel{60, 104};
// The leaf picture of the preview, in window coordinates.
constexpr int EditorWidth = 1000, EditorHeight = 700;
constexpr const char* WindowName = "^Frondel v1\\.2$";
constexpr int PreviewLeft = 625, PreviewTop = 100, PreviewWidth = 340, PreviewHeight = 250;

// The blade fill (0xff208005), a few steps of blending either way.
bool LeafGreen(Rgb c) {
    return std::abs(c.r - 0x20) <= 10 && std::abs(c.g - 0x80) <= 10 && std::abs(c.b - 0x05) <= 10;
}

class FrondelSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(FRONDEL_THEME_FILE, work.Path() / "Vedivu.raz");
        fs::copy_file(fs::path(FRONDEL_SOURCE_ASSETS) / "new.leaf.xml",
                      work.Path() / "new.leaf.xml");
        for (const char* folder : {"save", "svg", "svg/params"})
            fs::create_directories(work.Path() / folder);
        server = std::make_unique<RunningProgram>(
            std::vector<std::string>{XVFB_PATH, "-displayfd", "1", "-screen", "0", "1280x1024x24",
                                     "-fbdir", screenFolder.Path().string(), "-nolisten", "tcp"});
        ASSERT_TRUE(server->Started());
        ASSERT_TRUE(server->WaitForLines("", 1, 20s)) << "Xvfb gave no display number";
        std::string display = ":" + server->Output().substr(0, server->Output().find('\n'));
        setenv("DISPLAY", display.c_str(), 1);
        // In a sanitizer build: the session bus connection SDL opens for the screen saver is
        // never closed.
        std::string suppressions = screenFolder.Write("lsan.supp", "leak:libdbus\n");
        setenv("LSAN_OPTIONS", ("suppressions=" + suppressions).c_str(), 1);
    }
    // Xvfb removes its lock files when it is asked to end.
    void TearDown() override {
        if (server)
            server->Interrupt(10s);
    }

    // xdotool with its arguments; its output.
    std::string Xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), XDOTOOL_PATH);
        ProgramResult run = RunProgram(args, 20s);
        EXPECT_EQ(run.exitCode, 0) << "xdotool " << args[1] << ": " << run.err;
        return run.out;
    }
    void ClickAt(Point at) {
        Xdotool({"mousemove", "--window", window, std::to_string(at.x), std::to_string(at.y),
                 "sleep", "0.2", "click", "1", "sleep", "0.3"});
        KeepScreen();
    }
    std::optional<XwdScreen> Screen() {
        std::string error;
        std::optional<XwdScreen> screen =
            XwdScreen::Read((screenFolder.Path() / "Xvfb_screen0").string(), &error);
        if (!screen)
            ADD_FAILURE() << error;
        return screen;
    }
    void KeepScreen() {
        const char* folder = std::getenv("FRONDEL_SMOKE_SCREENS");
        std::optional<XwdScreen> screen = folder ? Screen() : std::nullopt;
        if (!screen)
            return;
        PngImage picture(screen->Width(), screen->Height());
        for (int y = 0; y < screen->Height(); ++y)
            for (int x = 0; x < screen->Width(); ++x) {
                Rgb c = screen->At(x, y);
                std::uint8_t* p = picture.Row(y) + x * 4;
                p[0] = std::uint8_t(c.r), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.b),
                p[3] = 255;
            }
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::ofstream(fs::path(folder) /
                          (std::string(test->name()) + "-" + std::to_string(++screens) + ".png"),
                      std::ios::binary)
            << EncodePng(picture);
    }

    // Pixels of the blade colour in the preview's leaf picture, waiting for them to appear.
    int LeafPixels() {
        int found = 0;
        for (auto deadline = std::chrono::steady_clock::now() + 10s;
             found < 1000 && std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(200ms)) {
            std::optional<XwdScreen> screen = Screen();
            if (!screen)
                return 0;
            found = 0;
            for (int y = 0; y < PreviewHeight; ++y)
                for (int x = 0; x < PreviewWidth; ++x)
                    found += LeafGreen(
                        screen->At(origin.x + PreviewLeft + x, origin.y + PreviewTop + y));
        }
        return found;
    }

    // The editor's window once it shows, and where it lies on the screen.
    void FindWindow() {
        std::string found = Xdotool({"search", "--sync", "--onlyvisible", "--name", WindowName});
        window = found.substr(0, found.find('\n'));
        ASSERT_FALSE(window.empty());
        std::istringstream geometry(Xdotool({"getwindowgeometry", "--shell", window}));
        for (std::string line; std::getline(geometry, line);) {
            if (line.rfind("X=", 0) == 0)
                origin.x = std::stoi(line.substr(2));
            if (line.rfind("Y=", 0) == 0)
                origin.y = std::stoi(line.substr(2));
        }
        // The window shows before the editor is built and first drawn: wait for the drawing.
        int drawn = 0;
        for (auto deadline = std::chrono::steady_clock::now() + 30s;
             drawn < EditorWidth * EditorHeight / 2 && std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(200ms)) {
            std::optional<XwdScreen> screen = Screen();
            drawn = 0;
            for (int y = 0; screen && y < EditorHeight; ++y)
                for (int x = 0; x < EditorWidth; ++x) {
                    Rgb c = screen->At(origin.x + x, origin.y + y);
                    drawn += c.r + c.g + c.b > 0;
                }
        }
        ASSERT_GE(drawn, EditorWidth * EditorHeight / 2) << "the editor was never drawn";
    }
    // Save with the name: the dialog takes the typed name and Enter.
    void SaveAs(const std::string& name) {
        ClickAt(SaveButton);
        Xdotool({"type", "--delay", "80", name});
        Xdotool({"key", "Return"});
        KeepScreen();
    }
    // The program as started by a shell command, its standard output (the event chains'
    // announcements) thrown away so that it never waits for a reader.
    static std::unique_ptr<RunningProgram> Start(const std::string& command) {
        return std::make_unique<RunningProgram>(
            std::vector<std::string>{"/bin/sh", "-c", command + " >/dev/null"});
    }
    // Quit closes the window and ends the program by itself, with exit code 0.
    void Quit(RunningProgram& editor) {
        ClickAt(QuitButton);
        bool closed = false;
        for (auto deadline = std::chrono::steady_clock::now() + 15s;
             !closed && std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(200ms))
            closed = RunProgram({XDOTOOL_PATH, "search", "--name", WindowName}, 5s).exitCode != 0;
        EXPECT_TRUE(closed) << "Quit did not close the editor";
        ProgramResult result = editor.Interrupt(10s);
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }

    bool WaitForFile(const fs::path& path) {
        for (auto deadline = std::chrono::steady_clock::now() + 10s;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms))
            if (fs::exists(path))
                return true;
        return false;
    }

    ScratchFolder work;
    ScratchFolder screenFolder;
    std::unique_ptr<RunningProgram> server;
    std::string window;
    Point origin{0, 0};
    int screens = 0;
};

TEST_F(FrondelSmoke, NewLevelRefreshSaveQuit) {
    fs::path start = fs::current_path();
    fs::current_path(work.Path());
    std::unique_ptr<RunningProgram> editor = Start(std::string("exec ") + FRONDEL_PATH);
    fs::current_path(start);
    ASSERT_TRUE(editor->Started());

    ASSERT_NO_FATAL_FAILURE(FindWindow());
    ClickAt(NewButton);
    ClickAt(FirstLevel);
    ClickAt(RefreshButton);
    EXPECT_GE(LeafPixels(), 1000) << "no leaf in the preview";

    SaveAs("oak");
    ASSERT_TRUE(WaitForFile(work.Path() / "save" / "oak.xml"));
    EXPECT_NE(ReadFileBytes((work.Path() / "save" / "oak.xml").string()).find("<leaf"),
              std::string::npos);
    Quit(*editor);
}

// Installed under a prefix and started as the desktop entry says, in a home of its own: the
// editor makes its working folder there and finds its theme and default leaf in the
// installation's data folder.
TEST_F(FrondelSmoke, TheInstalledEditorStartsFromItsDesktopEntry) {
    ScratchFolder prefix;
    ProgramResult install = RunProgram(
        {CMAKE_COMMAND_PATH, "--install", FRONDEL_BUILD_DIR, "--prefix", prefix.Path().string()},
        120s);
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    for (const char* file :
         {"bin/frondel", "bin/frondel-render", "share/frondel/Vedivu.raz",
          "share/frondel/new.leaf.xml", "share/frondel/examples/pinnate-fern.xml",
          "share/applications/frondel.desktop", "share/icons/hicolor/48x48/apps/frondel.png",
          "share/icons/hicolor/256x256/apps/frondel.png"})
        EXPECT_TRUE(fs::is_regular_file(prefix.Path() / file)) << file;

    std::istringstream entry(
        ReadFileBytes((prefix.Path() / "share/applications/frondel.desktop").string()));
    std::string exec;
    for (std::string line; std::getline(entry, line);)
        if (line.rfind("Exec=", 0) == 0)
            exec = line.substr(5);
    const std::string shell = "sh -c \"";
    ASSERT_EQ(exec.rfind(shell, 0), 0u) << exec;
    ASSERT_EQ(exec.back(), '"') << exec;
    std::string command = exec.substr(shell.size(), exec.size() - shell.size() - 1);
    EXPECT_NE(command.find(prefix.Path().string() + "/bin/frondel"), std::string::npos) << command;

    ScratchFolder home;
    std::string ownHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.Path().string().c_str(), 1);
    std::unique_ptr<RunningProgram> editor = Start(command);
    setenv("HOME", ownHome.c_str(), 1);
    ASSERT_TRUE(editor->Started());
    ASSERT_NO_FATAL_FAILURE(FindWindow());
    ClickAt(NewButton);
    SaveAs("installed");
    EXPECT_TRUE(WaitForFile(home.Path() / "Frondel" / "save" / "installed.xml"));
    EXPECT_TRUE(fs::is_directory(home.Path() / "Frondel" / "svg" / "params"));
    Quit(*editor);
}

} // namespace
