#pragma once

struct PrefabLib;

// The built-in templates of the alliance research list and detail and of the alliance
// store's contents.
struct AllianceStoreTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
