#pragma once

struct PrefabLib;

// The built-in templates of the walls' and the castle's dialogs: wall defence, castle
// durability, the trap list with its information page, and the troop overview.
struct WallTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
