#pragma once

struct PrefabLib;

// The built-in templates of the blacksmith's dialogs: the equipment board, the type
// list and the crafting dialog.
struct EquipCraftTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
