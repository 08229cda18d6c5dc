#pragma once
#include "core/mvc/SimpleCommand.h"

// The command of "StartFTE"; at start-up it only registers itself, the tutorial
// subsystem runs the first-time tutorial from here.
class FTECommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr& notification) override;

    // Development builds: the first-time tutorial is skipped (the login panel's switch).
    inline static bool SkipFTE = false;
};
