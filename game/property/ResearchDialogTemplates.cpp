/*
 * Builds the research board and the tree pages in code, and makes the node objects that the trees
 * and the information dialog share. One table pairs each content id with its builder; Register and
 * AddTo both read that table, so a page added there reaches both. Builders create the widgets,
 * store them in the view's fields and attach the view to the page root. Taps are bound by method
 * name, so the strings must match the views' method tables.
 */
#include "game/property/ResearchDialogTemplates.h"
#include "game/property/TreeTemplate.h"
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/tables/ResearchTables.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "game/city/WorkerCircle.h"
#include "game/property/ResearchBoardView.h"
#include "game/property/ResearchInfoTemplate.h"
#include "game/property/ResearchNode.h"
#include "game/property/ResearchView.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/quest/TutorialResearchItemMarker.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListViewShadow.h"
#include <string_view>
#include <utility>
#include <vector>

using Obj = std::shared_ptr<engine::SceneObject>;

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Sprite;
using TemplateParts::Label;
using TemplateParts::Picture;

constexpr int ICON = ResearchDialogTemplates::ICON_SIZE;

// The researches of one kind in table order, four a column.
void PlaceNodes(const Obj& treeRoot, int32_t kind)
{
    TreeTemplate::PlaceRows(&GDSManager::researchGDS, kind, [&treeRoot](const std::string& id, engine::Vector3 at) {
        // The object is named after the research id. BuildNode takes no position, so the place
        // worked out by PlaceRows is set afterwards.
        ResearchDialogTemplates::BuildNode(treeRoot, id, false)->ObjectPtr()->SetLocalPosition(at);
    });
}

// A research window keeps its page root where its last page with a size put it (the
// per-level table has one): each research page gives its own, laid out around its centre.
void Sized(const Obj& root)
{
    root->AddComponent<ReportLayout>();
    TemplateParts::CentreOnWindow(root);
}

// One builder is instantiated for each tree view; the view type alone decides, through its KIND,
// which researches are drawn.
template <typename View>
void BuildTree(const Obj& root)
{
    TreeTemplate::Page<View>(root, ICON, [](const Obj& treeRoot) { PlaceNodes(treeRoot, View::KIND); });
    Sized(root);
}

void BuildBoard(const Obj& root)
{
    auto view = std::make_shared<ResearchBoardView>();
    auto group = Child(root, "workerGroup", { 0, 200, 0 });
    view->workerGroup = group;
    view->lblDesc = Label(group, "lblDesc", { -300, 0, 0 });
    view->lblTime = Label(group, "lblTime", { 100, 0, 0 });
    auto barObject = Child(group, "progressBar", { -300, -40, 0 });
    auto bar = barObject->AddComponent<engine::UIProgressBar>();
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(barObject, "foreground", {}, 600, 20));
    view->progressBar = bar;
    auto details = Button(group, "btnDetails", { 350, 0, 0 }, view, "onDetailsClick");
    view->lblDetails = Label(details->ObjectPtr(), "lblDetails");
    // Kept apart from the tab buttons because the view walks this object's children and switches
    // each one by its name.
    auto effects = Child(root, "effects");
    view->effects = effects;
    // The pointer to member lets one loop fill a different label field of the view for each tab.
    struct Tab {
        const char* method;
        engine::Weak<engine::UILabel> ResearchBoardView::*label;
        int32_t researchType;
    };
    // The order here sets both place and highlight: the first tab stands at x -450 with highlight
    // "1", the seventh at -450 + 6 * 150 = 450 with highlight "7". Moving a row therefore changes
    // which study type lights that tab.
    const Tab tabs[] = {
        { "onResourceClick", &ResearchBoardView::resource, ResearchResView::KIND },
        { "onCityDevClick", &ResearchBoardView::cityDev, ResearchCityDevView::KIND },
        { "onMilitaryClick", &ResearchBoardView::military, ResearchMilitaryView::KIND },
        { "onCityDefClick", &ResearchBoardView::cityDef, ResearchCityDefView::KIND },
        { "onAbilitiesClick", &ResearchBoardView::abilities, ResearchAbilitiesView::KIND },
        { "onFogClick", &ResearchBoardView::fog, ResearchFogView::KIND },
        { "onCraftClick", &ResearchBoardView::craft, ResearchCraftView::KIND },
    };
    float x = -450;
    int kind = 1;
    for (const auto& [method, label, researchType] : tabs) {
        auto button = Button(root, method, { x, 0, 0 }, view, method);
        // The research hint names a tab by the research type it opens.
        TutorialHighlightTargetMarker::Place(*button->Object(), "ResearchCat" + std::to_string(researchType));
        // The raw pointer is needed because a shared_ptr has no operator for pointers to members.
        view.get()->*label = Label(button->ObjectPtr(), "label");
        // The tab's highlight, named after its kind.
        Child(effects, std::to_string(kind++), { x, 0, 0 })->SetActive(false);
        x += 150;
    }
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    Sized(root);
}

// Turns each entry of the view list into a table row. Only the name is used, but the macro must
// accept all five values the list passes. The row ends in a comma so that the information page's
// row can follow the list directly.
#define ZR_RESEARCH_VIEW_ENTRY(Name, Kind, Title, Content, KeepsData) { Name::CONTENT, &BuildTree<Name> },
const FrameTemplates::Page PAGES[] { { ContentID::RESEARCHBOARDVIEW_CONTENT, &BuildBoard }, ZR_RESEARCH_VIEWS(ZR_RESEARCH_VIEW_ENTRY) {
    ContentID::RESEARCHINFOVIEW_CONTENT, &ResearchInfoTemplate::Build } };
#undef ZR_RESEARCH_VIEW_ENTRY

}

// Serves two callers: tree pages pass the research id as the object name and no name label, while
// the information dialog passes a fixed object name and asks for the label. Without it the node's
// name reference stays empty.
std::shared_ptr<ResearchNode> ResearchDialogTemplates::BuildNode(const Obj& parent, const std::string& name, bool withName)
{
    auto o = Child(parent, name);
    auto node = std::make_shared<ResearchNode>();
    const auto face = TreeTemplate::BuildFace(o, ICON);
    face.ico->Object()->AddComponent<TutorialResearchItemMarker>();
    node->ico = face.ico;
    node->grade = face.grade;
    node->level = face.level;
    if (withName)
        node->name = Label(o, "name", { ICON, 0, 0 });
    // The tap area is as large as the icon, and the method name must exist in the node's own
    // method table.
    TreeTemplate::AttachTapped(o, ICON, node, "OnResearchClick");
    return node;
}

void ResearchDialogTemplates::Register()
{
    // The nodes use the job circle, so its template is registered along with the pages.
    WorkerCircle::RegisterTemplate();
    FrameTemplates::RegisterPages(PAGES);
}

void ResearchDialogTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
