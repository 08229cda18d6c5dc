// Quests: the quest dialog as the HUD's quest button opens it on the world's quests, and
// its tabs as the player taps them.
#include "tests/integration/Journey.h"
#include "tests/integration/screens/ScreenWalk.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/quest/TaskView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/popup/QuickWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class QuestJourneyTest : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // The rune tutorial, due at the world's castle level once the lord has been idle a
        // while, was shown on this device before: its speech box would take the taps.
        engine::PlayerPrefs::SetString("1001" + std::string(SmallFTEMonitorMediator::Keys::RUNE), "1");
    }
};

TEST_F(QuestJourneyTest, TheQuestDialogOpensOnTheWorldsQuestsAndItsTabsSwitchThem)
{
    EnterTheCity();
    auto* quest = ScreenWalk::HudButton("OnQuest");
    ASSERT_NE(quest, nullptr) << "the HUD's quest button";
    Click(quest);
    auto view = WaitShown<TaskView>(WindowID::TASKVIEW_DIALOG);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Until([&] { return Answered(); }));
    EXPECT_EQ(view->taskType, TaskView::TASKTYPE_KINGDOM) << "opened without data: the kingdom's quests";
    EXPECT_FALSE(view->itemList.empty()) << "the world's kingdom quests";
    CollectUntranslated();
    struct Case {
        const char* tab;
        int32_t shown;
    };
    // The world's lord is in an alliance: its tab shows its quests.
    const Case cases[] = {
        { "personalTab", TaskView::TASKTYPE_PERSONAL },
        { "allianceTab", TaskView::TASKTYPE_ALLIANCE },
        { "kingdomTab", TaskView::TASKTYPE_KINGDOM },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        Click(view->Object()->Find(c.tab).get());
        ASSERT_TRUE(Until([&] { return Answered(); }));
        EXPECT_EQ(view->taskType, c.shown);
        CollectUntranslated();
    }
    // His VIP is not active: the VIP tab offers the items that activate it, and the kingdom's
    // quests stay.
    Click(view->Object()->Find("vipTab").get());
    ASSERT_TRUE(Until([] {
        auto quick = QuickWindow::instance.Get();
        return quick && quick->CurrentContentId() == ContentID::GETANDUSE_ITEM_CONTENT;
    })) << "the VIP items";
    EXPECT_EQ(view->taskType, TaskView::TASKTYPE_KINGDOM);
    CollectUntranslated();
    CloseAll();
}

}
