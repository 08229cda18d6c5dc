#pragma once

struct PrefabLib;

// The built-in pages of the merchant's shop and of the merchant station.
struct MerchantTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
