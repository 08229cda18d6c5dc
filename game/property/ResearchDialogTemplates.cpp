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
    auto gds = GDSManager::Instance();
    if (!gds)
        return;
    int index = 0;
    try {
        for (const auto& [id, row] : gds->researchGDS()) {
            if (!row || row->TYPE != kind)
                continue;
            auto node = ResearchDialogTemplates::BuildNode(treeRoot, id, false);
            node->ObjectPtr()->SetLocalPosition({ static_cast<float>(index / ResearchDialogTemplates::NODES_A_COLUMN) * ResearchDialogTemplates::NODE_SPACING_X,
                -static_cast<float>(index % ResearchDialogTemplates::NODES_A_COLUMN) * ResearchDialogTemplates::NODE_SPACING_Y, 0 });
            ++index;
        }
    } catch (const std::exception&) {
        // A table that does not load draws an empty tree.
    }
}

template <typename View>
void BuildTree(const Obj& root)
{
    auto view = std::make_shared<View>();
    const auto area = TreeTemplate::Build(root, ICON);
    view->content = area.content;
    view->treeRoot = area.treeRoot;
    view->shadow = area.shadow;
    PlaceNodes(area.treeRoot, View::KIND);
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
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
    auto effects = Child(root, "effects");
    view->effects = effects;
    struct Tab {
        const char* method;
        engine::Weak<engine::UILabel> ResearchBoardView::*label;
        int32_t researchType;
    };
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
        view.get()->*label = Label(button->ObjectPtr(), "label");
        // The tab's highlight, named after its kind.
        Child(effects, std::to_string(kind++), { x, 0, 0 })->SetActive(false);
        x += 150;
    }
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

#define ZR_RESEARCH_VIEW_ENTRY(Name, Kind, Title, Content, KeepsData) { Name::CONTENT, &BuildTree<Name> },
const FrameTemplates::Page PAGES[] { { ContentID::RESEARCHBOARDVIEW_CONTENT, &BuildBoard }, ZR_RESEARCH_VIEWS(ZR_RESEARCH_VIEW_ENTRY) {
    ContentID::RESEARCHINFOVIEW_CONTENT, &ResearchInfoTemplate::Build } };
#undef ZR_RESEARCH_VIEW_ENTRY

}

std::shared_ptr<ResearchNode> ResearchDialogTemplates::BuildNode(const Obj& parent, const std::string& name, bool withName)
{
    auto o = Child(parent, name);
    auto node = std::make_shared<ResearchNode>();
    auto icon = Picture(o, "ico", {}, ICON);
    Sprite(icon->ObjectPtr(), "icoBG", {}, ICON + 10, ICON + 10);
    icon->Object()->AddComponent<TutorialResearchItemMarker>();
    node->ico = icon;
    node->grade = Sprite(o, "grade", { -ICON / 2, ICON / 2, 0 }, 30, 30);
    auto level = Label(o, "level", { 0, -ICON / 2 - 15, 0 });
    Sprite(level->ObjectPtr(), "levelBG", {}, 80, 30);
    node->level = level;
    if (withName)
        node->name = Label(o, "name", { ICON, 0, 0 });
    o->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(ICON), static_cast<float>(ICON), 0 });
    auto button = o->AddComponent<engine::UIButton>();
    o->Attach(node);
    engine::EventDelegate::Add(button->OnClick, { node, "OnResearchClick" });
    return node;
}

void ResearchDialogTemplates::Register()
{
    WorkerCircle::RegisterTemplate();
    FrameTemplates::RegisterPages(PAGES);
}

void ResearchDialogTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
