#pragma once

struct PrefabLib;

// The built-in template of the quick shop's page, and its mediator's registration.
struct QuickShopTemplate final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
