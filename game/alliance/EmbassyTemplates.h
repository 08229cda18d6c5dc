#pragma once

struct PrefabLib;

// The built-in templates of reinforcement: the confirmation of a target's room and the
// embassy's list of the allied groups in the city.
struct EmbassyTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
