/*
 * Remembers when each scene manager last loaded a whole scene and subtracts that from the current
 * time: loaded at 12 s and asked at 15 s, the answer is 3.
 */
#include "engine/LevelTime.h"
#include "engine/Application.h"
#include <map>

namespace engine {

namespace {
// Kept beside the scene managers rather than in them, keyed by manager.
std::map<const SceneManager*, float>& LoadTimes()
{
    static std::map<const SceneManager*, float> times;
    return times;
}
}

void LevelTime::Loaded(const SceneManager& scenes) { LoadTimes()[&scenes] = Time::TimeSinceStart(); }

// Keys are addresses, so an entry left behind could be taken for a later manager's at the same
// address.
void LevelTime::Forget(const SceneManager& scenes) { LoadTimes().erase(&scenes); }

float Time::TimeSinceLevelLoad()
{
    const float now = TimeSinceStart();
    auto* app = Application::Current();
    if (!app)
        return now;
    auto it = LoadTimes().find(&app->Scenes());
    return it == LoadTimes().end() ? now : now - it->second;
}

}
