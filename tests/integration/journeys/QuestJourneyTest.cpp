// Quests and advice: the quest dialog of the HUD on the world's quests.
#include "tests/integration/Journey.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class QuestJourneyTest : public Journey { };

TEST_F(QuestJourneyTest, TheQuestDialogOpensOnTheWorldsQuests)
{
    Enter();
    OpensAndShows({ std::string(WindowID::TASKVIEW_DIALOG), std::string(ContentID::TASKVIEW_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) });
}

}
