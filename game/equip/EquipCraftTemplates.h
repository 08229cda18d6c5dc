#pragma once

struct PrefabLib;

// The built-in templates of the blacksmith's dialogs: the equipment board, the type
// list, the event board, the set list and set detail, and the crafting dialog.
struct EquipCraftTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
