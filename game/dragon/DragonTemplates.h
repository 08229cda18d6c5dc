#pragma once

struct PrefabLib;

// The built-in templates of the dragon views: the ability view ("dragon_ability"), the
// egg's conditions ("dragon_condition"), the march chooser ("dragon_march_select"), the
// level-up dialog ("dragon_upgrade_success") and the report row part.
struct DragonTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
