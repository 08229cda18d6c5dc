#pragma once
#include "core/mvc/SimpleCommand.h"

// "playRewardsEffect": the items of a reward block in a row round a HUD position, each
// flying to the store button with its count (or its stock change, when the changes are
// given: then only the items they hold fly, the row keeping the others' places).
class CollectRewardsEffectCommand final : public ZR::MVC::SimpleCommand {
public:
    static constexpr float SPACING = 139;

    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
