/*
 * Builds the choose-item dialog as a tree of objects in code. Build creates the view, its title,
 * list and confirm button, and calls BuildRow for the hidden row that the list copies. Taps are
 * wired by method name to the row or the view. The page table links Build to its content id, and
 * both public functions pass on that same table.
 */
#include "game/items/ChooseItemTemplate.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/items/ChooseItem.h"
#include "game/items/ChooseItemView.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"

namespace {
using TemplateParts::Child;
using TemplateParts::Sprite;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;

// Row width and height feed the list's cells, the row backgrounds and the tap area alike, so
// changing them here keeps the three in step.
constexpr float ROW_WIDTH = 460;
constexpr float ROW_HEIGHT = 80;

// Something to tap, calling method on target.
std::shared_ptr<engine::UIButton> Tap(const Obj& o, int width, int height, const std::shared_ptr<engine::Component>& target, const std::string& method,
    engine::Vector3 centre = {})
{
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ static_cast<float>(width), static_cast<float>(height), 0 });
    box->SetCenter(centre);
    auto button = o->AddComponent<engine::UIButton>();
    // The method is given by name, so the target's method table must list it: "OnClickSelect" in
    // ChooseItem, "OnConfirm" in ChooseItemView.
    engine::EventDelegate::Add(button->OnClick, { target, method });
    return button;
}

// The row the list copies: it waits hidden in the page.
std::shared_ptr<ChooseItem> BuildRow(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    auto row = std::make_shared<ChooseItem>();
    // The list places a row by its top-left corner.
    const engine::Vector3 middle { ROW_WIDTH / 2, -ROW_HEIGHT / 2, 0 };
    // The middle is 230, -40, so a background of 460 by 80 reaches from the row's origin to 460
    // across and 80 down.
    row->odd = Sprite(o, "odd", middle, static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT));
    row->even = Sprite(o, "even", middle, static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT));
    // The frame is 64 wide and the icon 56 on the same centre, which leaves a border of 4 on each
    // side.
    row->icon_quality = Picture(o, "icon_quality", { 35, -35, 0 }, 64);
    row->icon = Picture(o, "icon", { 35, -35, 0 }, 56);
    row->res = Sprite(o, "res", { 35, -35, 0 }, 56, 56);
    // The row places its labels and sets their widths; the text shrinks to fit.
    row->lblName = Label(o, "lblName", { 140, -35, 0 });
    row->lblName.Get()->SetOverflow(engine::UILabel::Overflow::ShrinkContent);
    row->lblNum = Label(o, "lblNum", { 70, -35, 0 });
    row->lblNum.Get()->SetOverflow(engine::UILabel::Overflow::ShrinkContent);
    auto marker = Sprite(o, "selected", { 420, -35, 0 }, 40, 40);
    // The row keeps the marker's scene object, not its sprite, because ShowSelected switches the
    // whole object on and off.
    row->selected = marker->ObjectPtr();
    o->Attach(row);
    // The tap area is moved to the middle as well; centred on the origin it would cover just a
    // quarter of the row.
    Tap(o, static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT), row, "OnClickSelect", middle);
    o->SetActive(false);
    return row;
}

void Build(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 520;
    auto view = std::make_shared<ChooseItemView>();
    view->spTitleBG = Sprite(root, "spTitleBG", { 0, 220, 0 }, 300, 60);
    view->lblTitle = Label(root, "lblTitle", { 0, 220, 0 });
    // Half of the row width to the left, so rows of 460 run from -230 to 230 and sit centred on
    // the page.
    auto listObject = Child(root, "listView", { -230, 170, 0 });
    auto list = listObject->AddComponent<ZRListView>();
    list->cellWidth = ROW_WIDTH;
    list->cellHeight = ROW_HEIGHT;
    view->listView = list;
    view->itemTemplate = BuildRow(root);
    auto confirm = Child(root, "btnConfirm", { 0, -210, 0 });
    confirm->AddComponent<engine::UISprite>()->SetDimensions(160, 60);
    view->btnConfirm = Tap(confirm, 160, 60, view, "OnConfirm");
    view->lblConfirm = Label(confirm, "lblConfirm");
    // The view's Awake uses listView, so the view is attached after its members are filled.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// A page added to this table reaches both Register and AddTo.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::CHOOSE_ITEM_CONTENT, &Build },
};

}

void ChooseItemTemplate::Register() { FrameTemplates::RegisterPages(PAGES); }

void ChooseItemTemplate::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
