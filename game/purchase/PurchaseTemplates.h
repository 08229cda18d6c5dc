#pragma once

struct PrefabLib;

// The built-in templates of the purchase dialogs: the time cards
// ("weekmonthcardview_content") and the growth fund ("castlelevelachievementview_content").
struct PurchaseTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
