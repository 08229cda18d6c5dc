#pragma once

struct PrefabLib;

// The built-in template of the member list: its officer header, rank sections, rows with
// their menus, and the impeachment panel.
struct AllianceMembersTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
