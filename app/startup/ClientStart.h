#pragma once
#include "app/Options.h"
#include <string>

// The client's process start, shared by zrclient and the integration tests so that
// both run the same road: services, scenes, server set, then the scene "Loading".
// Needs a current engine::Application. Returns an error text for options it cannot
// use (nothing is started then), empty when the start-up is under way.
std::string StartClient(const Options& options);

// The client's process end, shared the same way, after the frame loop: the game's sockets
// are closed, then the socket worker stops (giving the close handshakes a moment), before
// anything static is destroyed. A socket may be open until then.
void StopClient();
