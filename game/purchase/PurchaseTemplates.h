#pragma once

struct PrefabLib;

// The built-in templates of the pack dialogs: the pack store ("iapview") and the pack
// reward view ("iaprewardview_content").
struct PurchaseTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
