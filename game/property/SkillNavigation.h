#pragma once
#include "game/property/SkillTreeView.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/TabPanel.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <string_view>

namespace engine {
class UILabel;
}

// The skill dialog ("skill_navigation_content"): the development and monster trees on two
// tabs, the open tree's unspent points, a marker on each tab with points to spend, and the
// reset of the open tree through its reset item.
class SkillNavigation final : public engine::Cloneable<SkillNavigation, ZRContent> {
public:
    static constexpr std::string_view DEVELOP_PAGE = "1";
    static constexpr std::string_view MONSTER_PAGE = "2";
    static constexpr std::string_view MORE_POINTS = "more_points";
    // The marker sits this far left of the check sprite's right end ...
    static constexpr float MARKER_INSET = 45;
    // ... and this high on the selected tab and on the other one.
    static constexpr float MARKER_Y_SELECTED = -12;
    static constexpr float MARKER_Y_OTHER = -19;

    engine::Weak<TabPanel> tabPage;
    // Content ids of the two tree templates.
    std::string developTemplate { "skilltreeviewdevelop_content" };
    std::string monsterTemplate { "skilltreeviewmonster_content" };
    int32_t currentIndex { 0 };
    engine::Weak<SkillTreeView> developSkillView;
    engine::Weak<SkillTreeView> attackSkillView;
    engine::Weak<engine::UILabel> skillPointLabel;
    engine::Weak<engine::UILabel> resetLabel;
    bool isInit { false };
    engine::Weak<engine::SceneObject> developMorePoints;
    engine::Weak<engine::SceneObject> monsterMorePoints;

    void initData();
    void onClickReset();
    void Tab_ToggleSelected(int index, const std::optional<std::string>& id);
    // Points label and reset button of the open tab.
    void setSkillPoints();
    // Tab titles and the two markers.
    void setTabs();
    // The points, titles and markers, then the open tree from the model.
    void playerSkillChange();
    // Whether the open tree holds a learned skill.
    bool HasLearnedSkill() const;

    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SkillNavigation"; }
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<SkillTreeView> AddTree(const std::string& contentId, std::string_view pageId, const std::string& title);
    void PlaceMarker(const engine::Weak<engine::SceneObject>& marker, std::string_view pageId, int32_t points, bool selected);
    int m_toggleToken { 0 };
};

class SkillNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SkillNavigationMediator";
    explicit SkillNavigationMediator(const std::shared_ptr<SkillNavigation>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
};
