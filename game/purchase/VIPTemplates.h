#pragma once

struct PrefabLib;

// The built-in template of the VIP dialog ("vipview_content").
struct VIPTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
