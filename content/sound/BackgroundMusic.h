#pragma once
#include <string_view>

// Starts or stops a named music on the "bgm" channel. Without a sound player (no start-up
// scene yet) it only logs a warning, so a view switch goes on in silence.
void SwitchBackgroundMusic(bool play, std::string_view name);
