#pragma once
#include "core/mvc/SimpleCommand.h"

class NetErrorNotication;

// Turns a network error, the maintenance window or a refused login into its reaction:
// on the loading screen before start-up has finished, over the game after it.
class NetRTSCommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr& notification) override;
    void ExcuteNetError(const NetErrorNotication& notification);
    // Settings.InitDone: start-up has finished and the main scene runs.
    static bool InGame();
};
