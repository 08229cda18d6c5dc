#pragma once
#include <memory>

namespace engine {
class SceneObject;
}
struct PrefabLib;
class DragonSkillPage;
class DragonTalentViewItem;

// The built-in templates of the dragon views: the ability view ("dragon_ability"), the
// egg's conditions ("dragon_condition"), the march chooser ("dragon_march_select"), the
// level-up dialog ("dragon_upgrade_success"), the skill star dialog ("dragon_upgrade_skill")
// and the report row part.
struct DragonTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
    // The skill tab's widgets and row template under the page object of the properties view.
    static std::shared_ptr<DragonSkillPage> SkillPage(const std::shared_ptr<engine::SceneObject>& root);
    // A talent cell on its object: icon, lock, cool-down bar and selection mark, and with
    // buttons the use and go-to buttons of the buff dialog's grid.
    static std::shared_ptr<DragonTalentViewItem> TalentCell(const std::shared_ptr<engine::SceneObject>& object, bool withButtons);
};
