/*
 * Builds the gathering and reside pages in code as trees of scene objects and wires the views'
 * fields to the widgets made for them. One table pairs the content ids with their builder
 * functions, and both Register and AddTo hand that table to FrameTemplates. A builder creates the
 * view, fills its fields, adds the shared troop panel and ends with Finish, which puts the view on
 * the root. Positions are relative to the parent object, with y falling downwards.
 */
#include "game/march/MapInfoTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIProgressBar.h"
#include "game/march/MapGatherInfo.h"
#include "game/march/MapInfoItem.h"
#include "game/march/MapListTemplate.h"
#include "game/march/MapResideInfo.h"
#include "game/march/MapTroopInfoContent.h"
#include "game/march/PlayerInfoItem.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Sprite;

// The bar is an object of its own with its foreground sprite as a child, 400 by 24. Foreground
// takes that sprite as a plain UIWidget, hence the cast.
std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, 400, 24));
    return bar;
}

// Comes last in a page builder. The view is attached before the registering component is added, so
// the root already carries its view when that component arrives.
void Finish(const Obj& root, const std::shared_ptr<engine::Component>& view)
{
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void GatherPage(const Obj& root)
{
    auto view = std::make_shared<MapGatherInfo>();
    view->lblLoadTitle = Label(root, "lblLoadTitle", { -400, 200, 0 });
    view->icoRes = Sprite(root, "icoRes", { -220, 200, 0 });
    view->lblLoad = Label(root, "lblLoad", { -180, 200, 0 });
    view->lblSpeedTitle = Label(root, "lblSpeedTitle", { -400, 160, 0 });
    view->lblSpeed = Label(root, "lblSpeed", { -180, 160, 0 });
    view->lblBuff = Label(root, "lblBuff", { 0, 160, 0 });
    view->lblProgressTitle = Label(root, "lblProgressTitle", { -400, 120, 0 });
    view->lblProgress = Label(root, "lblProgress", { -180, 120, 0 });
    view->lblTime = Label(root, "lblTime", { 200, 80, 0 });
    view->progressBar = Bar(root, "progressBar", { -400, 80, 0 });
    view->troopInfo = MapInfoTemplates::TroopPanel(root, { 0, 20, 0 });
    // The button reaches the view's method through the name "OnHelp", so the string and the method
    // name must change together.
    auto help = TemplateParts::Button(root, "btnHelp", { 400, 200, 0 }, view, "OnHelp");
    view->btnHelp = help;
    auto panel = TemplateParts::HelpPanel(root);
    panel->Object()->SetLocalPosition({ 250, -165, 0 });
    view->helpContent = panel;
    Finish(root, view);
}

// The players in a row on top, the troop panel under them.
std::shared_ptr<PlayerInfoItem> PlayerRow(const Obj& parent)
{
    auto o = Child(parent, "playerTemplate");
    MapListTemplate::RowCollider(*o, 90, 90);
    auto row = std::make_shared<PlayerInfoItem>();
    // A tap on the row is bound by name as well, to OnClickItem. The button sits on the same
    // object as the row's collider.
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { row, "OnClickItem" });
    row->avatar = TemplateParts::Picture(o, "avatar", { 45, -45, 0 }, 80);
    row->border = Sprite(o, "border", { 45, -45, 0 }, 90, 90);
    row->lblNumber = Label(o, "lblNumber", { 45, -80, 0 });
    o->Attach(row);
    o->SetActive(false);
    return row;
}

void ResidePage(const Obj& root)
{
    auto view = std::make_shared<MapResideInfo>();
    auto group = Child(root, "playersGroup", { 32, -38, 0 });
    view->playersGroup = group;
    // The list's top left lies at (-368, 182) on the page, the group's offset plus its own. The
    // view is 800 wide with cells of 100, so eight players fit before it has to scroll.
    view->listView = MapListTemplate::Build(group, "listView", { -400, 220, 0 }, ZRListView::Movement::Horizontal, 100, 100, 800, 100);
    view->itemTemplate = PlayerRow(root);
    view->troopInfo = MapInfoTemplates::TroopPanel(root, { 0, 80, 0 });
    Finish(root, view);
}

// A page added here reaches both Register and AddTo.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::MAP_GATHER_INFO, &GatherPage },
    { ContentID::MAP_RESIZE_INFO, &ResidePage },
};

}

// The list starts 70 below the panel's origin and is 200 high. With the gathering page's panel at
// y 20 it spans -50 to -250 on the page; with the reside page's at 80 it spans 10 to -190. Moving
// a panel moves its list along.
std::shared_ptr<MapTroopInfoContent> MapInfoTemplates::TroopPanel(const Obj& parent, engine::Vector3 at)
{
    auto o = Child(parent, "troopInfo", at);
    auto panel = std::make_shared<MapTroopInfoContent>();
    panel->titleBg = Sprite(o, "titleBg", { 0, 0, 0 }, 200, 40);
    panel->lblTitle = Label(o, "lblTitle", { 0, 0, 0 });
    panel->lblDesc = Label(o, "lblDesc", { 0, -40, 0 });
    // Down to the window's foot under the lowest panel, the gathering's.
    panel->listView = MapListTemplate::Build(o, "listView", { -400, -70, 0 }, ZRListView::Movement::Vertical, 800, 90, 800, 200);
    panel->itemTemplate = TroopRow(o, "itemTemplate");
    o->Attach(panel);
    return panel;
}

std::shared_ptr<MapInfoItem> MapInfoTemplates::TroopRow(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto row = std::make_shared<MapInfoItem>();
    row->icon = TemplateParts::Picture(o, "icon", { 40, -40, 0 }, 70);
    row->lblName = Label(o, "lblName", { 90, -20, 0 });
    row->lblLevel = Label(o, "lblLevel", { 90, -50, 0 });
    // Shares its place with lblLevel; MapInfoItem::SetData turns one of the two on and the other
    // off.
    row->lblDragonLevel = Label(o, "lblDragonLevel", { 90, -50, 0 });
    // The count label hangs under this group, so switching the group off for a dragon row hides
    // the count with it.
    auto num = Child(o, "numGroup", { 300, -40, 0 });
    row->numGroup = num;
    row->lblNum = Label(num, "lblNum");
    o->Attach(row);
    // The template itself stays inactive so that it does not show beside the rows of the list.
    o->SetActive(false);
    return row;
}

// A bare list without the scroll view and clipping that MapListTemplate::Build adds. Its cells are
// 800 by 90 like those of TroopPanel, so that rows from TroopRow fit both.
std::shared_ptr<ZRListView> MapInfoTemplates::TroopList(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto list = Child(parent, name, at)->AddComponent<ZRListView>();
    list->movement = ZRListView::Movement::Vertical;
    list->cellWidth = 800;
    list->cellHeight = 90;
    return list;
}

void MapInfoTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void MapInfoTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
