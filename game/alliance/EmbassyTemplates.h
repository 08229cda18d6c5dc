#pragma once

struct PrefabLib;

// The built-in templates of reinforcement: the confirmation of a target's room.
struct EmbassyTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
