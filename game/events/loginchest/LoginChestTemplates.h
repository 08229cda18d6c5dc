#pragma once

struct PrefabLib;

// The built-in templates of the login dialog ("activity_login_content") and the obtain
// chest dialog ("obtain_chest_content").
struct LoginChestTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
