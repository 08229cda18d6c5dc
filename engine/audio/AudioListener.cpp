/*
 * Keeps one process-wide volume and pause flag in a function-local static that the static
 * accessors share; a volume outside 0 to 1 is clamped.
 */
#include "engine/audio/AudioListener.h"

namespace engine {

namespace {
struct ListenerState {
    float volume { 1 };
    bool paused { false };
};
ListenerState& Listener()
{
    static ListenerState s;
    return s;
}
}

float AudioListener::Volume() { return Listener().volume; }
void AudioListener::SetVolume(float v) { Listener().volume = v < 0 ? 0 : (v > 1 ? 1 : v); }
bool AudioListener::Paused() { return Listener().paused; }
void AudioListener::SetPaused(bool paused) { Listener().paused = paused; }

}
