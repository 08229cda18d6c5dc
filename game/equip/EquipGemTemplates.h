#pragma once

struct PrefabLib;

// The built-in templates of the dialogs of owned pieces and gems: a piece's detail, gem
// holes and dismantling, the gem selection and showcase, the player's pieces of a kind
// and the lower-piece selection.
struct EquipGemTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
