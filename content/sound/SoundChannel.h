#pragma once
#include <string_view>

// The channels of the sound player; others are made on first use.
struct SoundChannel final {
    static constexpr std::string_view BGM = "bgm";
    static constexpr std::string_view SOUND_EFFECT = "sound_effect";
};
