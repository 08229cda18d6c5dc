#pragma once
#include <functional>

// Installs the player model's services for the layers below it. They look the proxy up
// on every call, so they survive the soft restarts that replace it; without a player
// model the tutorial counts as not done. tutorialSkipped, when given, reports that the
// first-time tutorial is switched off for this run (development builds).
void InstallPlayerServices(std::function<bool()> tutorialSkipped = {});
