#pragma once
#include <string_view>

// The start-up scene: the loading screen with its start-up object, and the process-wide
// objects of the first scene (the routine host and the sound player), which survive
// every later scene load.
inline constexpr std::string_view LOADING_SCENE_NAME = "Loading";

// Registers the builder of "Loading" with the engine, once per process.
void RegisterLoadingScene();
