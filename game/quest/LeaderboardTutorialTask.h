#pragma once
#include "game/quest/TutorialTaskVO.h"

// The leaderboard's unlock text.
class LeaderboardTutorialTask final : public TutorialTaskVO {
public:
    LeaderboardTutorialTask();
};
