/*
 * Builds the page about an alliance building: the building with its values and buttons on the
 * left, the member list on the right. BuildInfo makes the view first, because buttons bind to its
 * methods by name, then creates the object tree and stores the parts in the view's fields. Row and
 * TroopEntry make the templates for the list, which are kept out of sight. The view is attached
 * after its fields are filled, followed by the mediator registration.
 */
#include "game/war/TerritoryInfoTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/TapAreas.h"
#include "game/dragon/DragonReportItem.h"
#include "game/social/ReportLayout.h"
#include "game/war/AllianceTerritoryInfo.h"
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "game/war/AllianceTerritoryInfoListItem.h"
#include "game/war/AllianceWarTroopItem.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr int PAGE_HEIGHT = 556;
// The member list on the right half of the page.
constexpr int ROW_WIDTH = 480;
constexpr int LIST_HEIGHT = 460;
// Measured from the root's centre, the list covers x -10 to 470 and y 240 down to -220.
constexpr float LIST_LEFT = -10;
constexpr float LIST_TOP = 240;
constexpr int TROOP_ENTRY_WIDTH = 220;

// The entry's height and the grid's line step both come from the list item's TROOP_LINE_HEIGHT, so
// a change there keeps entries and lines in step.
std::shared_ptr<AllianceWarTroopItem> TroopEntry(const Obj& parent)
{
    auto o = Child(parent, "troopItem");
    auto box = o->AddComponent<engine::UIWidget>();
    box->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    box->SetDimensions(TROOP_ENTRY_WIDTH, AllianceTerritoryInfoListItem::TROOP_LINE_HEIGHT);
    auto entry = std::make_shared<AllianceWarTroopItem>();
    entry->icon = Picture(o, "icon", { 40, -44, 0 }, 70);
    entry->lblCount = Label(o, "lblCount", { 100, -30, 0 });
    entry->lblLevel = Label(o, "lblLevel", { 100, -60, 0 });
    o->Attach(entry);
    return entry;
}

// A background of the row, from its top down.
std::shared_ptr<engine::UISprite> Background(const Obj& row, const std::string& name, float inset, int height)
{
    // The inset counts at the top and on both sides: an inset of 10 gives a width of 460 starting
    // at y -10. Its fraction is dropped for the width only, so 7.5 gives 466 wide at y -7.5.
    auto s = Sprite(row, name, { ROW_WIDTH / 2.0f, -inset, 0 }, ROW_WIDTH - 2 * static_cast<int>(inset), height);
    // Measured from the top edge, so a background that is made taller grows downwards.
    s->SetRawPivot(engine::UIWidget::Pivot::Top);
    return s;
}

// Builds the template row. The item object is made early because the sizes below come from its own
// frameHeight and inbgHeight, and because the buttons call its methods.
std::shared_ptr<AllianceTerritoryInfoListItem> Row(const Obj& shelf)
{
    auto o = Child(shelf, "memberItem");
    auto row = std::make_shared<AllianceTerritoryInfoListItem>();
    auto size = o->AddComponent<engine::UIWidget>();
    size->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    size->SetDimensions(ROW_WIDTH, row->frameHeight);
    size->SetDepth(TapAreas::ROW);
    // The tap area takes the same width and height as the widget above; if the row changes its
    // height, the two have to change together.
    TapAreas::TopLeftCollider(o, ROW_WIDTH, static_cast<float>(row->frameHeight));
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { row, "OnTapJoin" });
    row->bg = Background(o, "bg", 0, row->frameHeight);
    row->frame = Background(o, "frame", 0, row->frameHeight);
    // Half the difference in height centres the inner background: a frame of 140 with an inner
    // height of 120 would give an inset of 10. The cast comes before the division, so an odd
    // difference keeps its half.
    row->inbg = Background(o, "inbg", static_cast<float>(row->frameHeight - row->inbgHeight) / 2, row->inbgHeight);

    auto joined = Child(o, "joinedObject");
    row->joinedObject = joined;
    row->joinedIco = Picture(joined, "joinedIco", { 60, -70, 0 }, 90);
    row->joinedName = Label(joined, "joinedName", { 120, -30, 0 });
    row->joinedTroops = Label(joined, "joinedTroops", { 120, -65, 0 });
    row->joinedRallied = Label(joined, "joinedRallied", { 120, -100, 0 });
    // Placed from the right edge, here at x 450, so it follows a change of ROW_WIDTH, as do the
    // speed-up button and the dragon.
    row->joinedExtendStatus = Sprite(joined, "joinedExtendStatus", { ROW_WIDTH - 30.0f, -30, 0 }, 30, 30)->ObjectPtr();
    auto speed = Button(joined, "btnSpeed", { ROW_WIDTH - 90.0f, -110, 0 }, row, "OnClickAddSpeed");
    row->lblSpeedUp = Label(speed->ObjectPtr(), "lblSpeedUp");
    // Starts at the foot of the row's initial height, so troops appear below the member's own
    // lines. Two entries of 220 from x 10 end at 450, inside the row's 480.
    auto grid = Child(joined, "joinedGrid", { 10, -static_cast<float>(row->frameHeight), 0 })->AddComponent<engine::UIGrid>();
    grid->MaxPerLine = 2;
    grid->CellWidth = TROOP_ENTRY_WIDTH;
    grid->CellHeight = AllianceTerritoryInfoListItem::TROOP_LINE_HEIGHT;
    row->joinedGrid = grid;
    row->joinedTroopItem = TroopEntry(joined);
    // The pointer TroopEntry returned is already gone; the entry lives on because it was attached
    // to its object. The template is switched off itself here, not through a shelf.
    row->joinedTroopItem.Get()->Object()->SetActive(false);
    auto dragonObject = Child(joined, "dragon", { ROW_WIDTH - 150.0f, -40, 0 });
    auto dragon = std::make_shared<DragonReportItem>();
    dragon->icon = Picture(dragonObject, "icon", {}, 50);
    dragon->level = Label(dragonObject, "level", { 0, -35, 0 });
    dragonObject->Attach(dragon);
    // Starts hidden, like the unlocked and locked views below; of the row's three state views only
    // joinedObject starts active.
    dragonObject->SetActive(false);
    row->dragon = dragon;

    auto unlocked = Child(o, "unlockedObject");
    row->lblJoin = Label(unlocked, "lblJoin", { ROW_WIDTH / 2.0f, -row->frameHeight / 2.0f, 0 });
    unlocked->SetActive(false);
    row->unlockedObject = unlocked;
    auto locked = Child(o, "lockedObject");
    row->lockedText = Label(locked, "lockedText", { ROW_WIDTH / 2.0f, -row->frameHeight / 2.0f, 0 });
    locked->SetActive(false);
    row->lockedObject = locked;
    o->Attach(row);
    return row;
}

// Place, width and visible height are fixed by the constants above; the caller chooses just the
// row height.
std::shared_ptr<ZRListView> List(const Obj& parent, float rowHeight)
{
    auto list = TemplateParts::ScrollList(parent, { LIST_LEFT, LIST_TOP, 0 }, ROW_WIDTH, rowHeight, LIST_HEIGHT);
    // The list and its rows overlap, so their tap areas need an order in which the rows come
    // before the list.
    TapAreas::ListUnderItsRows(list);
    return list;
}

// A button with its caption.
std::shared_ptr<engine::UIButton> Captioned(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& view,
    const std::string& method, engine::Weak<engine::UILabel>* caption)
{
    auto button = Button(parent, name, at, view, method);
    // Cuts the first three characters, so "btnInfo" gets the label "lblInfo". The name must have
    // at least three characters, as substr throws when the start lies past the end.
    auto label = Label(button->ObjectPtr(), "lbl" + name.substr(3));
    // Null means the caller does not want the label; it is created all the same.
    if (caption)
        *caption = label;
    return button;
}

void BuildInfo(const Obj& root)
{
    auto view = std::make_shared<AllianceTerritoryInfo>();
    // The building on the left half.
    auto left = Child(root, "building", { -250, 0, 0 });
    view->lblBannerDesc = Label(left, "lblBannerDesc", { 0, 240, 0 });
    view->lblBuildingStatus = Label(left, "lblBuildingStatus", { 0, 200, 0 });
    view->imgBuilding = Picture(left, "imgBuilding", { 0, 90, 0 }, 180);
    view->towerSickle = Picture(left, "towerSickle", { 60, 150, 0 }, 40);
    // The view holds the parent object, so the flag sprite is shown or hidden with it.
    auto flags = Child(left, "flags", { 0, 150, 0 });
    Sprite(flags, "flag", {}, 30, 40);
    view->flags = flags;
    auto prop1 = Child(left, "prop1", { -200, -30, 0 });
    view->lblBuildingDesc = Label(prop1, "lblBuildingDesc");
    view->lblBuildingValue = Label(prop1, "lblBuildingValue");
    view->btnFillDefenseValue = Button(prop1, "btnFillDefenseValue", { 380, 0, 0 }, view, "OnClickFillDefenseValue");
    // Sets a tap area of 50 x 50 for this button; it relies on Button having put a BoxCollider on
    // the object.
    view->btnFillDefenseValue.Get()->ObjectPtr()->GetComponent<engine::BoxCollider>()->SetSize({ 50, 50, 0 });
    // The three property lines stand 40 apart, at y -30, -70 and -110; prop3 is the middle one,
    // despite its number.
    auto troopLine = Child(left, "prop3", { -200, -70, 0 });
    view->lblTroopDesc = Label(troopLine, "lblTroopDesc");
    view->lblTroopValue = Label(troopLine, "lblTroopValue");
    auto prop2 = Child(left, "prop2", { -200, -110, 0 });
    view->lblStatusTime = Label(prop2, "lblStatusTime");
    view->prop2 = prop2;
    auto group = Child(left, "btnGroup", { 0, -200, 0 });
    view->btnGroup = group;
    view->btnInfo = Captioned(group, "btnInfo", { -100, 0, 0 }, view, "OnClickInfo", &view->lblInfo);
    view->btnInvoke = Captioned(group, "btnInvoke", { 100, 0, 0 }, view, "OnClickInvoke", &view->lblInvoke);
    // Lies in the middle of the group, between the other two at x -100 and 100.
    view->btnAllianceInfo = Captioned(group, "btnAllianceInfo", { 0, 0, 0 }, view, "OnClickAllianceInfo", &view->lblAllianceInfo);

    // The members on the right half.
    view->listView = List(root, static_cast<float>(AllianceTerritoryInfoListItem::FRAME_HEIGHT));
    // The row template stays active under a shelf that is switched off, so it is not drawn itself.
    auto shelf = Child(root, "shelf");
    view->itemTemplate = Row(shelf);
    shelf->SetActive(false);
    // Centred across the list: -10 + 480 / 2 = 230.
    auto empty = Child(root, "empty", { LIST_LEFT + ROW_WIDTH / 2.0f, 0, 0 });
    view->lblRightDesc = Label(empty, "lblRightDesc");
    empty->SetActive(false);
    view->empty = empty;
    view->buffs = AllianceTerritoryInfoBuffs::Build(root);

    root->AddComponent<ReportLayout>()->height = PAGE_HEIGHT;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// The one table behind both Register and AddTo, so the two offer the same pages.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceTerritoryInfo::CONTENT_ID, &BuildInfo },
};

}

void TerritoryInfoTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void TerritoryInfoTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
