/*
 * Checks the framed alert dialog and the separate loading alert: where their buttons go, what
 * closes them and which callback runs. The Alerts fixture opens a dialog through the frame and
 * records its answers in order, so a test compares one list to learn both which callbacks ran and
 * how often. Only one framed alert shows at a time, so tests that open several have to close each
 * one first or account for the one still up. The loading alert is put together by hand and needs
 * no frame.
 */
#include "content/I18n.h"
#include "engine/SceneDump.h"
#include "tests/ui/FrameFixture.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/NPCWindow.h"

using namespace uitest;
using ZRClient::ALERT_LEVEL;

namespace {
class Alerts : public FrameFixture {
protected:
    // Both callbacks capture the fixture, so an alert must not outlive the test. The result is
    // null when no alert window is open or its content is something else.
    std::shared_ptr<ZRAlert> Open(ALERT_LEVEL level, int flag, const std::string& text = "short", const std::string& title = "")
    {
        ZRAlert::Show(text, title, level, flag, "", [this] { answers.push_back("confirm"); }, [this] { answers.push_back("cancel"); }, "no",
            ZRAlert::ALIGN_CENTER);
        auto window = frame->GetWindow("alert");
        return window ? std::dynamic_pointer_cast<ZRAlert>(window->getCurrentContent()) : nullptr;
    }
    static engine::Vector3 At(const engine::Weak<engine::UIButton>& b) { return b.Get()->Object()->LocalPosition(); }
    static bool Shown(const engine::Weak<engine::UIButton>& b) { return b.Get()->Object()->ActiveSelf(); }
    std::vector<std::string> answers;
};
}

TEST_F(Alerts, ButtonsArePlacedByFlagAndTextHeight)
{
    const std::string longText = "one\ntwo\nthree\nfour\nfive";
    struct Case {
        int flag;
        std::string text;
        bool ok, cancel;
        float okX, cancelX, y;
    };
    // Flag 6 shows both buttons and 2 only the confirm button, while 4 or 1 alone shows neither.
    // The five-line text moves the buttons 5 to the right and 30 down: with flag 6, x goes from 35
    // and 235 to 40 and 240, and y from -175 to -205. A zero in the column of a hidden button is a
    // filler that isn't compared.
    const Case cases[] = {
        { 6, "short", true, true, 35, 235, -175 },
        { 2, "short", true, false, 135, 0, -175 },
        { 2, longText, true, false, 140, 0, -205 },
        { 6, longText, true, true, 40, 240, -205 },
        { 4, "short", false, false, 0, 0, 0 },
        { 1, "short", false, false, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        auto alert = Open(ALERT_LEVEL::NOTICE, c.flag, c.text);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(Shown(alert->btnOk), c.ok) << c.flag;
        EXPECT_EQ(Shown(alert->btnCanel), c.cancel) << c.flag;
        if (c.ok) {
            EXPECT_EQ(At(alert->btnOk).x, c.okX) << c.flag << " " << c.text;
            EXPECT_EQ(At(alert->btnOk).y, c.y) << c.flag << " " << c.text;
        }
        if (c.cancel) {
            EXPECT_EQ(At(alert->btnCanel).x, c.cancelX) << c.flag;
        }
        if (c.text == longText) {
            EXPECT_EQ(frame->GetWindow("alert")->bg.Get()->bg.Get()->Width(), 550);
        }
        EXPECT_EQ(frame->GetWindow("alert")->bg.Get()->bg.Get()->SpriteName(), "alert_bg");
        // The alert has to be gone before the next round, since a new one is dropped while another
        // shows.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(Alerts, TheLevelDecidesWhatAMaskTapAndTheBackKeyDo)
{
    struct Case {
        ALERT_LEVEL level;
        bool tapCloses;
        std::vector<std::string> afterBack;
    };
    // A tap on the mask answers "cancel" for the first three levels and is ignored for ERROR. The
    // back key closes all four, but for ERROR without running a callback.
    const Case cases[] = {
        { ALERT_LEVEL::NOTICE, true, { "cancel" } },
        { ALERT_LEVEL::WARNING, true, { "cancel" } },
        { ALERT_LEVEL::FORCE_UPGRADE, true, { "cancel" } },
        { ALERT_LEVEL::ERROR, false, {} },
    };
    for (const auto& c : cases) {
        answers.clear();
        Open(c.level, 6);
        TapMask();
        EXPECT_EQ(frame->HasWindow("alert"), !c.tapCloses) << static_cast<int>(c.level);
        if (c.tapCloses) {
            EXPECT_EQ(answers, std::vector<std::string> { "cancel" });
        }
        answers.clear();
        // For the first three levels this opens a fresh alert, as the tap closed the last one. For
        // ERROR the alert from before the tap is still up, and the back key acts with that one
        // showing.
        Open(c.level, 6);
        // OnBack returns 1 when it closes the window and 2 when the press was used up inside a
        // window that stays open.
        EXPECT_EQ(frame->OnBack(), 1);
        EXPECT_FALSE(frame->HasWindow("alert"));
        EXPECT_EQ(answers, c.afterBack) << static_cast<int>(c.level);
        app.Step();
    }
}

TEST_F(Alerts, ConfirmRunsOnlyTheConfirmCallback)
{
    auto alert = Open(ALERT_LEVEL::NOTICE, 6);
    alert->OnOK();
    // The second call stands for a double tap: the window is already closed, the local pointer
    // keeps the alert alive, and the callback must not run again.
    alert->OnOK();
    EXPECT_EQ(answers, std::vector<std::string> { "confirm" });
    EXPECT_FALSE(frame->HasWindow("alert"));
}

TEST_F(Alerts, ASecondAlertWhileOneShowsIsDropped)
{
    Open(ALERT_LEVEL::NOTICE, 2, "first");
    Open(ALERT_LEVEL::NOTICE, 2, "second");
    auto alert = std::dynamic_pointer_cast<ZRAlert>(frame->GetWindow("alert")->getCurrentContent());
    EXPECT_EQ(alert->lblContent.Get()->Text(), "first");
}

TEST_F(Alerts, EmptyTitleAndConfirmLabelAreTranslated)
{
    auto alert = Open(ALERT_LEVEL::WARNING, 2);
    auto window = frame->GetWindow("alert");
    EXPECT_EQ(window->head.Get()->title(), ZR::I18N::I18n::T("common.notice"));
    EXPECT_EQ(alert->lblOK.Get()->Text(), ZR::I18N::I18n::T("common.ok"));
    EXPECT_EQ(window->bg.Get()->bg.Get()->SpriteName(), "alert_bg_red");
    // The label sits in the middle of a button without an icon.
    EXPECT_EQ(alert->lblOK.Get()->Object()->LocalPosition().x, 90);
    app.Step();
    auto npc = std::dynamic_pointer_cast<NPCWindow>(window);
    ASSERT_NE(npc, nullptr);
    // The title background is the label's width plus a fixed 224, so the expected value follows
    // the translated text instead of being a constant.
    EXPECT_EQ(npc->titleBg.Get()->Width(), npc->titleLabel.Get()->Width() + 224);
}

TEST_F(Alerts, AnIconMovesTheLabelIntoTheRestOfTheButton)
{
    ZRAlert::ShowStyle("text", "Title", ALERT_LEVEL::NOTICE, 6, "Buy", nullptr, "gold", nullptr, "No", "", ZRAlert::ALIGN_LEFT);
    auto alert = std::dynamic_pointer_cast<ZRAlert>(frame->GetWindow("alert")->getCurrentContent());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->okIcon.Get()->Object()->ActiveSelf());
    EXPECT_EQ(alert->okIcon.Get()->SpriteName(), "gold");
    // icon at x 30, 40 wide: c = 50, label at 50 + (180 - 50) / 2.
    EXPECT_EQ(alert->lblOK.Get()->Object()->LocalPosition().x, 115);
    // Only the confirm button was given an icon name, so the icon on the cancel button stays
    // hidden.
    EXPECT_FALSE(alert->cancelIcon.Get()->Object()->ActiveSelf());
    EXPECT_EQ(alert->lblContent.Get()->GetAlignment(), engine::UILabel::Alignment::Left);
    EXPECT_EQ(frame->GetWindow("alert")->head.Get()->title(), "Title");
}

TEST_F(Alerts, AnAlertThenNestedPagesReadBackThroughTheSceneDump)
{
    Open(ALERT_LEVEL::NOTICE, 6, "Really?");
    auto alert = std::dynamic_pointer_cast<ZRAlert>(frame->GetWindow("alert")->getCurrentContent());
    alert->OnOK();
    // Three pages are stacked in one window: settings_content, then settings_account, then
    // settings_language. The first OnBack returns to settings_account, the next to
    // settings_content, and the last closes the window, which gives 2, 2 and 1.
    Show("settings_dialog", "settings_content", std::string("s"));
    frame->GetWindow("settings_dialog")->ShowContent("settings_account", std::string("acc"));
    frame->GetWindow("settings_dialog")->ShowContent("settings_language", std::string("lang"));
    EXPECT_EQ(frame->OnBack(), 2);
    app.Step();
    auto dump = engine::DumpObject(*frame->Object());
    // The dump covers the frame's whole object tree, so the missing text shows that the answered
    // alert left nothing behind there.
    EXPECT_EQ(dump.find("Really?"), std::string::npos) << dump;
    EXPECT_NE(dump.find("settings_dialog"), std::string::npos);
    auto page = frame->GetWindow("settings_dialog")->getCurrentContent();
    EXPECT_EQ(frame->GetWindow("settings_dialog")->CurrentContentId(), "settings_account");
    // A page that comes back receives the data it was opened with, "acc", not that of the page
    // just left.
    EXPECT_EQ(Journal::lines().back(), "back acc");
    EXPECT_EQ(answers, std::vector<std::string> { "confirm" });
    EXPECT_EQ(frame->OnBack(), 2);
    EXPECT_EQ(frame->OnBack(), 1);
}

#include "ui/alert/Alert.h"

TEST(LoadingAlert, PlacesItsButtonsByFlagAndRunsOnlyCallbacks)
{
    engine::Application app { engine::Clock::Mode::Manual };
    auto root = engine::SceneObject::Create("alert");
    auto panel = root->AddComponent<Alert>();
    auto label = [&](const char* name) { return engine::SceneObject::Create(name, root)->AddComponent<engine::UILabel>(); };
    auto button = [&](const char* name) { return engine::SceneObject::Create(name, root)->AddComponent<engine::UIButton>(); };
    auto title = label("title");
    // The label takes the width of its text, so the background check below measures against the
    // real title.
    title->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
    panel->lblTitle = title;
    panel->titleBg = engine::SceneObject::Create("titleBg", root)->AddComponent<engine::UISprite>();
    panel->lblContent = label("text");
    panel->btnOk = button("ok");
    panel->btnCanel = button("cancel");
    struct Case {
        int flag;
        bool ok, cancel;
        float okX;
    };
    // One panel serves all three rounds, so setData has to undo the layout of the round before.
    // Flag 6 puts confirm at x -114 and cancel at 116, and flag 2 centers confirm at 0.
    for (const Case c : { Case { 6, true, true, -114 }, Case { 2, true, false, 0 }, Case { 4, false, false, 0 } }) {
        int confirmed = 0;
        auto info = std::make_shared<AlertInfo>();
        info->title = "Network";
        info->desc = "Lost";
        info->flag = c.flag;
        info->confirmCallBack = [&] { ++confirmed; };
        panel->setData(info);
        EXPECT_EQ(panel->btnOk.Get()->Object()->ActiveSelf(), c.ok) << c.flag;
        EXPECT_EQ(panel->btnCanel.Get()->Object()->ActiveSelf(), c.cancel) << c.flag;
        if (c.ok) {
            EXPECT_EQ(panel->btnOk.Get()->Object()->LocalPosition(), (engine::Vector3 { c.okX, -200, 0 }));
        }
        if (c.cancel) {
            EXPECT_EQ(panel->btnCanel.Get()->Object()->LocalPosition(), (engine::Vector3 { 116, -200, 0 }));
        }
        EXPECT_EQ(panel->titleBg.Get()->Width(), title->Width() + 225);
        panel->OnOK();
        // No cancel callback was set, so this must do nothing: the count stays at 1. The panel
        // also stays active after both calls, so hiding it is left to its owner.
        panel->OnCancel();
        EXPECT_EQ(confirmed, 1);
        EXPECT_TRUE(root->ActiveSelf());
    }
}
