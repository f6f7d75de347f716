// The start-up as the user meets it: the window shown while the last design is read, and the welcome
// screen after it, whose Sample Gardens button opens the sample file dialog once the welcome
// sequence, with its texture cache update, has ended.
#include "RunningProgram.h"

#include "Folders.h"
#include "ProgramParts.h"
#include "ProgressWindow.h"
#include "SelectionBar.h"
#include "WelcomeDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using WelcomeSequence = programtest::RunningProgram;

} // namespace

// fails if the sample file dialog opens inside the texture cache update, which lets events run under
// its "Optimizing Textures...." window: that window then stands at 0 % behind the dialog
TEST_F(WelcomeSequence, SampleGardensOpensTheSampleDialogOnceTheTextureCacheIsUpToDate)
{
    std::string settings = programtest::ScratchSettings(scratch);
    settings.replace(settings.find("NoSplash=TRUE"), std::string("NoSplash=TRUE").size(), "NoSplash=FALSE");
    ScratchFolder::WriteText(scratch / "ZEL.INI", settings);

    std::vector<std::string> order;
    const std::function<void()> update = TheProgramParts.updateTextureCache;
    TheProgramParts.updateTextureCache = [&] {
        order.push_back("update begins");
        if (update)
            update();
        order.push_back("update ends");
    };
    bool welcomed = false;
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        welcomed = true;
        dynamic_cast<WelcomeDialog&>(d).sampleButton.Click();
    });
    bool progressStood = true;
    GuiScript::AnswerFileDialog(GetSamplesDir() + "sample.yr1", [&] {
        order.push_back("sample dialog");
        progressStood = TheProgressWindow != nullptr;
    });
    EXPECT_TRUE(Run([] {}));
    EXPECT_TRUE(welcomed) << "the welcome screen was shown";
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "update begins");
    EXPECT_EQ(order[1], "update ends");
    EXPECT_EQ(order[2], "sample dialog");
    EXPECT_FALSE(progressStood) << "no progress window stands behind the sample file dialog";
    ASSERT_FALSE(GuiScript::FileDialogs().empty());
    EXPECT_EQ(GuiScript::FileDialogs()[0].title, "Open Sample File");
}

// fails if the selection bar, shown with the window before the last design is read, offers Details...
// and Add Notes... under "Nothing Selected" while a message about that design stands
TEST_F(WelcomeSequence, TheSelectionBarOffersNothingWhileAMessageAboutTheLastDesignStands)
{
    WriteSettings("Last=" + scratch / "Gone.YRD\n");
    struct Bar
    {
        bool shown = false;
        std::string name;
        bool details = true, notes = true;
    } seen;
    GuiScript::AnswerMessageBox(RET_OK, [&] {
        const auto* bar = dynamic_cast<const SelectionBar*>(TheSelectionBar);
        ASSERT_NE(bar, nullptr);
        seen = {bar->IsVisible(), bar->selectionNameText.GetText(), bar->detailsButton.IsEnabled(),
                bar->addNotesButton.IsEnabled()};
    });
    EXPECT_TRUE(Run([] {}));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0].rfind("Could not open file: " + scratch / "Gone.YRD", 0), 0u) << Messages()[0];
    EXPECT_TRUE(seen.shown) << "the bar stands under the message";
    EXPECT_EQ(seen.name, "Nothing Selected");
    EXPECT_FALSE(seen.details) << "Details...";
    EXPECT_FALSE(seen.notes) << "Add Notes...";
}
