#pragma once

struct PrefabLib;

// The built-in templates of the item dialog ("item_navigation"), its bag page ("player_item",
// also the gift window's content), the store page ("store_navigation") and the store list
// ("store").
struct ItemBagTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
