#pragma once
#include "core/mvc/SimpleCommand.h"

// The join-alliance tutorial ("start_join_alliance_fte"); registered by the main-game command.
class JoinAllianceFTECommand final : public ZR::MVC::SimpleCommand {
public:
    // Does nothing yet: the tutorial runner that it starts is not built.
    void Execute(const ZR::MVC::NotificationPtr&) override { }
};
