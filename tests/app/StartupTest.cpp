// The editor right after start-up, and the two ways the frame loop ends.
#include "EditorFixture.h"

#include "Button.h"
#include "Frame.h"
#include "Label.h"
#include "Pointer.h"
#include "RadioButton.h"

namespace editortest {
namespace {

using StartupTest = EditorFixture;

// The three channels are summed, so a very dark grey still counts as black: (20, 20, 20) gives 60
// and fails, (21, 20, 20) gives 61 and passes.
bool NotBlack(Rgb colour) {
    return colour.r + colour.g + colour.b > 60;
}

TEST_F(StartupTest, OnlyNewLoadAndQuitAreEnabled) {
    EXPECT_EQ(system->CreatedWindow().title, "Frondel v1.2");
    for (auto* button : {ui->newButton, ui->loadButton, ui->quitButton})
        EXPECT_TRUE(button->IsEnabled()) << button->GetText();
    for (auto* button : {ui->saveButton, ui->refreshButton, ui->exportButton, ui->paramsButton,
                         ui->levelNewButton, ui->deleteButton, ui->renameButton})
        EXPECT_FALSE(button->IsEnabled()) << button->GetText();
    EXPECT_EQ(state->document, nullptr);
    EXPECT_EQ(ui->selectedLevel, nullptr);
    for (auto* frame :
         {ui->settingsPanel, ui->previewPanel, ui->renameDialog, ui->fileDialog, ui->messageDialog})
        EXPECT_FALSE(frame->IsVisible());
    EXPECT_TRUE(ui->topBar->IsVisible());
    EXPECT_TRUE(ui->levelPanel->IsVisible());
    EXPECT_TRUE(static_cast<varnaxwidgets::RadioButton*>(ui->pageTabs.GetChecked())->GetText() ==
                "Shape");
    EXPECT_TRUE(vxn::EnginePointerShown());

    // The disabled commands swallow their clicks.
    for (auto* button : {ui->saveButton, ui->refreshButton, ui->exportButton, ui->paramsButton,
                         ui->levelNewButton, ui->deleteButton, ui->renameButton})
        Click(*button);
    // Each click above ran frames of the loop, so a command that had reacted would show here as an
    // open dialog, a visible preview or a generated result.
    EXPECT_FALSE(ui->fileDialog->IsVisible());
    EXPECT_FALSE(ui->previewPanel->IsVisible());
    EXPECT_EQ(state->generated, nullptr);
}

TEST_F(StartupTest, BackgroundShowsAroundThePanels) {
    // Screenshot reads back the last frame drawn, so one has to be drawn first.
    Frame();
    std::vector<Rgb> screen = Screenshot();
    // Below the level panel and between the panels nothing but the background lies.
    EXPECT_EQ(Count(screen, {0, 685, 240, 15}, NotBlack), 240 * 15);
    EXPECT_EQ(Count(screen, {0, 40, 60, 30}, NotBlack), 60 * 30);
}

TEST_F(StartupTest, QuitClearsTheRunningFlag) {
    Click(*ui->quitButton);
    EXPECT_FALSE(state->running);
}

TEST_F(StartupTest, ClosingTheWindowClearsTheRunningFlag) {
    platform::Message destroyed;
    destroyed.type = platform::MessageType::Destroy;
    // Post only queues the message; the flag changes when the next Frame takes it from the queue.
    system->Post(destroyed);
    Frame();
    EXPECT_FALSE(state->running);
}

} // namespace
} // namespace editortest
