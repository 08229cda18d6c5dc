#pragma once

struct PrefabLib;

// The built-in templates of the buff dialog ("player_buff"), its buff grid page
// ("player_buff_list"), the dragon talent page ("dragon_talent_content") and the buff-type
// dialog ("player_buff_sub").
struct BuffDialogTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
