#pragma once

struct PrefabLib;

// The built-in template of the seven-day login dialog ("sevendays_login_content").
struct SevenDaysTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
