#pragma once

struct PrefabLib;

// The built-in templates of the equipment feature: the gem socket strip and the material
// sources dialog ("equipmaterialgetview_content").
struct EquipTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
