#pragma once

struct PrefabLib;

// The built-in templates of the city's dialogs: the income breakdown with its list page,
// and the market with its peddler and elite shop pages.
struct CityTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
