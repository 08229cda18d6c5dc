#include "tests/ui/FrameFixture.h"
#include "core/services/IZRFrameShow.h"
#include "engine/SceneDump.h"
#include "ui/popup/TopWindow.h"

using namespace uitest;

namespace {
class WindowStack : public FrameFixture { };

bool BackButtonShown(const ZRFrame& frame, const std::string& id)
{
    auto w = frame.GetWindow(id);
    auto b = w ? w->head.Get()->backButton.Get() : nullptr;
    return b && b->Object()->ActiveSelf();
}
}

TEST_F(WindowStack, PagesKeepTheirHistoryAndTheBackKeyStepsThenCloses)
{
    Show("settings_dialog", "settings_content", std::string("first"));
    EXPECT_FALSE(BackButtonShown(*frame, "settings_dialog"));
    frame->GetWindow("settings_dialog")->ShowContent("settings_language", std::string("lang"));
    EXPECT_TRUE(BackButtonShown(*frame, "settings_dialog"));
    EXPECT_EQ(frame->GetWindow("settings_dialog")->ContentCount(), 2);

    EXPECT_EQ(frame->OnBack(), 2);
    auto window = frame->GetWindow("settings_dialog");
    EXPECT_EQ(window->CurrentContentId(), "settings_content");
    EXPECT_EQ(window->ContentCount(), 1); // reached only by going back
    EXPECT_FALSE(window->contents.at("settings_language")->Object()->ActiveSelf());

    EXPECT_EQ(frame->OnBack(), 1);
    EXPECT_FALSE(frame->HasWindow("settings_dialog"));
    EXPECT_EQ(closed, std::vector<std::string> { "settings_dialog" });
    EXPECT_EQ(Journal::lines(), (std::vector<std::string> { "create first", "create lang", "back first" }));
}

TEST_F(WindowStack, ShowingAnOpenWindowChangesNothing)
{
    Show("settings_dialog", "settings_content", std::string("a"), "popwindow");
    Show("settings_dialog", "settings_language", std::string("b"), "popbigwindow");
    auto window = frame->GetWindow("settings_dialog");
    EXPECT_EQ(window->CurrentContentId(), "settings_content");
    EXPECT_EQ(window->styleId, "popwindow");
    EXPECT_EQ(Journal::lines(), std::vector<std::string> { "create a" });
}

TEST_F(WindowStack, AFirstPageAtALaterPositionHidesTheBackButton)
{
    Show("settings_dialog", "settings_language");
    EXPECT_FALSE(BackButtonShown(*frame, "settings_dialog"));
}

TEST_F(WindowStack, TheMaskSitsUnderTheTopWindowAndTheOneBelowBecomesCurrentLater)
{
    Show("storedialog", "store");
    Show("playeritemdialog", "player_item");
    ASSERT_EQ(frame->windowList, (std::vector<std::string> { "storedialog", "playeritemdialog" }));
    EXPECT_EQ(Depth("storedialog"), 10);
    EXPECT_EQ(Depth("playeritemdialog"), 20);
    EXPECT_EQ(MaskDepth(), 18);
    // A page panel designed at 3 sits above its window.
    auto inner = frame->GetWindow("playeritemdialog")->contents.at("player_item")->Object()->Find("inner");
    EXPECT_EQ(inner->GetComponent<engine::UIPanel>()->Depth(), 23);

    ZRFrameManager::Instance()->Hide("playeritemdialog");
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(MaskDepth(), 8);
    EXPECT_FALSE(frame->GetWindow("storedialog")->isCurrentWindow());
    app.StepFor(0.12f);
    EXPECT_TRUE(frame->GetWindow("storedialog")->isCurrentWindow());

    ZRFrameManager::Instance()->Hide("storedialog");
    ZRFrameManager::Instance()->Hide("storedialog"); // not open: no second notification
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(closed, (std::vector<std::string> { "playeritemdialog", "storedialog" }));
}

// The quick and the top window show their page in the band above the dialogs open then,
// and a dialog opened over it (an alert of its page) comes above it; hidden, it gives
// the band back.
TEST_F(WindowStack, APopupsPageSitsAboveTheOpenDialogsAndBelowOnesOpenedOverIt)
{
    for (const auto path : { FrameTemplates::QUICK_WINDOW, FrameTemplates::TOP_WINDOW }) {
        SCOPED_TRACE(path);
        auto popup = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(path)))->GetComponent<TopWindow>();
        Show("storedialog", "store");
        popup->Show("player_item", {});
        EXPECT_EQ(popup->PanelDepth(), 20);
        ASSERT_NE(popup->subContent, nullptr);
        EXPECT_EQ(popup->subContent->Object()->Find("inner")->GetComponent<engine::UIPanel>()->Depth(), 23);
        Show("playeritemdialog", "player_item");
        EXPECT_EQ(Depth("playeritemdialog"), 30);

        ZRFrameManager::Instance()->Hide("playeritemdialog");
        popup->Hide();
        app.Step(); // the closed dialog goes at the frame's end
        Show("playeritemdialog", "player_item");
        EXPECT_EQ(Depth("playeritemdialog"), 20) << "the popup's band is free again";
        frame->CloseAllOpenWindows();
        engine::SceneObject::DestroyImmediate(popup->ObjectPtr());
        app.Step();
    }
}

// A dialog that opens the next one and then closes itself (the search its bookmarks, a camp
// its troop selection): the new window moves down into the closed one's place at once, and
// the mask stays under it, also once the closed window is gone.
TEST_F(WindowStack, ClosingTheWindowUnderTheTopOneKeepsTheMaskUnderTheTopOne)
{
    Show("storedialog", "store");
    Show("playeritemdialog", "player_item");
    ZRFrameManager::Instance()->Hide("storedialog");
    EXPECT_EQ(Depth("playeritemdialog"), 10);
    EXPECT_EQ(MaskDepth(), 8);
    app.StepFor(0.12f);
    EXPECT_EQ(Depth("playeritemdialog"), 10);
    EXPECT_EQ(MaskDepth(), 8);
}

TEST_F(WindowStack, ClosingTheWindowUnderTheTopOneMovesTheTopOneDownUnderItsMask)
{
    // A dialog that opens the next one and then closes itself, as the alliance introduction does.
    Show("storedialog", "store");
    Show("playeritemdialog", "player_item");
    const auto inner = [&] { return frame->GetWindow("playeritemdialog")->contents.at("player_item")->Object()->Find("inner")->GetComponent<engine::UIPanel>(); };
    EXPECT_EQ(inner()->Depth(), 23);
    ZRFrameManager::Instance()->Hide("storedialog");
    EXPECT_EQ(Depth("playeritemdialog"), 10) << "down in the first band at once";
    EXPECT_EQ(inner()->Depth(), 13) << "its page's panel with it";
    EXPECT_EQ(MaskDepth(), 8);
    app.Step(); // the closed window destroyed
    EXPECT_EQ(Depth("playeritemdialog"), 10);
    EXPECT_EQ(MaskDepth(), 8);
    EXPECT_TRUE(MaskShown());
    // A window opened on top lies above all of it.
    Show("storedialog", "store");
    EXPECT_EQ(Depth("storedialog"), 20);
    EXPECT_LT(inner()->Depth(), Depth("storedialog"));
}

TEST_F(WindowStack, BackRightAfterAWindowClosesReachesTheWindowNowOnTop)
{
    Show("storedialog", "store");
    Show("playeritemdialog", "player_item");
    ZRFrameManager::Instance()->Hide("playeritemdialog");
    // Within the 0.1 s before the stack names its current window again.
    EXPECT_EQ(frame->OnBack(), 1) << "the back key found no window and offered to quit";
    EXPECT_FALSE(frame->HasWindow("storedialog"));
    EXPECT_EQ(closed, (std::vector<std::string> { "playeritemdialog", "storedialog" }));
    EXPECT_EQ(frame->OnBack(), 3) << "nothing open: the quit prompt";
}

TEST_F(WindowStack, APopWindowOnTopLowersTheHudPanelsUnderIt)
{
    Show("storedialog", "store", {}, "popbigwindow");
    EXPECT_EQ(frame->top.Get()->Depth(), 0);
    Show("playeritemdialog", "player_item", {}, "popwindow");
    EXPECT_EQ(frame->top.Get()->Depth(), 19);
    EXPECT_EQ(frame->topright.Get()->Depth(), 19);
    ZRFrameManager::Instance()->Hide("playeritemdialog");
    EXPECT_EQ(frame->top.Get()->Depth(), 0);
    EXPECT_EQ(frame->topright.Get()->Depth(), 0);
}

TEST_F(WindowStack, AMaskTapClosesOnlyTheCurrentWindowThatAllowsIt)
{
    Show("storedialog", "store");
    Show("playeritemdialog", "player_item");
    TapMask();
    EXPECT_EQ(frame->windowList, std::vector<std::string> { "storedialog" });
    TapMask(); // the window below is not current yet
    EXPECT_EQ(frame->windowList, std::vector<std::string> { "storedialog" });
    app.StepFor(0.12f);
    frame->GetWindow("storedialog")->ChangeMaskClickEvent(false);
    TapMask();
    EXPECT_TRUE(frame->HasWindow("storedialog"));
}

TEST_F(WindowStack, MissingTemplatesOpenNothingAndNeverCrash)
{
    Show("storedialog", "store", {}, "nosuchstyle");
    EXPECT_FALSE(frame->HasWindow("storedialog"));
    EXPECT_TRUE(frame->windowList.empty());
    EXPECT_FALSE(MaskShown());

    Show("storenavigationdialog", "store_navigation");
    EXPECT_FALSE(frame->HasWindow("storenavigationdialog"));
    EXPECT_EQ(closed, std::vector<std::string> { "storenavigationdialog" });

    // A window without a table entry still shows, without a page.
    Show("rank_dialog", "store");
    ASSERT_TRUE(frame->HasWindow("rank_dialog"));
    EXPECT_TRUE(frame->GetWindow("rank_dialog")->contents.empty());
    // A content the window does not list is ignored.
    frame->GetWindow("rank_dialog")->ShowContent("store", {});
    Show("storedialog", "player_item");
    EXPECT_TRUE(frame->GetWindow("storedialog")->contents.empty());
}

TEST_F(WindowStack, TheBackKeyGoesToTheQuitPromptDuringTheTutorial)
{
    Show("storedialog", "store");
    fte->complete = false;
    EXPECT_EQ(frame->OnBack(), 3);
    fte->complete = true;
    EXPECT_EQ(frame->OnBack(), 1);
    EXPECT_EQ(frame->OnBack(), 3);
}

TEST_F(WindowStack, ACustomCloseHandlerReplacesTheClose)
{
    Show("storedialog", "store");
    int custom = 0;
    frame->GetWindow("storedialog")->OnCustomCloseHandler = [&] { ++custom; };
    EXPECT_EQ(frame->OnBack(), 1);
    EXPECT_EQ(custom, 1);
    EXPECT_TRUE(frame->HasWindow("storedialog"));
}

TEST_F(WindowStack, CloseAllClosesEveryWindowAndTheSceneShowsIt)
{
    Show("storedialog", "store");
    Show("playeritemdialog", "player_item");
    EXPECT_TRUE(frame->HaveOpenWindows());
    frame->CloseAllOpenWindows();
    EXPECT_FALSE(frame->HaveOpenWindows());
    EXPECT_EQ(closed.size(), 2u);
    app.Step();
    EXPECT_EQ(frame->Object()->ChildCount(), 0);
}

TEST_F(WindowStack, TheSharedHelpersOpenDialogsThroughTheFrameManagersInterface)
{
    auto show = IZRFrameShow::Instance();
    ASSERT_NE(show, nullptr) << "found under the frame manager's name";
    show->Show("storedialog", "store", {}, "popbigwindow");
    EXPECT_EQ(frame->windowList, (std::vector<std::string> { "storedialog" }));
}
