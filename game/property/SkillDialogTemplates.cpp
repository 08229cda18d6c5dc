/*
 * Builds in code the object trees of the skill pages: the navigation with its tabs, two skill
 * trees and the information window. Each builder creates the view, hangs the widgets under the
 * given root, stores references to them in the view and attaches it together with the mediator
 * component. One table pairs the content ids with the builders and serves both registration and
 * the prefab library. The tree pages take their nodes from the skill table, and all skill nodes,
 * including those of the information window, come from the same BuildNode.
 */
#include "game/property/SkillDialogTemplates.h"
#include "game/property/TreeTemplate.h"
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/tables/ResearchTables.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "game/property/SkillInfoWindow.h"
#include "game/property/SkillNavigation.h"
#include "game/property/SkillNode.h"
#include "game/property/SkillProxy.h"
#include "game/property/SkillTreeView.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include <array>
#include <string>
#include <string_view>

using Obj = std::shared_ptr<engine::SceneObject>;

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Sprite;
using TemplateParts::Label;
using TemplateParts::Picture;

constexpr int ICON_SIZE = 100;
// Where the lines to a node start, left of it.
constexpr float NODE_LINE_X = 100;

// The foreground sprite is what the bar fills, 400 by 20 at full size; callers set the value
// later.
std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, 400, 20));
    return bar;
}

void BuildNavigation(const Obj& root)
{
    auto view = std::make_shared<SkillNavigation>();
    auto panel = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { 0, 250, 0 }, true);
    // The unspent-points marker each tab carries.
    auto marker = Sprite(panel->tab.Get()->tabTemplate.Get()->ObjectPtr(), std::string(SkillNavigation::MORE_POINTS), {}, 30, 30);
    // The marker sits on the tab template, so it starts hidden and a tab shows it only when it is
    // switched on by the name MORE_POINTS.
    marker->Object()->SetActive(false);
    view->tabPage = panel;
    view->skillPointLabel = Label(root, "skillPointLabel", { -400, -250, 0 });
    // The handler is bound by its text, so "onClickReset" has to match the name the view's method
    // table uses.
    auto reset = Button(root, "btnReset", { 400, -250, 0 }, view, "onClickReset");
    view->resetLabel = Label(reset->ObjectPtr(), "resetLabel");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    // The profile's window, where the page shows, keeps its page root where its last page
    // with a size put it: the page gives its own.
    root->AddComponent<ReportLayout>();
    TemplateParts::CentreOnWindow(root);
}

// The skills of one tree in table order, four a column, each with its lines.
void PlaceNodes(const Obj& treeRoot, int32_t tree)
{
    // The node object is named after the skill id, which is how a row and its node are matched.
    TreeTemplate::PlaceRows(&GDSManager::skillGDS, tree, [&treeRoot](const std::string& id, engine::Vector3 at) {
        auto node = SkillDialogTemplates::BuildNode(treeRoot, id);
        node->Object()->SetLocalPosition(at);
        // The requirements of level 1 decide the lines; a skill without that row keeps its node
        // but gets none.
        auto level = SkillProxy::getSkillLevelGDS(id, 1);
        if (!level)
            return;
        // Each line is named after the skill it comes from. With REQ_SKILL1 = 12 and REQ_SKILL2 =
        // 0 there is one line, "12", at x -100. With two needs both lines start at the same point
        // and only their names tell them apart.
        for (int32_t need : { level->REQ_SKILL1, level->REQ_SKILL2 })
            if (need != 0)
                node->lines.push_back(Child(node->ObjectPtr(), std::to_string(need), { -NODE_LINE_X, 0, 0 }));
        // The node's own piece, at x -50, is added once however many needs there are, and not at
        // all for a skill without needs.
        if (level->REQ_SKILL1 != 0 || level->REQ_SKILL2 != 0)
            node->lines.push_back(Child(node->ObjectPtr(), std::string(SkillNode::OWN_LINE), { -NODE_LINE_X / 2, 0, 0 }));
    });
}

template <typename View>
void BuildTree(const Obj& root, int32_t tree)
{
    // View picks the class of the page and tree picks the rows, so the two arguments have to name
    // the same tree.
    TreeTemplate::Page<View>(root, ICON_SIZE, [tree](const Obj& treeRoot) { PlaceNodes(treeRoot, tree); });
}

void BuildDevelop(const Obj& root) { BuildTree<SkillTreeViewDevelop>(root, SkillProxy::SKILLTYPE_NORMAL); }
void BuildMonster(const Obj& root) { BuildTree<SkillTreeViewMonster>(root, SkillProxy::SKILLTYPE_MONSTER); }

void BuildInfo(const Obj& root)
{
    auto view = std::make_shared<SkillInfoWindow>();
    // "mainSkill" is only an object name here, not a skill id; SkillInfoWindow::initData gives the
    // node its skill.
    view->mainSkill = SkillDialogTemplates::BuildNode(root, "mainSkill");
    view->mainSkill.Get()->ObjectPtr()->SetLocalPosition({ -350, 150, 0 });
    view->skillDescLabel = Label(root, "skillDescLabel", { -250, 150, 0 });
    auto info = Child(root, "infoGO");
    view->infoGO = info;
    view->thisRankLabel = Label(info, "thisRankLabel", { -250, 60, 0 });
    view->thisRankProgress = Bar(info, "thisRankProgress", { -250, 30, 0 });
    view->nextRankLabel = Label(info, "nextRankLabel", { 150, 60, 0 });
    view->nextRankProgress = Bar(info, "nextRankProgress", { 150, 30, 0 });
    // "OnClickResearch" has to stay equal to the key in SkillInfoWindow::Methods, or the tap finds
    // no handler.
    auto learn = Button(info, "researchButton", { 0, -150, 0 }, view, "OnClickResearch");
    view->researchButton = learn;
    view->researchLabel = Label(learn->ObjectPtr(), "researchLabel");
    // Shares its place with researchButton: the window shows the button while a further rank
    // exists and this label once the last is reached.
    view->maxlevelLabel = Label(info, "maxlevelLabel", { 0, -150, 0 });
    // The counterpart of infoGO. The window switches one on and the other off, so whatever belongs
    // to a locked skill goes under this object.
    auto requirement = Child(root, "requirementGO");
    view->requirementGO = requirement;
    view->requirementLabel = Label(requirement, "requirementLabel", { 0, 60, 0 });
    // A pattern that stays hidden: the window copies it once per required skill and centres the
    // row of copies on this position.
    auto tmpl = SkillDialogTemplates::BuildNode(requirement, "reqSkill");
    tmpl->ObjectPtr()->SetLocalPosition({ 0, -60, 0 });
    tmpl->ObjectPtr()->SetActive(false);
    view->reqSkillTemplate = tmpl;
    // Lies exactly over mainSkill and stays off until PlayChangeAnimation switches it on.
    auto effect = Child(root, "skillChangeAnimation", { -350, 150, 0 });
    effect->SetActive(false);
    view->skillChangeAnimation = effect;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    // The top window keeps its page root where its last page with a size put it.
    root->AddComponent<ReportLayout>();
    TemplateParts::CentreOnWindow(root);
}

// Register and AddTo both read this table, so a new page needs just one entry here to reach both.
constexpr FrameTemplates::Page PAGES[] { { ContentID::SKILL_NAVIGATION_CONTENT, &BuildNavigation },
    { ContentID::SKILLTREEVIEWDEVELOP_CONTENT, &BuildDevelop }, { ContentID::SKILLTREEVIEWMONSTER_CONTENT, &BuildMonster },
    { ContentID::SKILLINFO_WINDOW_CONTENT, &BuildInfo } };

}

// The returned node is already attached to its object and tappable, but it carries no skill until
// its set is called. The caller also has to place it, as no position is taken here.
std::shared_ptr<SkillNode> SkillDialogTemplates::BuildNode(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto node = std::make_shared<SkillNode>();
    const auto face = TreeTemplate::BuildFace(o, ICON_SIZE);
    node->ico = face.ico;
    node->grade = face.grade;
    node->level = face.level;
    TreeTemplate::AttachTapped(o, ICON_SIZE, node, "OnSkillClick");
    return node;
}

void SkillDialogTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void SkillDialogTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
