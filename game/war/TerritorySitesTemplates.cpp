/*
 * Builds three pages of the war screens in code, as trees of scene objects with their widgets,
 * colliders and tap handlers. Each builder makes its view component first, since buttons and
 * events need it as their target, then fills the component's fields with the widgets and passes it
 * to ReportLayout::Page last. A table pairs each content id with its builder, and both public
 * functions go through that table. Positions count from the parent's origin with y upwards, so
 * negative values lie below it.
 */
#include "game/war/TerritorySitesTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceStoreBanner.h"
#include "game/alliance/TapAreas.h"
#include "game/social/ReportLayout.h"
#include "game/war/AllianceResourceMultySiteWindow.h"
#include "game/war/AllianceTerritoryFlagBuyWindow.h"
#include "game/war/AllianceTerritoryResource.h"
#include "game/war/AllianceTerritoryResourceListItem.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <string>
#include <string_view>
#include <utility>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// The resource tab passes this height to ReportLayout::Page; the two windows pass WINDOW_HEIGHT.
constexpr int PAGE_HEIGHT = 556;
constexpr int ROW_WIDTH = 860;
constexpr float ROW_HEIGHT = 130;
constexpr int WINDOW_HEIGHT = 420;


// Makes a list centred across its parent: the left edge is at -860 / 2 = -430, so rows reach from
// -430 to 430. The top and height come from the caller; with 130 and 400 the list ends at -270.
std::shared_ptr<ZRListView> List(const Obj& parent, float top, float height)
{
    auto list = TemplateParts::ScrollList(parent, { -ROW_WIDTH / 2.0f, top, 0 }, ROW_WIDTH, ROW_HEIGHT, height);
    TapAreas::ListUnderItsRows(list);
    return list;
}

// Makes one site row under the shelf with its widgets wired, and returns the row component for use
// as a list's item template.
std::shared_ptr<AllianceTerritoryResourceListItem> SiteRow(const Obj& shelf)
{
    auto o = Child(shelf, std::string(AllianceTerritoryResourceListItem::TYPE_NAME));
    auto widget = o->AddComponent<engine::UIWidget>();
    // With the pivot at the top left corner, child offsets run right and down from it, so y = -65
    // is the middle of a row 130 high.
    widget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    widget->SetDimensions(ROW_WIDTH, static_cast<int>(ROW_HEIGHT));
    auto row = std::make_shared<AllianceTerritoryResourceListItem>();
    row->icoSite = Picture(o, "icoSite", { 70, -65, 0 }, 100);
    row->lblTitle = Label(o, "lblTitle", { 150, -25, 0 });
    // The figures and the description share the place 150, -65, so only one group should be active
    // at a time. The row starts with the figures shown and the description off.
    auto figures = Child(o, "infoGroup", { 150, -65, 0 });
    row->infoGroup = figures;
    Sprite(figures, "icoFunds", { 0, 0, 0 }, 36, 36)->SetSpriteName("common_gold");
    row->lblCost = Label(figures, "lblCost", { 30, 0, 0 });
    row->lblCount = Label(figures, "lblCount", { 250, 0, 0 });
    auto desc = Child(o, "descGroup", { 150, -65, 0 });
    row->descGroup = desc;
    row->lblDesc = Label(desc, "lblDesc");
    desc->SetActive(false);
    // The row is already the target of its buttons here, although it's attached to the object only
    // at the end. Handlers are given by name, so renaming OnClickInfo or OnClickButton means
    // changing these strings as well.
    auto info = Button(o, "btnInfo", { 560, -65, 0 }, row, "OnClickInfo");
    // Sets the tap area to 50 by 50 units around the info button, apart from the wider row beneath
    // it.
    info->ObjectPtr()->GetComponent<engine::BoxCollider>()->SetSize({ 50, 50, 0 });
    row->btnPlace = Button(o, "btnPlace", { 740, -65, 0 }, row, "OnClickButton");
    o->Attach(row);
    return row;
}

// Lays out the resource tab: tower title, coordinates and alliance banner on one line at y = 160,
// and the site list below them.
void BuildResource(const Obj& root)
{
    auto view = std::make_shared<AllianceTerritoryResource>();
    // Below the territory's tab bar, which runs along the page's top.
    auto head = Child(root, "tower", { 0, 160, 0 });
    view->lblTowerTitle = Label(head, "lblTowerTitle", { -420, 0, 0 });
    view->lblCoord = Label(head, "lblCoord", { -120, 0, 0 });
    // The button lies at the same position as the coordinate label and gets a box of 200 by 40, so
    // a tap on the coordinates themselves counts as the tap on btnGoto.
    Button(head, "btnGoto", { -120, 0, 0 }, view, "OnClickGoto")->ObjectPtr()->GetComponent<engine::BoxCollider>()->SetSize({ 200, 40, 0 });
    auto bannerObject = Child(root, "banner", { 200, 160, 0 });
    auto banner = std::make_shared<AllianceStoreBanner>();
    banner->lblTitle = Label(bannerObject, "lblTitle");
    banner->icoSign = Sprite(bannerObject, "icoSign", {}, 40, 40);
    banner->lblNumber = Label(bannerObject, "lblNumber");
    // The banner is a component of its own with its own labels; the view only keeps a reference to
    // it.
    bannerObject->Attach(banner);
    view->banner = banner;
    // Its fourth row shows its top above the page's bottom.
    view->listView = List(root, 130, 400);
    view->indicator = Child(root, "indicator");
    auto shelf = Child(root, "shelf");
    // The shelf is off, so the template row under it stays out of sight while the list can still
    // make its rows from it.
    shelf->SetActive(false);
    view->itemTemplate = SiteRow(shelf);
    ReportLayout::Page(root, view, PAGE_HEIGHT);
}

// Lays out the window for placing on several sites. Slider, number input, minus and plus all
// report to the same window component, which is where their values have to be kept in step.
void BuildSiteWindow(const Obj& root)
{
    auto window = std::make_shared<AllianceResourceMultySiteWindow>();
    window->icoSite = Picture(root, "icoSite", { -380, 120, 0 }, 100);
    window->lblDesc = Label(root, "lblDesc", { -300, 140, 0 });
    auto sliderObject = Child(root, "slider", { -200, -40, 0 });
    // A slider or input made by hand has no collider of its own, so each gets one here to receive
    // touches.
    sliderObject->AddComponent<engine::BoxCollider>()->SetSize({ 400, 40, 0 });
    auto slider = sliderObject->AddComponent<engine::UISlider>();
    // The foreground is the bar that the slider sizes to its value; its 400 units are the full
    // width.
    slider->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(sliderObject, "foreground", {}, 400, 20));
    engine::EventDelegate::Add(slider->OnChange, { window, "OnSliderChange" });
    window->slider = slider;
    auto inputObject = Child(root, "input", { 280, -40, 0 });
    inputObject->AddComponent<engine::BoxCollider>()->SetSize({ 120, 40, 0 });
    auto input = inputObject->AddComponent<engine::UIInput>();
    // The input shows what is typed through this label, so it must be set before the input is
    // used.
    input->Label = Label(inputObject, "label");
    engine::EventDelegate::Add(input->OnSubmit, { window, "OnInputSubmit" });
    window->input = input;
    Button(root, "btnMinus", { -260, -40, 0 }, window, "OnClickMinus");
    Button(root, "btnPlus", { 220, -40, 0 }, window, "OnClickPlus");
    auto place = Button(root, "btnPlace", { 0, -150, 0 }, window, "OnClickPlace");
    Sprite(place->ObjectPtr(), "icoFunds", { -50, 0, 0 }, 40, 40)->SetSpriteName("common_gold");
    // Icon and cost are children of the place button, so they move and hide together with it.
    window->lblCost = Label(place->ObjectPtr(), "lblCost", { 20, 0, 0 });
    ReportLayout::Page(root, window, WINDOW_HEIGHT);
}

// Lays out the flag purchase with two ways to pay side by side: points at x = -200 and gold at x =
// 200. Each button carries its icon and number, with a description 60 units above its centre.
void BuildFlagBuyWindow(const Obj& root)
{
    auto window = std::make_shared<AllianceTerritoryFlagBuyWindow>();
    window->lblDesc = Label(root, "lblDesc", { -400, 150, 0 });
    auto point = Button(root, "btnPoint", { -200, -100, 0 }, window, "OnClickPoint");
    // The window keeps the points button itself as well as its labels; of the gold button it keeps
    // only the labels and the icon.
    window->btnPoint = point;
    window->lblPointDesc = Label(point->ObjectPtr(), "lblPointDesc", { 0, 60, 0 });
    window->icoPoint = Sprite(point->ObjectPtr(), "icoPoint", {}, 40, 40);
    window->icoPoint.Get()->SetSpriteName("common_sliver");
    window->lblPointNumber = Label(point->ObjectPtr(), "lblPointNumber");
    auto gold = Button(root, "btnGold", { 200, -100, 0 }, window, "OnClickGold");
    window->lblGoldDesc = Label(gold->ObjectPtr(), "lblGoldDesc", { 0, 60, 0 });
    window->icoGold = Sprite(gold->ObjectPtr(), "icoGold", {}, 40, 40);
    window->icoGold.Get()->SetSpriteName("common_gold");
    window->lblGoldNumber = Label(gold->ObjectPtr(), "lblGoldNumber");
    ReportLayout::Page(root, window, WINDOW_HEIGHT);
}

// The single list of this group's pages. A new page needs a content id and a builder here, and
// then both Register and AddTo pick it up.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceTerritoryResource::CONTENT_ID, &BuildResource },
    { AllianceResourceMultySiteWindow::CONTENT_ID, &BuildSiteWindow },
    { AllianceTerritoryFlagBuyWindow::CONTENT_ID, &BuildFlagBuyWindow },
};


}

void TerritorySitesTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

// Adds the pages to the library the caller passes in, from the same table that Register uses, so
// the two can't differ in their pages.
void TerritorySitesTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
