#pragma once

struct PrefabLib;

// The built-in template of the evaluation gift dialog ("evagift_content").
struct EvaGiftTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
