#pragma once

// The built-in march line view ("Prefabs/Map/MarchLine") and the model a dragon without
// its own falls back to.
struct MarchLineTemplate final {
    static void Register();
};
