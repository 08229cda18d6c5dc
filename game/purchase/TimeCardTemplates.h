#pragma once

struct PrefabLib;

// The built-in templates of the time card and growth fund dialogs: the cards
// ("weekmonthcardview_content") and the growth fund ("castlelevelachievementview_content").
struct TimeCardTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
