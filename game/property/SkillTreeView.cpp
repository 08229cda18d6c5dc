/*
 * Shows one page of skills and keeps its nodes in step with the levels the player holds. A
 * mediator calls setData when the page opens; that gathers the nodes, gives the edge shadow its
 * measuring hooks and ends in Refresh, which takes the monster or the normal map from SkillProxy
 * according to TreeType. playerSkillChange then writes those levels onto the nodes. A tap comes
 * back by name through the method table and opens the information window with the view as its
 * argument.
 */
#include "game/property/SkillTreeView.h"
#include "engine/ReferenceMap.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/property/SkillProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/TopWindow.h"

namespace {
const bool registeredDevelop = ZR::MVC::RegisterAttribute::Register<SkillTreeViewDevelop, SkillTreeViewDevelopMediator>();
const bool registeredMonster = ZR::MVC::RegisterAttribute::Register<SkillTreeViewMonster, SkillTreeViewMonsterMediator>();
}

float SkillTreeView::GetLeftItemX()
{
    auto o = content.Get();
    return o ? o->LocalPosition().x : 0;
}

float SkillTreeView::GetRightItemX() { return GetLeftItemX(); }

float SkillTreeView::GetRightItemWidth()
{
    auto o = content.Get();
    // The tree's width is the size of content's box, 2000 when TreeTemplate::Build made it, and 0
    // without a box.
    auto box = o ? o->GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->Size().x : 0;
}

void SkillTreeView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(content);
    map.Remap(treeRoot);
    map.Remap(shadow);
}

const engine::MethodTable& SkillTreeView::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<SkillTreeView>(ZRContent::Methods(), { { std::string(SkillNode::SHOW_SKILL_INFO), &SkillTreeView::showSkillInfoWindow } });
    return t;
}

void SkillTreeView::CollectNodes()
{
    if (m_collected)
        return;
    // Set before the search, so the children are gathered at most once, even if treeRoot is empty
    // at that moment.
    m_collected = true;
    if (auto root = treeRoot.Get())
        skillNodes = root->GetComponentsInChildren<SkillNode>(true);
}

void SkillTreeView::setData()
{
    (void)registeredDevelop;
    (void)registeredMonster;
    CollectNodes();
    if (auto s = shadow.Get()) {
        // The shadow stores these hooks, so they hold the view weakly and do not keep it alive;
        // once it is gone they answer 0.
        engine::Weak<SkillTreeView> self(std::static_pointer_cast<SkillTreeView>(shared_from_this()));
        s->GetLeftItemX = [self] { auto v = self.Get(); return v ? v->GetLeftItemX() : 0.f; };
        s->GetRightItemX = [self] { auto v = self.Get(); return v ? v->GetRightItemX() : 0.f; };
        s->GetRightItemWidth = [self] { auto v = self.Get(); return v ? v->GetRightItemWidth() : 0.f; };
        s->UpdateShadow();
    }
    Refresh();
}

void SkillTreeView::Refresh()
{
    auto skills = SkillProxy::Instance();
    if (!skills)
        return;
    playerSkillChange(TreeType() == SkillProxy::SKILLTYPE_MONSTER ? skills->getPlayerMonsterSkills() : skills->getPlayerNormalSkills());
}

void SkillTreeView::playerSkillChange(const std::map<std::string, int32_t>& skills)
{
    CollectNodes();
    // The map may lack a skill, so nodes drop to 0 before held levels are written. With {A: 3, B:
    // 0}, A's node gets 3 and B's stays at 0.
    for (const auto& node : skillNodes)
        if (node->Object())
            node->set(node->Object()->Name(), 0, false);
    for (const auto& [id, level] : skills) {
        if (level < 1)
            continue;
        for (const auto& node : skillNodes)
            if (node->ID == id) {
                node->set(id, level, false);
                break;
            }
    }
}

void SkillTreeView::showSkillInfoWindow(std::shared_ptr<SkillNode> node)
{
    if (!node)
        return;
    // Stored before the window opens, because Show receives the view and not the node.
    currentNode = std::move(node);
    if (auto top = TopWindow::instance.Get())
        top->Show(std::string(ContentID::SKILLINFO_WINDOW_CONTENT), std::any(std::static_pointer_cast<SkillTreeView>(shared_from_this())));
}

int32_t SkillTreeViewDevelop::TreeType() const { return SkillProxy::SKILLTYPE_NORMAL; }

int32_t SkillTreeViewMonster::TreeType() const { return SkillProxy::SKILLTYPE_MONSTER; }

void SkillTreeViewMonster::setData()
{
    SkillTreeView::setData();
    auto o = content.Get();
    auto scroll = o ? o->GetComponentInParent<engine::UIScrollView>() : nullptr;
    auto panel = scroll ? scroll->Panel() : nullptr;
    if (!panel)
        return;
    const auto clip = panel->BaseClipRegion();
    // z and w are the clip's width and height. For 1000 by 500 the centre is (500, -250), so the
    // box starts at the panel's origin and runs right and down.
    scroll->SetCustomBounds(engine::Bounds({ clip.z / 2, -clip.w / 2, 0 }, { clip.z, clip.w, 0 }));
    scroll->RestrictWithinBounds(true);
}

void SkillTreeViewDevelopMediator::OnCreate(const std::any&)
{
    if (auto view = std::dynamic_pointer_cast<SkillTreeView>(Page()))
        view->setData();
}

void SkillTreeViewMonsterMediator::OnCreate(const std::any&)
{
    if (auto view = std::dynamic_pointer_cast<SkillTreeView>(Page()))
        view->setData();
}
