// The in-process editor: start-up as the program does it, frames, input and read-back.
#include "EditorFixture.h"

#include "Basic2DLayer.h"
#include "EditorTexts.h"
#include "FillGeneratedStem.h"
#include "IWidgetContainer.h"
#include "IWidgetObject.h"
#include "PngImage.h"
#include "Pointer.h"
#include "ProgramIcon.h"
#include "ResizableRect.h"
#include "ResourceFile.h"
#include "ThemeFile.h"
#include "ThemeRegistry.h"
#include "WidgetKinds.h"
#include "WidgetLibrary.h"

#include <GL/gl.h>

#include <cstdlib>
#include <fstream>

// The session bus connection SDL opens for the screen saver is never closed.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this hook by its fixed name and ignores leaks whose stack matches the
    // pattern.
    return "leak:libdbus\n";
}

namespace editortest {

namespace fs = std::filesystem;

// Both sides need the window: the real one carries the OpenGL context, the scripted one the input
// and cursor. The scripted side is set up only after the real window was created.
bool GLScriptedWindowSystem::CreateWindow(const platform::WindowOptions& options) {
    return real->CreateWindow(options) && ScriptedWindowSystem::CreateWindow(options);
}

void GLScriptedWindowSystem::ShowWindow() {
    real->ShowWindow();
    ScriptedWindowSystem::ShowWindow();
}

// Goes to the real system alone, because frames are rendered by OpenGL and read back from it.
bool GLScriptedWindowSystem::CreateGLContext(int bits) {
    return real->CreateGLContext(bits);
}

vxn::VXNMain* EditorFixture::main = nullptr;
// Together with main this separates two outcomes: no engine or no device context skips the tests,
// while a context without this flag means that start-up failed.
bool EditorFixture::ready = false;
GLScriptedWindowSystem* EditorFixture::system = nullptr;

namespace {

// The state of the running test, for the window-destroyed handler.
AppState* current = nullptr;

// Registered once for the whole process although each test has its own AppState, so it reaches the
// state through current, which is null between tests.
void StopRunning(empty_event_params, Empty&, Any, std::string) {
    if (current)
        current->running = false;
}

} // namespace

// Like the program, the engine and the theme live until the process ends: tearing the
// window system down would unload the X and driver libraries along with their allocations.
void EditorFixture::SetUpTestSuite() {
    // The engine is shared, so a later suite in the same process finds main set and returns at
    // once.
    if (main || (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")))
        return;
    // Google Test allows one capture of standard output at a time, so each way out of this
    // function below must end it before SetUp starts another.
    testing::internal::CaptureStdout();
    auto scripted = std::make_unique<GLScriptedWindowSystem>();
    // Taken before the move below: main owns the window system from then on, and the fixture keeps
    // this pointer to feed it input and time.
    system = scripted.get();
    system->SetTime(10000);
    main = new vxn::VXNMain(std::move(scripted));
    // Static, like the theme file and the background below, because main outlives this function
    // and goes on using what it was given.
    static ProgramIcon icon(64);
    main->Initialize(WindowTitle(), &icon.Icon(), {nullptr, new varnaxwidgets::WidgetLibrary});
    vxn::WindowDestroyed.Register(StopRunning);
    static vxr::ResourceFile theme([](const std::string& text, const std::string& caption) {
        ADD_FAILURE() << caption << ": " << text;
    });
    varnaxwidgets::RegisterWidgetLoaders(theme);
    // Not a failure: without a context the function just leaves, and SetUp skips the tests.
    if (!main->deviceContext) {
        testing::internal::GetCapturedStdout();
        return;
    }
    ThemeResult loaded =
        LoadTheme(theme, *main, Theme(), {fs::path(FRONDEL_THEME_FILE).parent_path()});
    if (!loaded) {
        ADD_FAILURE() << loaded.Description();
        testing::internal::GetCapturedStdout();
        return;
    }
    vxn::ChangePointer(1);
    vxn::ShowPointer();
    static vxn::Basic2DLayer background(0, 0, main->width, main->height);
    main->Add(&background, 10);
    static varnaxwidgets::ResizableRect look(*Theme().Background());
    look.Draw(background, 0, 0, main->width, main->height, 0);
    testing::internal::GetCapturedStdout();
    // Set last, so that it stands for a start-up completed in full.
    ready = true;
}

void EditorFixture::SetUp() {
    if (!main || !main->deviceContext)
        GTEST_SKIP() << "no display for an OpenGL context";
    ASSERT_TRUE(ready) << "the editor's start-up failed";
    // Event chains announce themselves on standard output; shown only when a test fails.
    testing::internal::CaptureStdout();
    // The New command needs this file in the current folder. The svg folders are made here as
    // well, but save is not, so a test sees whether the editor creates it.
    fs::copy_file(fs::path(FRONDEL_SOURCE_ASSETS) / "new.leaf.xml", folder.Path() / "new.leaf.xml");
    fs::create_directories(folder.Path() / "svg" / "params");
    startFolder = fs::current_path();
    fs::current_path(folder.Path());
    // The recorded boxes pile up over the whole process; this count marks where the running test's
    // own begin.
    boxesBefore = system->MessageBoxes().size();
    state = std::make_unique<AppState>();
    current = state.get();
    ui = std::make_unique<UI>(*state);
    // The cursor stays where the previous test left it, so each test starts by putting it in the
    // same place.
    MoveTo(500, 695);
}

void EditorFixture::TearDown() {
    // FRONDEL_EDITOR_PICTURES=folder keeps each test's last frame there, to look at.
    if (const char* pictures = std::getenv("FRONDEL_EDITOR_PICTURES"); pictures && ui) {
        Frame();
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The file is named after the suite and the test. The folder must already exist, because
        // opening a stream does not create it.
        SavePicture((fs::path(pictures) /
                     (std::string(test->test_suite_name()) + "." + test->name() + ".png"))
                        .string());
    }
    // The UI was built on the state, so it goes first. Clearing current before the state is freed
    // keeps StopRunning from touching a dead object.
    ui.reset();
    current = nullptr;
    state.reset();
    fs::current_path(startFolder);
    std::string output = testing::internal::GetCapturedStdout();
    if (HasFailure())
        std::fputs(output.c_str(), stdout);
}

// One turn of the program's loop: input posted beforehand is handled first, then the widgets are
// drawn, then the engine renders. The scripted clock moves by the given step, so timed effects
// depend on the number of frames and not on the speed of the machine.
void EditorFixture::Frame(std::uint32_t advance) {
    system->AdvanceTime(advance);
    main->PumpMessages();
    ui->root->Draw();
    main->RunBeforeRender();
    main->Render();
    main->AfterRender.Fire(empty_event_params{});
    main->System().Sleep(1);
}

void EditorFixture::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

// Adds up the offsets from the layer to its outermost parent. A layer at (12, 5) in a parent at
// (100, 50) is placed at (112, 55). The size is passed through without clipping.
Box EditorFixture::Place(const vxn::LayerBase& layer, int width, int height) {
    Box box{0, 0, width, height};
    for (const vxn::LayerBase* at = &layer; at; at = at->parent) {
        box.x += at->x;
        box.y += at->y;
    }
    return box;
}

Box EditorFixture::Place(const varnaxwidgets::IWidgetObject& widget) {
    const vxn::LayerBase& layer = *widget.GetLayer();
    return Place(layer, layer.width, layer.height);
}

void EditorFixture::MoveTo(int x, int y) {
    platform::Rect frame = system->WindowRect();
    // The window system takes screen positions, so the window's corner and the client area's
    // offset are added to the client position.
    system->SetCursor(frame.left + vxn::ClientOrigin.x + x, frame.top + vxn::ClientOrigin.y + y);
    Frame();
}

// Takes client coordinates and does not move the cursor, so MoveTo has to come first, as in
// ClickAt.
void EditorFixture::Press(platform::MessageType type, int x, int y) {
    platform::Message message;
    message.type = type;
    message.button = platform::MouseButton::Left;
    message.x = x;
    message.y = y;
    system->Post(message);
    Frame();
}

void EditorFixture::ClickAt(int x, int y) {
    MoveTo(x, y);
    Press(platform::MessageType::ButtonDown, x, y);
    Press(platform::MessageType::ButtonUp, x, y);
    Frame();
}

// Aims at the centre without checking that the widget is visible or enabled; if something covers
// it, that receives the click.
void EditorFixture::Click(const varnaxwidgets::IWidgetObject& widget) {
    Box box = Place(widget);
    ClickAt(box.x + box.width / 2, box.y + box.height / 2);
}

// Looks only at the container's direct widgets and takes the first whose text matches exactly. It
// returns right after the click, which may have changed the list being walked.
void EditorFixture::ClickText(varnaxwidgets::IWidgetContainer& container, const std::string& text) {
    for (auto* node = container.Widgets().FirstNode(); node; node = node->next)
        if (node->item->GetText() == text) {
            Click(*node->item);
            return;
        }
    ADD_FAILURE() << "no " << text;
}

// Press and release each get a frame of their own, so the editor sees them one after the other.
void EditorFixture::Key(std::uint32_t vk) {
    for (platform::MessageType type :
         {platform::MessageType::KeyDown, platform::MessageType::KeyUp}) {
        platform::Message message;
        message.type = type;
        message.key = vk;
        message.keyData = 1;
        system->Post(message);
        Frame();
    }
}

void EditorFixture::Type(const std::string& text) {
    // Read as unsigned, so that a byte such as 0xB1 arrives as 177 and not as a negative number
    // widened to 32 bits.
    for (unsigned char c : text) {
        platform::Message message;
        message.type = platform::MessageType::Char;
        message.key = c;
        message.keyData = 1;
        system->Post(message);
        Frame();
    }
}

std::vector<Rgb> EditorFixture::Screenshot() const {
    const int w = main->width, h = main->height;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(w) * h * 4);
    glFinish();
    // With four bytes a pixel each row is already a multiple of 4, so the rows follow one another
    // without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Rgb> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) // OpenGL's rows start at the bottom
        for (int x = 0; x < w; ++x) {
            // Flips the picture: in a window 700 rows high, row 0 of the result comes from row 699
            // of the data read.
            const unsigned char* p = &bytes[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4];
            pixels[static_cast<std::size_t>(y) * w + x] = {p[0], p[1], p[2]};
        }
    return pixels;
}

// The box is cut to the window, so a part lying outside adds nothing and cannot index past the
// pixels. The right and bottom edges are exclusive.
int EditorFixture::Count(const std::vector<Rgb>& pixels, const Box& box, bool (*test)(Rgb)) {
    int n = 0;
    for (int y = std::max(0, box.y); y < std::min(main->height, box.y + box.height); ++y)
        for (int x = std::max(0, box.x); x < std::min(main->width, box.x + box.width); ++x)
            n += test(pixels[static_cast<std::size_t>(y) * main->width + x]);
    return n;
}

void EditorFixture::SavePicture(const std::string& path) const {
    std::vector<Rgb> pixels = Screenshot();
    PngImage picture(main->width, main->height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint8_t* p = &picture.rgba[i * 4];
        p[0] = static_cast<std::uint8_t>(pixels[i].r);
        p[1] = static_cast<std::uint8_t>(pixels[i].g);
        p[2] = static_cast<std::uint8_t>(pixels[i].b);
        // Screenshot drops the alpha channel, so the picture is written as fully opaque.
        p[3] = 255;
    }
    std::ofstream(path, std::ios::binary) << EncodePng(picture);
}

bool IsLeafGreen(Rgb colour) {
    constexpr std::uint32_t fill = LeafImageBladeFill;
    // Masks out the lowest byte, which is why the caller shifts the fill colour by 16 and 8 for
    // red and green. A channel of 80 accepts values from 70 to 90, leaving room for small
    // differences in rendering.
    auto near = [](int a, std::uint32_t b) {
        return std::abs(a - static_cast<int>(b & 0xff)) <= 10;
    };
    return near(colour.r, fill >> 16) && near(colour.g, fill >> 8) && near(colour.b, fill);
}

} // namespace editortest
