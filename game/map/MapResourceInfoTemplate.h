#pragma once

struct PrefabLib;

// The built-in page of the cell detail dialog.
struct MapResourceInfoTemplate final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
