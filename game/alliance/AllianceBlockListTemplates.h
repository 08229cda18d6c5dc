#pragma once

struct PrefabLib;

// The built-in template of the alliance block list: two sections of entries.
struct AllianceBlockListTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
