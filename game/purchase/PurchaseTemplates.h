#pragma once

struct PrefabLib;

// The built-in templates of the pack dialogs: the pack store ("iapview"), the pack reward
// view ("iaprewardview_content") and the daily offers ("daily_iap_view").
struct PurchaseTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
