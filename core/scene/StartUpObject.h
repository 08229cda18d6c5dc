#pragma once
#include "engine/SceneObject.h"

// The start-up object of the "Loading" scene while it lives. The main scene's object,
// which sits below the start-up wiring, destroys it when it takes over.
struct StartUpObject final {
    inline static engine::Weak<engine::SceneObject> object;
};
