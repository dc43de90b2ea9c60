// The editor's commands driven like a user: clicks on the buttons, names typed into the
// file dialog, Enter and Escape; results read from the files written and the frame buffer.
#include "EditorFixture.h"

#include "BezierControl.h"
#include "Button.h"
#include "Checkbox.h"
#include "Frame.h"
#include "Label.h"
#include "LeafFile.h"
#include "Spinner.h"
#include "Textbox.h"

#include <libxml/parser.h>

#include <filesystem>
#include <fstream>

namespace editortest {
namespace {

namespace fs = std::filesystem;

// Commands run in the test's own folder, which the fixture makes the current one, so paths such as
// save/oak.xml are relative to it. Failures can surface in two places that the tests keep apart:
// the editor's own message dialog, and the system message boxes that the scripted window system
// records.
class CommandTest : public EditorFixture {
protected:
    // New, then a click on the level list's first label.
    void NewAndSelectFirstLevel() {
        Click(*ui->newButton);
        ASSERT_NE(state->document, nullptr);
        ASSERT_GT(ui->levelLabels.End(), 0);
        Click(*ui->levelLabels.Slot(0));
        ASSERT_EQ(ui->selectedLevel, state->document->levels.FirstNode()->item);
    }
    // Opens the file dialog with the command, types the name and presses Enter.
    void FileCommand(varnaxwidgets::Button& command, const std::string& name) {
        // The typed name needs no click into the text box, which has the focus when the dialog
        // opens. A name offered from an earlier command is selected, so typing replaces it instead
        // of adding to it.
        Click(command);
        ASSERT_TRUE(ui->fileDialog->IsVisible());
        Type(name);
        Key(Vk::Enter);
    }
    // The preview's leaf picture.
    Box LeafPicture() const {
        // Only the layer's position is wanted, hence the zero size. The box starts 12 pixels
        // inside the preview and measures half the picture's width and height.
        Box layer = Place(*ui->previewPanel->GetWidgetLayer(), 0, 0);
        return {layer.x + 12, layer.y + 12, AppState::PictureWidth / 2,
                AppState::PictureHeight / 2};
    }
    std::string MessageText() { return ui->messageText->GetText(); }
};

TEST_F(CommandTest, RefreshShowsTheLeafAfterAnEdit) {
    NewAndSelectFirstLevel();
    EXPECT_TRUE(ui->saveButton->IsEnabled());
    EXPECT_TRUE(ui->refreshButton->IsEnabled());
    EXPECT_TRUE(ui->exportButton->IsEnabled());
    EXPECT_TRUE(ui->levelNewButton->IsEnabled());
    EXPECT_TRUE(ui->settingsPanel->IsVisible());

    // Up in the max spinner's text box steps the value by one step.
    StemLevel* level = ui->selectedLevel;
    // Remembered so that the test does not depend on the leaf's default. From 85.0, one step gives
    // 85.1 on the spinner and 0.851 in the level.
    float before = ui->maxSpinner->Value();
    // The click gives the text box the focus; without it the Up key would not reach the spinner.
    Click(*ui->maxTextBox);
    Key(0x26);
    EXPECT_FLOAT_EQ(ui->maxSpinner->Value(), before + 0.1f);
    EXPECT_FLOAT_EQ(level->maxlength, (before + 0.1f) / 100.0f);
    EXPECT_FALSE(ui->previewPanel->IsVisible()) << "an edit regenerates nothing";

    Click(*ui->refreshButton);
    ASSERT_TRUE(ui->previewPanel->IsVisible());
    ASSERT_NE(state->generated, nullptr);
    EXPECT_GT(state->generated->stemCount, 1);
    // Screenshot reads what was rendered last, so a frame is drawn after the refresh before any
    // pixels are counted.
    Frame();
    int green = Count(Screenshot(), LeafPicture(), IsLeafGreen);
    EXPECT_GT(green, 1000);

    // The next Refresh repaints the pictures in place, and the preview shows them.
    Click(*ui->bladeBox);
    EXPECT_FALSE(level->hasblade);
    Click(*ui->refreshButton);
    Frame();
    // Measured against the first count instead of zero, as the stems drawn without a blade may
    // still leave some matching pixels.
    EXPECT_LT(Count(Screenshot(), LeafPicture(), IsLeafGreen), green / 2);
}

TEST_F(CommandTest, SaveWritesTheLeafAndOffersTheNameAgain) {
    Click(*ui->newButton);
    FileCommand(*ui->saveButton, "oak");
    EXPECT_FALSE(ui->fileDialog->IsVisible());
    ASSERT_TRUE(Exists("save/oak.xml"));
    // The file must equal the text of the document in memory byte for byte.
    EXPECT_EQ(Read("save/oak.xml"), DocumentText(*state->document));

    Click(*ui->exportButton);
    // The name confirmed in Save is offered by Export too, so the commands share the last name. It
    // is selected from 0 to 3, the length of "oak", with the caret at the end.
    EXPECT_EQ(ui->fileNameTextBox->GetText(), "oak");
    EXPECT_EQ(ui->fileNameTextBox->Editor().SelectionStart(), 0);
    EXPECT_EQ(ui->fileNameTextBox->Editor().SelectionEnd(), 3);
    EXPECT_EQ(ui->fileNameTextBox->Editor().Caret(), 3);
    EXPECT_TRUE(ui->fileNameTextBox->IsFocused());
    // Escape cancels, and the name confirmed last stays.
    Type("x");
    Key(Vk::Escape);
    EXPECT_FALSE(ui->fileDialog->IsVisible());
    EXPECT_EQ(ui->lastFileName, "oak");
    EXPECT_FALSE(Exists("svg/x.svg"));
}

TEST_F(CommandTest, SaveIntoAFolderThatCannotBeMadeIsReported) {
    Click(*ui->newButton);
    // A plain file called save takes the folder's name, so the folder cannot be created.
    std::ofstream("save") << "a file where the folder should be";
    FileCommand(*ui->saveButton, "oak");
    EXPECT_TRUE(ui->messageDialog->IsVisible());
    EXPECT_EQ(ui->messageTitle->GetText(), "Save");
    // Only the path is looked for, which leaves the rest of the message's wording free.
    EXPECT_NE(MessageText().find("save/oak.xml"), std::string::npos) << MessageText();
}

TEST_F(CommandTest, LoadOfAMissingFileShowsTheMessageAndKeepsTheDocument) {
    Click(*ui->newButton);
    // Kept only to compare addresses: after a failed load the editor must still hold the very same
    // document object.
    const LeafDocument* document = state->document.get();
    FileCommand(*ui->loadButton, "nosuch");
    EXPECT_FALSE(ui->fileDialog->IsVisible());
    ASSERT_TRUE(ui->messageDialog->IsVisible());
    EXPECT_EQ(ui->messageTitle->GetText(), "Load File");
    EXPECT_EQ(MessageText(), "Cannot find the given file: save/nosuch.xml");
    EXPECT_EQ(state->document.get(), document);
    // Close has the focus: Enter closes the message.
    Key(Vk::Enter);
    EXPECT_FALSE(ui->messageDialog->IsVisible());
}

TEST_F(CommandTest, LoadReplacesTheDocument) {
    Click(*ui->newButton);
    FileCommand(*ui->saveButton, "copy");
    // Changed in memory after saving, so the name "Midrib" seen below can only have come from the
    // file.
    state->document->levels.FirstNode()->item->name = "Changed";
    FileCommand(*ui->loadButton, "copy");
    ASSERT_NE(state->document, nullptr);
    EXPECT_EQ(state->document->levels.FirstNode()->item->name, "Midrib");
    EXPECT_EQ(ui->levelLabels.Slot(0)->GetText(), "Midrib");
    // The selection must be dropped with the old document, since it pointed to one of that
    // document's levels.
    EXPECT_EQ(ui->selectedLevel, nullptr);
    EXPECT_FALSE(ui->previewPanel->IsVisible());
}

TEST_F(CommandTest, ALeafFileThatDoesNotParseIsReportedAndTheEditorGoesOn) {
    Click(*ui->newButton);
    const LeafDocument* document = state->document.get();
    fs::create_directory("save");
    // The end tag of leaf arrives while stem and stems are still open, which makes the XML
    // malformed.
    std::ofstream("save/bad.xml") << "<leaf><stems><stem></leaf>";
    FileCommand(*ui->loadButton, "bad");
    // A parse error goes to a system message box, unlike the missing file, which is reported in
    // the editor's message dialog.
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].caption, "XML Parsing error");
    // rfind with start position 0 can match only at the beginning, so this tests the prefix and
    // leaves the parser's own details open.
    EXPECT_EQ(MessageBoxes()[0].text.rfind("XML Parsing error inside file 'save/bad.xml'", 0), 0u)
        << MessageBoxes()[0].text;
    EXPECT_EQ(state->document.get(), document);
    EXPECT_TRUE(state->running);
    EXPECT_FALSE(ui->fileDialog->IsVisible());
}

TEST_F(CommandTest, ExportWritesAWellFormedSvgOfTheLeafGrownFirst) {
    Click(*ui->newButton);
    FileCommand(*ui->exportButton, "oak");
    ASSERT_NE(state->generated, nullptr) << "Export grows the leaf when none was grown";
    std::string svg = Read("svg/oak.svg");
    // The flags forbid network access and keep the parser silent, so the result pointer alone
    // tells whether the SVG is well formed.
    xmlDocPtr parsed = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "oak.svg", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(parsed, nullptr) << svg.substr(0, 400);
    EXPECT_STREQ(reinterpret_cast<const char*>(xmlDocGetRootElement(parsed)->name), "svg");
    EXPECT_NE(svg.find("<path"), std::string::npos);
    // The parser hands the tree to the caller, who must free it after the last use of the root
    // element.
    xmlFreeDoc(parsed);
    EXPECT_FALSE(ui->previewPanel->IsVisible()) << "only Refresh shows the preview";
}

TEST_F(CommandTest, ExportWithoutTheSvgFolderIsReported) {
    Click(*ui->newButton);
    // The fixture creates svg for each test. Export must report its absence and not make the
    // folder, whereas Save creates its own save folder.
    fs::remove_all("svg");
    FileCommand(*ui->exportButton, "oak");
    ASSERT_TRUE(ui->messageDialog->IsVisible());
    EXPECT_EQ(ui->messageTitle->GetText(), "Export");
    EXPECT_NE(MessageText().find("svg/oak.svg"), std::string::npos) << MessageText();
    EXPECT_FALSE(fs::exists("svg"));
}

TEST_F(CommandTest, ParamsWritesTheSixCurvesOfTheSelectedLevel) {
    NewAndSelectFirstLevel();
    Click(*ui->paramsButton);
    for (const char* name :
         {"curvature", "strength", "bladeshape", "veinshape", "spacing", "angle"}) {
        std::string file = "svg/params/" + std::string(name) + ".svg";
        ASSERT_TRUE(Exists(file)) << file;
        std::string text = Read(file);
        // The last six characters must be the closing tag, so a file cut short, or one with a
        // newline after the tag, fails.
        EXPECT_EQ(text.substr(text.size() - 6), "</svg>") << file;
    }
    EXPECT_FALSE(ui->messageDialog->IsVisible());
}

// Params stays enabled after New, and writes the curves still shown: those of the level
// selected last, whose document was replaced in the meantime.
TEST_F(CommandTest, ParamsAfterNewWritesTheCurvesStillShown) {
    NewAndSelectFirstLevel();
    Click(*ui->newButton);
    // Asserted first because a click on a disabled button would write nothing and make the missing
    // file hard to explain.
    ASSERT_TRUE(ui->paramsButton->IsEnabled());
    Click(*ui->paramsButton);
    EXPECT_TRUE(Exists("svg/params/angle.svg"));
}

// The curve editor's Save reports a file it cannot write in the message dialog, over the
// editor.
TEST_F(CommandTest, ACurveThatCannotBeSavedIsReportedOverItsEditor) {
    NewAndSelectFirstLevel();
    Click(*ui->curvatureCurve);
    varnaxwidgets::Frame& editor = ui->curvatureCurve->Editor().GetFrame();
    ASSERT_TRUE(editor.IsVisible());
    // Removed only once the curve editor is open, so that its Save is the step that meets the
    // missing folder.
    fs::remove_all("svg");
    ClickText(editor, "Save");
    ASSERT_TRUE(ui->messageDialog->IsVisible());
    EXPECT_EQ(ui->messageTitle->GetText(), "Save");
    EXPECT_NE(MessageText().find("svg/parameter.svg"), std::string::npos) << MessageText();
    EXPECT_TRUE(MessageBoxes().empty());
    Frame();
    // Matches dark pixels with a green cast: (20, 80, 60) has the sum 160 and passes, while a grey
    // such as (60, 60, 60) fails on the green test.
    auto dark = [](Rgb c) { return c.r + c.g + c.b < 300 && c.g > c.r + 20; };
    // Counts pixels where the Close button should be, since IsVisible alone would not notice
    // another frame drawn over it.
    EXPECT_GT(Count(Screenshot(), Place(*ui->messageClose), dark), 300)
        << "the Close button is hidden under the curve editor";
}

TEST_F(CommandTest, RenameTakesTheNameOnEnterAndKeepsItOnEscape) {
    NewAndSelectFirstLevel();
    Click(*ui->renameButton);
    ASSERT_TRUE(ui->renameDialog->IsVisible());
    EXPECT_EQ(ui->renameTextBox->GetText(), "Midrib");
    Click(*ui->renameTextBox);
    Key(Vk::Escape);
    EXPECT_FALSE(ui->renameDialog->IsVisible());
    EXPECT_EQ(ui->selectedLevel->name, "Midrib");

    Click(*ui->renameButton);
    Click(*ui->renameTextBox);
    // The click before may put the caret anywhere in the name, so it is moved to the end for the
    // typed text to be appended.
    Key(0x23); // End
    // A single byte above 0x7F, to check that such a character passes unchanged from the input to
    // both the level and its label.
    Type(" \xB1");
    Key(Vk::Enter);
    EXPECT_FALSE(ui->renameDialog->IsVisible());
    EXPECT_EQ(ui->selectedLevel->name, "Midrib \xB1");
    EXPECT_EQ(ui->levelLabels.Slot(0)->GetText(), "Midrib \xB1");
}

TEST_F(CommandTest, LevelNewNumbersTheLevelsByTheirCount) {
    Click(*ui->newButton);
    int before = state->document->LevelCount();
    // The number is the level count after adding: starting from two levels, the names are "Level
    // 3", "Level 4" and "Level 5".
    for (int i = 0; i < 3; ++i)
        Click(*ui->levelNewButton);
    ASSERT_EQ(state->document->LevelCount(), before + 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ui->levelLabels.Slot(before + i)->GetText(),
                  "Level " + std::to_string(before + 1 + i));
    EXPECT_EQ(ui->selectedLevel, nullptr);
}

TEST_F(CommandTest, DeletingEveryLevelGivesAnEmptyPreview) {
    Click(*ui->newButton);
    // Each delete clears the selection and disables the button, so every round has to select
    // again. The remaining rows move up, which keeps slot 0 the right one to click.
    while (state->document->LevelCount() > 0) {
        Click(*ui->levelLabels.Slot(0));
        Click(*ui->deleteButton);
        EXPECT_EQ(ui->selectedLevel, nullptr);
        EXPECT_FALSE(ui->deleteButton->IsEnabled());
    }
    Click(*ui->refreshButton);
    ASSERT_NE(state->generated, nullptr);
    // An empty document still produces a result object, only without a root stem, so a null result
    // keeps its meaning of nothing generated yet.
    EXPECT_EQ(state->generated->root, nullptr);
    EXPECT_TRUE(ui->previewPanel->IsVisible());
    Frame();
    EXPECT_EQ(Count(Screenshot(), LeafPicture(), IsLeafGreen), 0);
}

// A level that grows far beyond the picture stops at a limit: what was grown is shown and
// the message says why.
TEST_F(CommandTest, ATruncatedLeafIsShownAndReported) {
    fs::create_directory("save");
    std::string text = ReadFileBytes("new.leaf.xml");
    std::size_t at = text.find("<maxlength>0.85</maxlength>");
    ASSERT_NE(at, std::string::npos);
    // 27 is the length of the text searched for: 11 for the opening tag, 4 for the number and 12
    // for the closing tag. Only the first match is changed.
    text.replace(at, 27, "<maxlength>900000</maxlength>");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the editor loads it.
    std::ofstream("save/huge.xml") << text;
    Click(*ui->newButton);
    FileCommand(*ui->loadButton, "huge");
    Click(*ui->refreshButton);
    ASSERT_NE(state->generated, nullptr);
    EXPECT_TRUE(state->generated->truncated);
    EXPECT_TRUE(ui->previewPanel->IsVisible());
    ASSERT_TRUE(ui->messageDialog->IsVisible());
    EXPECT_EQ(ui->messageTitle->GetText(), "Refresh");
    // The limit's name is taken from the result itself, so the test does not depend on which limit
    // stops the growth.
    EXPECT_NE(MessageText().find(state->generated->LimitName()), std::string::npos)
        << MessageText();
}

} // namespace
} // namespace editortest
