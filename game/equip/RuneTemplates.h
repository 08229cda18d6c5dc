#pragma once

struct PrefabLib;

// The built-in templates of the rune pages: the set list, a set's details and the box.
struct RuneTemplates final {
    static constexpr const char* ICON_SHADER = "UI/RuneIcon";
    static void Register();
    static void AddTo(PrefabLib& lib);
};
