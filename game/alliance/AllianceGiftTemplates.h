#pragma once

struct PrefabLib;

// The built-in template of the alliance gift list: its level and points, the rows of two
// gifts, the open-all and clear-all buttons and the help panel.
struct AllianceGiftTemplates final {
    static constexpr const char* ICON_SHADER = "AllianceGift/Icon";
    static void Register();
    static void AddTo(PrefabLib& lib);
};
