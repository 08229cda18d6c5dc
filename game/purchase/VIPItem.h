#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class BoxCollider;
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
class UITexture;
}
class ZRListViewShadow;

// One privilege row of a VIP page: the property, its amounts at both levels and the
// markers of a new or increased privilege.
class VIPPrivilegeItem final : public engine::Cloneable<VIPPrivilegeItem> {
public:
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> currNumber, currUnit, nextNumber, nextUnit;
    engine::Weak<engine::SceneObject> valueUp;
    engine::Weak<engine::UILabel> valueNew;
    engine::Weak<engine::SceneObject> valueImg;

    // The picture of a privilege (its effect id), by the property it raises.
    static std::string IconPath(int32_t privilegeID);

    std::string_view TypeName() const override { return "VIPPrivilegeItem"; }
    void Awake() override;
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// One page of the VIP dialog: the privileges of a level beside those of the next one, in
// a vertical inner list.
class VIPItem final : public engine::Cloneable<VIPItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "VIPItem";
    static constexpr float MIN_DRAG_HEIGHT = 330;
    // Added to the free building speed-up: the free time every player has.
    static constexpr int32_t FREE_SPEED_BASE = 300;

    engine::Weak<engine::UILabel> currLevel, nextLevel;
    engine::Weak<engine::BoxCollider> dragView;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<VIPPrivilegeItem> tempItem;
    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<ZRListViewShadow> shadow;
    // The panel of the level labels.
    engine::Weak<engine::UIPanel> levelsPanel;
    std::array<int32_t, 1> index { 0 };
    float resPanelY { 0 };
    int32_t count { 0 };

    void initUI() override;
    void initData(int32_t currLevel, int32_t nextLevel);
    void addItem(int32_t currID, int32_t currNum, int32_t nextID, int32_t nextNum, std::array<int32_t, 1>& array);
    void onDragStarted();
    float GetTopItemY() const;
    float GetBottomItemY() const { return GetTopItemY(); }
    float GetBottomItemHeight() const;
    void setItemPanelDepth(int depth);
    void setLevelsPanelDepth(int depth);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    std::shared_ptr<engine::UIPanel> InnerPanel() const;
};
