/*
 * Builds two pages of the building information window in code: one with picture, texts, effect
 * panel, progress bar and buttons, the other with a scrolling table under a fixed header row. Each
 * page function creates its view, hangs the widgets below the given root and stores them in the
 * view's fields, then attaches the view before it adds the mediator registration. The job bar and
 * the table row are templates that wait hidden in their pages. One table of pages serves both the
 * registration and the prefab library.
 */
#include "game/city/BuildInfoTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildInfo.h"
#include "game/city/BuildInfoDetails.h"
#include "game/city/BuildInfoDetailsItem.h"
#include "game/city/BuildInfoEffect.h"
#include "game/city/BuildInfoEffectTemplate.h"
#include "game/city/WorkerBarTemplate.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <string>
#include <string_view>

namespace {

using TemplateParts::Child;
using TemplateParts::Label;
using Obj = std::shared_ptr<engine::SceneObject>;

// Rows, clip region, hit area and list cells all take their size from these two, so they stay in
// step when one changes. Half the width, 480, also centres the table on the page.
constexpr float TABLE_WIDTH = 960;
constexpr float TABLE_HEIGHT = 400;

std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at, int width)
{
    auto o = Child(parent, name, at);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    auto fore = Child(o, "foreground")->AddComponent<engine::UISprite>();
    fore->SetDimensions(width, 24);
    // The bar holds its foreground as a plain widget, hence the cast up from the sprite.
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(fore);
    return bar;
}

// The job bar the page copies for a running job: it waits hidden in the page.
std::shared_ptr<WorkerSpeedAndCancelBar> BuildWorkerBar(const Obj& parent)
{
    auto bar = WorkerBarTemplate::Build(parent);
    bar->ObjectPtr()->SetName("workerBarTemplate");
    bar->ObjectPtr()->SetActive(false);
    return bar;
}

void BuildInfoPage(const Obj& root)
{
    root->AddComponent<ReportLayout>();
    // Created before the widgets because the buttons below bind to it, and attached only when its
    // fields are filled.
    auto view = std::make_shared<BuildInfo>();
    // Laid out around the window's centre; the view places the walls' picture in it.
    auto body = Child(root, "body");
    view->ico = TemplateParts::Picture(body, "ico", { -300, 60, 0 }, 300);
    view->lblDesc = Label(body, "lblDesc", { 150, 220, 0 });
    view->effect = BuildInfoEffectTemplate::Build(body, "effect", { 20, 160, 0 });
    view->lblTipsName = Label(body, "lblTipsName", { -450, -160, 0 });
    view->lblTips = Label(body, "lblTips", { -300, -160, 0 });
    auto workers = Child(body, "workerContent", { 20, -170, 0 });
    view->workerContent = workers;
    view->workerBarTemplate = BuildWorkerBar(root);
    view->slider = Bar(body, "slider", { -450, -230, 0 }, 300);
    // Half the bar's width of 300 to the right of the slider's own x: -450 + 150 = -300.
    view->lblLevel = Label(body, "lblLevel", { -300, -230, 0 });
    // The handler is given by name, so the spelling here has to match the name the view offers.
    auto destroy = TemplateParts::Button(body, "btnDestory", { 380, -230, 0 }, view, "OnDestoryBuild");
    view->btnDestory = destroy;
    view->lblDestory = Label(destroy->ObjectPtr(), "lblDestory");
    view->labelbusy = Label(body, "labelbusy", { 380, -185, 0 });
    TemplateParts::Button(body, "btnInfo", { 200, -230, 0 }, view, "OnInfo");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// A table row: its background, the hidden cell label it copies and its collider.
std::shared_ptr<BuildInfoDetailsItem> BuildRow(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ TABLE_WIDTH, static_cast<float>(BuildInfoDetailsItem::ROW_HEIGHT), 0 });
    // The row's origin is its top left corner and y runs downwards, so the centre lies at x 480
    // and half a row height below zero. The background below is placed at the same point.
    box->SetCenter({ TABLE_WIDTH / 2, -static_cast<float>(BuildInfoDetailsItem::ROW_HEIGHT) / 2, 0 });
    auto row = std::make_shared<BuildInfoDetailsItem>();
    auto bg = Child(o, "bg", { TABLE_WIDTH / 2, -static_cast<float>(BuildInfoDetailsItem::ROW_HEIGHT) / 2, 0 })->AddComponent<engine::UISprite>();
    bg->SetDimensions(static_cast<int>(TABLE_WIDTH), BuildInfoDetailsItem::ROW_HEIGHT);
    row->bg = bg;
    // The left pivot at half the row's height makes the cell's x its left edge, so a copy can be
    // placed by the start of its column.
    auto cell = Label(o, "label", { 0, -static_cast<float>(BuildInfoDetailsItem::ROW_HEIGHT) / 2, 0 });
    cell->SetPivot(engine::UIWidget::Pivot::Left);
    cell->SetWidth(200);
    cell->SetHeight(30);
    cell->Object()->SetActive(false);
    row->cellTemplate = cell;
    row->collider = box;
    o->Attach(row);
    return row;
}

void BuildInfoDetailsPage(const Obj& root)
{
    root->AddComponent<ReportLayout>();
    auto view = std::make_shared<BuildInfoDetails>();
    view->header = BuildRow(root, "header");
    // The row extends to the right from its origin, so starting at -480 makes it span -480 to 480
    // around the page's centre.
    view->header.Get()->ObjectPtr()->SetLocalPosition({ -TABLE_WIDTH / 2, 250, 0 });
    auto listObject = Child(root, "listView", { -TABLE_WIDTH / 2, 200, 0 });
    auto scroll = Child(listObject, "scrollView");
    auto panel = scroll->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // Centre first, then size: centre (480, -200) and size 960 by 400 cover the area from the
    // list's origin to (960, -400). With the list at y 200, that is 200 down to -200 on the page.
    panel->SetBaseClipRegion({ TABLE_WIDTH / 2, -TABLE_HEIGHT / 2, TABLE_WIDTH, TABLE_HEIGHT });
    scroll->AddComponent<engine::UIScrollView>();
    // Its own area sets its depth in the hit test: above the window's background, under
    // its rows.
    TemplateParts::Area(listObject, static_cast<int>(TABLE_WIDTH), static_cast<int>(TABLE_HEIGHT));
    auto list = listObject->AddComponent<ZRListView>();
    list->cellWidth = TABLE_WIDTH;
    // The same height as the row's collider and background, so neighbouring rows meet without a
    // gap or an overlap.
    list->cellHeight = BuildInfoDetailsItem::ROW_HEIGHT;
    view->listView = list;
    // Built by the same function as the header, so the columns of both start from the same left
    // edge. Only this one is hidden.
    auto row = BuildRow(root, std::string(BuildInfoDetailsItem::TYPE_NAME));
    row->ObjectPtr()->SetActive(false);
    view->itemTemplate = row;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// A page added here reaches both Register and AddTo; the functions themselves need no change.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::BUILDING_INFO, &BuildInfoPage },
    { ContentID::BUILDING_INFO_DETAILS, &BuildInfoDetailsPage },
};


}

void BuildInfoTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void BuildInfoTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
