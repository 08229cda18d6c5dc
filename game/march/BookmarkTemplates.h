#pragma once

struct PrefabLib;

// The built-in pages of the bookmark dialogs.
struct BookmarkTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
