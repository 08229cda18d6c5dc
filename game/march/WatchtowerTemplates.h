#pragma once

struct PrefabLib;

// The built-in pages of the watchtower's window: the list and the details.
struct WatchtowerTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
