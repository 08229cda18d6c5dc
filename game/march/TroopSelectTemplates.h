#pragma once

struct PrefabLib;

// The built-in pages of the troop selection, the attack-monster and the barbarian camp
// dialogs, and the dragon list page they open.
struct TroopSelectTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
