#pragma once

struct PrefabLib;

// The built-in template of the choose-item dialog with its row.
struct ChooseItemTemplate final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
