/*
 * Builds the object trees of two explanation pages in code and wires the created widgets into
 * their views. Both builders fill the view's fields first, then attach it to the root and add the
 * mediator registration. PAGES pairs content IDs with builders and feeds both Register and AddTo,
 * so the two work from the same list.
 */
#include "game/quest/FTEAlertTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemTemplateParts.h"
#include "game/march/AttackMonsterItem.h"
#include "game/quest/FTEMapAlert.h"
#include "game/quest/FTEMonsterResAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr float CELL = 110;

void MapAlertPage(const Obj& root)
{
    auto view = std::make_shared<FTEMapAlert>();
    view->image = Picture(root, "image", { 0, 150, 0 }, 300);
    view->titleLabel = Label(root, "titleLabel", { 0, -20, 0 });
    auto area = Child(root, "scrollView", { -250, -50, 0 });
    auto panel = area->AddComponent<engine::UIPanel>();
    // The region is centre x, centre y, width, height. These values span x 0 to 500 and y -200 to
    // 0, so the area's origin is the top left corner of the window.
    panel->SetBaseClipRegion({ 250, -100, 500, 200 });
    view->panel = panel;
    view->scrollView = area->AddComponent<engine::UIScrollView>();
    auto desc = Label(area, "descLabel");
    desc->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    // Fixed at 480 inside the 500 wide window; the height grows with the text, and
    // FTEMapAlert::SetData reads it to size the scroll bounds.
    desc->SetWidth(480);
    view->descLabel = desc;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void MonsterResPage(const Obj& root)
{
    auto view = std::make_shared<FTEMonsterResAlert>();
    auto desc = Label(root, "lblDesc", { 0, 80, 0 });
    desc->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    desc->SetWidth(600);
    view->lblDesc = desc;
    // Five cells of 110 are 550 wide, so the list starts at x -275 to centre a full row on the
    // page.
    auto list = ItemTemplateParts::List(root, "listView", { -(CELL * 5) / 2, 0, 0 }, true);
    list->cellWidth = CELL;
    list->cellHeight = CELL;
    list->ObjectPtr()->AddComponent<engine::BoxCollider>()->SetSize({ CELL * 5, CELL, 1 });
    view->listView = list;
    // The template carries the same name that FTEMonsterResAlert::GetItems uses to ask for a
    // recycled cell; the two must stay equal.
    auto o = Child(ItemTemplateParts::Shelf(root), std::string(AttackMonsterItem::TYPE_NAME));
    o->AddComponent<engine::BoxCollider>()->SetSize({ CELL, CELL, 0 });
    auto cell = std::make_shared<AttackMonsterItem>();
    cell->imgQuality = Picture(o, "imgQuality", { CELL / 2, -CELL / 2, 0 }, 100);
    cell->_ico = Picture(o, std::string(AttackMonsterItem::ICO_CHILD), { CELL / 2, -CELL / 2, 0 }, 90);
    cell->_sprite = Sprite(o, "sprite", { CELL / 2, -CELL / 2, 0 }, 90, 90);
    cell->lblCount = Label(o, "lblCount", { CELL / 2, -CELL + 10, 0 });
    cell->lblNumber = Label(o, "lblNumber", { CELL - 10, -CELL + 10, 0 });
    cell->border = Child(o, "border");
    o->Attach(cell);
    ItemTemplateParts::ClickOn(o, cell, "ShowTooltip");
    view->itemTemplate = cell;
    // The view's Awake reads listView, so the field has to be filled by then.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

constexpr FrameTemplates::Page PAGES[] {
    { ContentID::FTE_MAP_ALERT, &MapAlertPage },
    { ContentID::FTE_MONSTER_RES_ALERT, &MonsterResPage },
};

}

void FTEAlertTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void FTEAlertTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
