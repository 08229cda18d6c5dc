#pragma once
#include "engine/Component.h"

namespace engine {

// The ears of the scene; the volume and pause are global, as in the engine.
class AudioListener final : public Cloneable<AudioListener> {
public:
    static float Volume();
    static void SetVolume(float v);
    static bool Paused();
    static void SetPaused(bool paused);
    std::string_view TypeName() const override { return "AudioListener"; }
    bool WantsUpdate() const override { return false; }
};

}
