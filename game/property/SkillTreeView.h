#pragma once
#include "game/property/SkillNode.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ZRListViewShadow.h"
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A skill tree page: a fixed picture of nodes under treeRoot, each named after its skill
// id, scrolled sideways. A touched node opens the information window over the dialog.
class SkillTreeView : public ZRContent {
public:
    engine::Weak<engine::SceneObject> content;
    engine::Weak<engine::SceneObject> treeRoot;
    engine::Weak<ZRListViewShadow> shadow;
    std::vector<std::shared_ptr<SkillNode>> skillNodes;
    std::shared_ptr<SkillNode> currentNode;

    // The edge-shadow hooks.
    virtual float GetLeftItemX();
    virtual float GetRightItemX();
    virtual float GetRightItemWidth();
    // SkillProxy::SKILLTYPE_NORMAL or SKILLTYPE_MONSTER.
    virtual int32_t TreeType() const = 0;

    virtual void setData();
    // Every node back to level 0 under its own name, then the held levels.
    void playerSkillChange(const std::map<std::string, int32_t>& skills);
    // From the model's map of this tree.
    void Refresh();
    void showSkillInfoWindow(std::shared_ptr<SkillNode> node);

    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }

private:
    void CollectNodes();
    bool m_collected { false };
};

class SkillTreeViewDevelop final : public engine::Cloneable<SkillTreeViewDevelop, SkillTreeView> {
public:
    int32_t TreeType() const override;
    std::string_view TypeName() const override { return "SkillTreeViewDevelop"; }
};

class SkillTreeViewMonster final : public engine::Cloneable<SkillTreeViewMonster, SkillTreeView> {
public:
    int32_t TreeType() const override;
    // Then the scroll bounds are the clip region's size from the panel's origin.
    void setData() override;
    std::string_view TypeName() const override { return "SkillTreeViewMonster"; }
};

// Fills its tree whenever the page opens.
class SkillTreeViewDevelopMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SkillTreeViewDevelopMediator";
    explicit SkillTreeViewDevelopMediator(const std::shared_ptr<SkillTreeViewDevelop>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};

class SkillTreeViewMonsterMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SkillTreeViewMonsterMediator";
    explicit SkillTreeViewMonsterMediator(const std::shared_ptr<SkillTreeViewMonster>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
