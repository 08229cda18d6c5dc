#pragma once

struct PrefabLib;

// The built-in templates of the pack dialogs: the pack store ("iapview"), the pack reward
// view ("iaprewardview_content"), the daily offers ("daily_iap_view") and the random pack
// ("iaprandomview").
struct PurchaseTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
