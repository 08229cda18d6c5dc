#pragma once
#include "app/Options.h"
#include <string>

// The client's process start, shared by zrclient and the integration tests so that
// both run the same road: services, scenes, server set, then the scene "Loading".
// Needs a current engine::Application. Returns an error text for options it cannot
// use (nothing is started then), empty when the start-up is under way.
std::string StartClient(const Options& options);
