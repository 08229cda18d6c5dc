#pragma once

struct PrefabLib;

// The built-in templates of the item dialogs: the obtain dialog with its row and the buy
// item window.
struct ItemDialogTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
