#pragma once

struct PrefabLib;

// The built-in page of an alliance building's information window.
struct TerritoryInfoTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
