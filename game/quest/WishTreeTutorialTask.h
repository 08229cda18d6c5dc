#pragma once
#include "game/quest/TutorialTaskVO.h"

// The wishing tree: the camera to the tree, the wood to wish for, a closing text.
class WishTreeTutorialTask final : public TutorialTaskVO {
public:
    WishTreeTutorialTask();
};
