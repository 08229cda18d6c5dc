#pragma once
#include "core/mvc/SimpleCommand.h"

// The reward fly effect, run by "playRewardsEffect".
class CollectRewardsEffectCommand final : public ZR::MVC::SimpleCommand {
public:
    // Does nothing yet: the HUD's collectors that fly the rewards are not built.
    void Execute(const ZR::MVC::NotificationPtr&) override { }
};
