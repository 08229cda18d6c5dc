/*
 * Builds the object trees of the equipment and gem dialogs in code and lists them by content id.
 * Each builder makes its view first, because the buttons need it as their target, then hangs
 * labels, pictures and lists under the root while storing them in the view's fields, and ends with
 * Page and CentreOnWindow. Row and cell templates go on a shelf apart from the lists and grids
 * that use them. Click handlers are given as strings, so a method's name here has to match the one
 * its class registers.
 */
#include "game/equip/EquipGemTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipDetailItem.h"
#include "game/equip/EquipDisassembleView.h"
#include "game/equip/EquipInlayDetail.h"
#include "game/equip/EquipTypeItem.h"
#include "game/equip/EquipmentDetailView.h"
#include "game/equip/EquipSelectView.h"
#include "game/equip/GemHelpListView.h"
#include "game/equip/GemSelectView.h"
#include "game/equip/PlayerEquipListView.h"
#include "engine/tween/TweenColor.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/items/ItemTemplateParts.h"
#include "game/march/MapListTemplate.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// The height passed to Page by the builders here, except the dismantling one, which passes 300.
constexpr float CONTENT_HEIGHT = 556;
constexpr int ICON = 100;
// Also the most rewards the dismantling dialog can show: its setData walks the cells, so a fifth
// reward would have no place.
constexpr size_t DECOMPOSE_CELLS = 4;
constexpr size_t HOLE_ROWS = 4;
constexpr float GEM_CELL = 100;
constexpr int GEM_COLUMNS = 5;
// The gap the grid rows leave between their cells.
constexpr float GRID_GAP = 8;
constexpr int GEM_LINES = 6;
constexpr float GEM_LINE = 34;

// A grid list whose top left stands at at, seen through a view of its columns of cells.
std::shared_ptr<ZRListView> GridList(const Obj& root, engine::Vector3 at, int columns, float cell, float height)
{
    // Each column counts with its gap, the last one too: five gem cells take 5 * (100 + 8) = 540,
    // four piece cells 4 * (125 + 8) = 532. The same sum without the column count is the step from
    // row to row.
    const float width = static_cast<float>(columns) * (cell + GRID_GAP);
    return MapListTemplate::Build(root, "listView", at, ZRListView::Movement::Vertical, width, cell + GRID_GAP, width, height);
}

// Puts the timer component on the label's own object, so moving or hiding that object affects both
// the text and its timer.
std::shared_ptr<SpecialEquipTimer> Timer(const Obj& parent, engine::Vector3 at)
{
    auto label = Label(parent, "lblSpecialEquipTime", at);
    auto timer = label->Object()->AddComponent<SpecialEquipTimer>();
    timer->lblSpecialEquipTime = label;
    return timer;
}

// Lays out the dismantling dialog with a fixed set of reward cells. The view's cell list is not
// filled here: Awake collects the cells from under the grid, so they have to be children of the
// grid's object.
void BuildDisassemble(const Obj& root)
{
    auto view = std::make_shared<EquipDisassembleView>();
    view->lblRewardsTitle = Label(root, "lblRewardsTitle", { 0, 80, 0 });
    auto gridObject = Child(root, "grid", { -150, 0, 0 });
    auto grid = gridObject->AddComponent<engine::UIGrid>();
    // Pictures of 80 in steps of 100 leave 20 between them. From -150, four cells stand at -150,
    // -50, 50 and 150, so a full row is centred while a shorter one keeps to the left.
    grid->CellWidth = 100;
    grid->CellHeight = 100;
    view->grid = grid;
    for (size_t i = 0; i < DECOMPOSE_CELLS; ++i) {
        auto o = Child(gridObject, std::to_string(i));
        auto cell = std::make_shared<RewardListItem>();
        cell->ico_item = Picture(o, "ico", {}, 80);
        cell->qualityTexture = Picture(o, "quality", {}, 80);
        cell->lblNumber = Label(o, "number", { 0, -50, 0 });
        o->Attach(cell);
    }
    // OnEquipBreak is the name the view's method table registers; changing one of the two alone
    // breaks the click.
    auto confirm = Button(root, "btnConfirm", { 0, -100, 0 }, view, "OnEquipBreak");
    view->btnConfirm = confirm;
    view->lblConfirm = Label(confirm->ObjectPtr(), "lblConfirm");
    ReportLayout::Page(root, view, 300);
    TemplateParts::CentreOnWindow(root);
}

// Builds the piece's detail dialog: icon and name on the left, bonus rows on the right and three
// separate button groups below. Each group has a parent object of its own kept in the view, so a
// whole group can be switched with one call.
void BuildDetail(const Obj& root)
{
    auto view = std::make_shared<EquipmentDetailView>();
    view->lblTitle = Label(root, "lblTitle", { 0, 250, 0 });
    auto iconGroup = Child(root, "iconGroup", { -300, 150, 0 });
    view->iconFrame = Picture(iconGroup, "frame", {}, ICON);
    // The icon is 8 smaller than its frame, 92 against 100, which leaves 4 of the frame visible on
    // each side.
    view->icon = Picture(iconGroup, "icon", {}, ICON - 8);
    view->lblGemLevel = Label(iconGroup, "lblGemLevel", { 30, -30, 0 });
    view->lblName = Label(root, "lblName", { -200, 180, 0 });
    view->specialTimer = Timer(root, { -200, 150, 0 });
    auto ani = Child(root, "equipAni", { -300, 150, 0 });
    ani->SetActive(false);
    view->equipAni = ani;
    auto gridObject = Child(root, "buffGrid", { 100, 150, 0 });
    auto grid = gridObject->AddComponent<engine::UIGrid>();
    grid->Arrange = engine::UIGrid::Arrangement::Vertical;
    grid->CellWidth = 500;
    grid->CellHeight = 36;
    view->buffGrid = grid;
    // The bonus row is a template to copy, so it stands on the shelf; placed under buffGrid it
    // would take up a cell itself.
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(EquipDetailItem::TYPE_NAME));
    auto row = std::make_shared<EquipDetailItem>();
    // Both backgrounds share one place and size because SetData shows just one of them. At 34 high
    // in a grid step of 36, they leave 2 between rows.
    row->odd = Sprite(rowObject, "odd", {}, 500, 34)->ObjectPtr();
    row->even = Sprite(rowObject, "even", {}, 500, 34)->ObjectPtr();
    row->bonusTitle = Label(rowObject, "bonusTitle", { -230, 0, 0 });
    row->bonus = Label(rowObject, "bonus", { 200, 0, 0 });
    rowObject->Attach(row);
    view->buffItem = row;

    auto equip = Child(root, "equip", { -300, -230, 0 });
    view->equip = equip;
    // Positions in the group are relative to its parent at -300, so this button stands at -300 +
    // 172 = -128 on the page. Moving the parent moves the three buttons together.
    view->btnEquip = Button(equip, "btnEquip", { 172, 0, 0 }, view, "OnClickEquip");
    view->lblEquip = Label(view->btnEquip.Get()->ObjectPtr(), "lblEquip");
    view->btnBreak = Button(equip, "btnBreak", { 372, 0, 0 }, view, "OnClickBreak");
    view->lblBreak = Label(view->btnBreak.Get()->ObjectPtr(), "lblBreak");
    view->btnSet = Button(equip, "btnSet", { 437, 0, 0 }, view, "OnClickSet");
    view->lblSet = Label(view->btnSet.Get()->ObjectPtr(), "lblSet");
    auto collection = Child(root, "collection", { 0, -200, 0 });
    view->collection = collection;
    view->lblCongratulation = Label(collection, "lblCongratulation", { 0, 40, 0 });
    // The group's -200 and the button's -30 add up to -230, level with the equip and iap groups.
    auto now = Button(collection, "btnEquipNow", { 0, -30, 0 }, view, "OnClickEquipNow");
    view->lblEquipNow = Label(now->ObjectPtr(), "lblEquipNow");
    auto iap = Child(root, "iap", { 0, -230, 0 });
    view->iap = iap;
    auto ok = Button(iap, "btnOk", {}, view, "OnClickOk");
    view->lblOk = Label(ok->ObjectPtr(), "lblOk");
    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// Builds one gem hole of the inlay dialog, named by its index. The whole row is a click target for
// OnClickItem, while the remove button has its own handler, OnClickUninlay, on the same row
// component.
void HoleRow(const Obj& grid, size_t i)
{
    auto o = Child(grid, std::to_string(i));
    // 110 high in the grid's step of 120, so neighbouring rows have 10 between their click areas
    // and never overlap.
    o->AddComponent<engine::BoxCollider>()->SetSize({ 560, 110, 0 });
    auto row = o->AddComponent<EquipInlayDetailItem>();
    ItemTemplateParts::ClickOn(o, row, "OnClickItem");
    row->hole = Sprite(o, "hole", { -240, 0, 0 }, 56, 56);
    // The icon background, add mark, lock and gem are stacked on the same point, -160. Moving one
    // means moving all four, or the marks no longer sit on the icon's place.
    auto bg = Child(o, "iconBg", { -160, 0, 0 });
    bg->AddComponent<engine::UISprite>()->SetDimensions(90, 90);
    row->iconBg = bg;
    row->add = Child(o, "add", { -160, 0, 0 });
    row->lockMark = Child(o, "lock", { -160, 0, 0 });
    auto gem = Child(o, "gem", { -160, 0, 0 });
    row->gem = gem;
    row->gemFrame = Picture(gem, "frame", {}, 80);
    row->gemIcon = Picture(gem, "icon", {}, 72);
    row->lblGemLevel = Label(gem, "lblGemLevel", { 25, -25, 0 });
    row->lblGemName = Label(o, "lblGemName", { -90, 36, 0 });
    // The text's top at the clip's top: going back to the start moves nothing.
    auto scroll = Child(o, "scrollView", { -90, EquipInlayDetailItem::TEXT_Y, 0 });
    auto panel = scroll->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({ 0, 0, 300, 60 });
    panel->SetClipSoftness({ 0, 0 });
    auto view = scroll->AddComponent<engine::UIScrollView>();
    view->SetMovement(engine::UIScrollView::Movement::Vertical);
    row->scrollView = view;
    // With its pivot at the top left, the text starts in the clip's corner: 300 / 2 to the left
    // and 60 / 2 up. It grows downwards with its content, and what passes 60 in height is reached
    // by scrolling.
    auto text = Label(scroll, "lblText", { -150, 30, 0 });
    text->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    text->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    row->lblText = text;
    auto drag = Child(o, "dragArea", { 60, 0, 0 });
    auto collider = drag->AddComponent<engine::BoxCollider>();
    collider->SetSize({ 300, 60, 0 });
    // The scroll view gets its drags through this collider; without the link a drag here would not
    // move the text.
    drag->AddComponent<engine::UIDragScrollView>()->ScrollView = view;
    row->dragArea = collider;
    row->btnRemove = Button(o, "btnRemove", { 220, 0, 0 }, row, "OnClickUninlay");
}

// Builds the inlay dialog from a piece card on the left and the hole rows on the right. The card
// is an ordinary EquipTypeItem, so its parts are stored in the row, and the few that the view
// handles itself are stored in the view as well.
void BuildInlayDetail(const Obj& root)
{
    auto view = std::make_shared<EquipInlayDetail>();
    // The piece as the player's lists show it; its own button is the equip button.
    auto rowObject = Child(root, "equipItem", { -300, 0, 0 });
    auto row = std::make_shared<EquipTypeItem>();
    row->bg = Sprite(rowObject, "bg", {}, 220, 410);
    auto normal = Child(rowObject, "normal");
    row->normal = normal;
    row->quality = Picture(normal, "frame", { 0, 120, 0 }, ICON);
    row->icon = Picture(normal, "icon", { 0, 120, 0 }, ICON - 8);
    row->lblName = Label(normal, "lblName", { 0, 40, 0 });
    row->lblBuffs = Label(normal, "lblBuffs", { 0, -20, 0 });
    auto empty = Child(rowObject, "empty");
    row->empty = empty;
    row->lblEmpty = Label(empty, "lblEmpty");
    empty->SetActive(false);
    // The card's background is 410 high and reaches down to -205, so at -230 the buttons' centres
    // lie below its edge.
    auto player = Child(rowObject, "player", { 0, -230, 0 });
    row->playerGroup = player;
    // The click goes to the card's OnClickButton, not to the view, though the view also keeps the
    // button. The break button beside it goes straight to the view.
    auto equipButton = Button(player, "btnEquip", { EquipInlayDetail::EQUIP_X_ALONE, 0, 0 }, row, "OnClickButton");
    row->lblEquip = Label(equipButton->ObjectPtr(), "lblEquip");
    row->equipStatus = Child(rowObject, "equipStatus", { 80, 160, 0 });
    row->specialTimer = Timer(rowObject, { 0, 180, 0 });
    rowObject->Attach(row);
    view->equipItem = row;
    view->btnEquip = equipButton;
    // One timer shared by card and view, not two: setting it through either changes the same
    // label.
    view->specialTimer = row->specialTimer;
    auto breakButton = Button(player, "btnBreak", { 262, 0, 0 }, view, "OnClickBreak");
    view->btnBreak = breakButton;
    view->lblBreak = Label(breakButton->ObjectPtr(), "lblBreak");
    view->btnSetHelp = Button(root, "btnSetHelp", { -150, 240, 0 }, view, "OnClickSetHelp");
    view->btnHelp = Button(root, "btnHelp", { 440, 240, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    // Four rows in steps of 120 from 180 stand at 180, 60, -60 and -180, so they are centred on
    // the page. Another row count needs another start.
    auto gridObject = Child(root, "grid", { 150, 180, 0 });
    auto grid = gridObject->AddComponent<engine::UIGrid>();
    grid->Arrange = engine::UIGrid::Arrangement::Vertical;
    grid->CellWidth = 560;
    grid->CellHeight = 120;
    // Hidden hole rows are left out of the layout, so the rows that follow move up instead of
    // leaving a gap.
    grid->HideInactive = true;
    view->grid = grid;
    for (size_t i = 0; i < HOLE_ROWS; ++i)
        HoleRow(gridObject, i);
    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// Builds the gem picker: the gem grid on the left, the chosen gem's name, bonuses and button on
// the right. The list is 540 wide from -480 and ends at 60, clear of the info background, which
// starts at 300 - 160 = 140.
void BuildGemSelect(const Obj& root)
{
    auto view = std::make_shared<GemSelectView>();
    view->lblTitle = Label(root, "lblTitle", { -250, 250, 0 });
    view->listView = GridList(root, { -480, 200, 0 }, GEM_COLUMNS, GEM_CELL, 420);
    auto shelf = ItemTemplateParts::Shelf(root);
    auto [row, cell] = ItemTemplateParts::GridRow<GemSelectGridItem, GemSelectItem>(shelf, GEM_CELL, "OnClickItem");
    auto cellObject = cell->Object()->shared_from_this();
    // A cell is measured from its top left corner, so its centre is at (50, -50). The level label
    // goes to the upper right at (80, -20) and the count to the lower right at (80, -84); all
    // follow GEM_CELL.
    cell->quality = Picture(cellObject, "quality", { GEM_CELL / 2, -GEM_CELL / 2, 0 }, static_cast<int>(GEM_CELL));
    cell->lblLevel = Label(cellObject, "lblLevel", { GEM_CELL - 20, -20, 0 });
    cell->lblCount = Label(cellObject, "lblCount", { GEM_CELL - 20, -GEM_CELL + 16, 0 });
    auto mark = Child(cellObject, "select", { GEM_CELL / 2, -GEM_CELL / 2, 0 });
    mark->AddComponent<engine::UISprite>()->SetDimensions(static_cast<int>(GEM_CELL), static_cast<int>(GEM_CELL));
    // Hidden in the template so that a copied cell starts out unselected.
    mark->SetActive(false);
    cell->select = mark;
    view->listGridItem = std::static_pointer_cast<ListGridItem>(row);
    ItemTemplateParts::EmptyNotice(root, *view, { -250, 0, 0 });
    auto info = Child(root, "info", { 300, 200, 0 });
    view->infoGroup = info;
    view->lblName = Label(info, "lblName");
    // Starts with no height. With the pivot at the top, any height set later extends it downwards
    // from -40 and leaves its upper edge in place.
    auto bg = Sprite(info, "buffBg", { 0, -40, 0 }, 320, 0);
    bg->SetRawPivot(engine::UIWidget::Pivot::Top);
    view->buffBg = bg;
    auto names = Label(info, "lblBuffNames", { -150, -40, 0 });
    names->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    view->lblBuffNames = names;
    view->lblBuffValues = Label(info, "lblBuffValues", { 120, -40, 0 });
    for (int i = 0; i < GEM_LINES; ++i) {
        auto line = Child(info, "line" + std::to_string(i), { 0, -40.f - 24.f * static_cast<float>(i + 1), 0 });
        line->SetActive(false);
        view->lines.push_back(line);
    }
    auto buttons = Child(root, "buttons", { 300, -230, 0 });
    view->buttons = buttons;
    auto inlay = Button(buttons, "btnInlay", {}, view, "OnClickInlay");
    view->btnInlay = inlay;
    view->lblInlay = Label(inlay->ObjectPtr(), "lblInlay");
    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// The cell of the player's piece grids: 125 wide, its background flashing on request.
std::shared_ptr<PlayerEquipItem> PlayerCell(const Obj& shelf, const std::shared_ptr<engine::Component>&)
{
    // Filled in by CellObject and used as the cell's normal part too. The quality picture hangs
    // under it, while the background, empty text, worn mark and selection hang on the cell object,
    // so hiding the normal part leaves those alone.
    Obj body;
    auto cellObject = ItemTemplateParts::CellObject(shelf, "cell", PlayerEquipGridItem::CELL_SIZE, body);
    auto cell = std::make_shared<PlayerEquipItem>();
    cell->body = body;
    const float half = PlayerEquipGridItem::CELL_SIZE / 2;
    auto bg = Sprite(cellObject, "bg", { half, -half, 0 }, 120, 120);
    // Runs the background from white to yellow in half a second and then calls the cell's
    // OnEquipmentTweenFinished. It starts disabled, otherwise each new cell would flash as soon as
    // it appeared.
    auto flash = bg->Object()->AddComponent<engine::TweenColor>();
    flash->From = engine::Color::White();
    flash->To = engine::Color { 1, 0.9f, 0.3f, 1 };
    flash->Duration = 0.5f;
    flash->SetEnabled(false);
    flash->AddOnFinished(cell, "OnEquipmentTweenFinished");
    cell->normal = body;
    // Sizes step inwards: a 110 picture on a 120 background in a 125 cell, which leaves 5 of the
    // background showing on each side.
    cell->quality = Picture(body, "quality", { half, -half, 0 }, 110);
    auto empty = Child(cellObject, "empty");
    cell->empty = empty;
    cell->lblEmptyContent = Label(empty, "lblEmptyContent");
    empty->SetActive(false);
    auto worn = Child(cellObject, "equipStatus", { 100, -20, 0 });
    worn->SetActive(false);
    cell->equipStatus = worn;
    auto mark = Child(cellObject, "select", { half, -half, 0 });
    mark->SetActive(false);
    cell->select = mark;
    cell->specialTimer = Timer(cellObject, { half, -110, 0 });
    cellObject->Attach(cell);
    ItemTemplateParts::ClickOn(cellObject, cell, "OnClickItem");
    return cell;
}

// The player's pieces as a grid list at at, columns cells across and height tall, with its
// row template of Row and the hidden empty notice; gives the templates' shelf.
template <typename Row, typename View>
Obj PlayerGrid(const Obj& root, const std::shared_ptr<View>& view, engine::Vector3 at, int columns, float height)
{
    // Works for any view that has listView and listGridItem and that EmptyNotice accepts. Row is
    // named by the caller and View is deduced from the argument.
    view->listView = GridList(root, at, columns, PlayerEquipGridItem::CELL_SIZE, height);
    auto shelf = ItemTemplateParts::Shelf(root);
    auto cell = PlayerCell(shelf, view);
    auto rowObject = Child(shelf, "row");
    ItemTemplateParts::AddGrid(rowObject);
    auto row = std::make_shared<Row>();
    row->item = std::static_pointer_cast<GridItem>(cell);
    rowObject->Attach(row);
    // The static cast checks nothing at run time, so Row has to derive from ListGridItem.
    view->listGridItem = std::static_pointer_cast<ListGridItem>(row);
    ItemTemplateParts::EmptyNotice(root, *view, { -250, 0, 0 });
    return shelf;
}

// Builds the list of the player's pieces with a panel for the selected one. The shelf that
// PlayerGrid gives back is used again for the bonus line, so both templates stand together.
void BuildPlayerEquipList(const Obj& root)
{
    auto view = std::make_shared<PlayerEquipListView>();
    auto shelf = PlayerGrid<PlayerEquipGridItem>(root, view, { -480, 220, 0 }, 4, 440);

    // Four columns end at -480 + 532 = 52. The panel's 400 wide background starts at 280 - 200 =
    // 80, so a fifth column would run into it.
    auto panel = Child(root, "panel", { 280, 220, 0 });
    view->label_name = Label(panel, "label_name");
    view->label_level = Label(panel, "label_level", { 200, 0, 0 });
    auto scroll = Child(panel, "buffScroll", { 0, -40, 0 });
    scroll->AddComponent<engine::UIPanel>();
    view->buffScroll = scroll->AddComponent<engine::UIScrollView>();
    view->buffScroll.Get()->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto dragArea = Child(scroll, "dragArea");
    dragArea->AddComponent<engine::BoxCollider>()->SetSize({ 400, 0, 0 });
    // The view's field is a weak reference, but the scroll object holds the component, so Get can
    // be used straight away.
    dragArea->AddComponent<engine::UIDragScrollView>()->ScrollView = view->buffScroll.Get();
    auto buffGrid = Child(dragArea, "grid")->AddComponent<engine::UIGrid>();
    buffGrid->Arrange = engine::UIGrid::Arrangement::Vertical;
    buffGrid->CellWidth = 400;
    buffGrid->CellHeight = 34;
    view->grid = buffGrid;
    view->buffScrollBG = Sprite(panel, "buffScrollBG", { 0, -40, 0 }, 400, 340)->ObjectPtr();
    // Kept on the shelf because the children of buffGrid are its rows. The background of 32 leaves
    // 2 free in the grid's step of 34, and the divider at -16 lies on its lower edge.
    auto line = Child(shelf, "buffItem");
    auto buff = line->AddComponent<PlayerEquipBuffItem>();
    buff->bg = Sprite(line, "bg", {}, 400, 32);
    buff->name = Label(line, "name", { -190, 0, 0 });
    buff->value = Label(line, "value", { 150, 0, 0 });
    buff->line = Child(line, "line", { 0, -16, 0 });
    view->gridItemTemp = buff;
    auto use = Button(panel, "btn_equip", { 0, -440, 0 }, view, "clickItemUse");
    view->btn_equip = use;
    view->label_equip = Label(use->ObjectPtr(), "label_equip");
    auto detail = Button(panel, "btn_detail", { 170, -440, 0 }, view, "clickDetail");
    Label(detail->ObjectPtr(), "label_detail")->SetText("");
    auto gems = Button(panel, "btn_view", { -170, -440, 0 }, view, "clickView");
    view->btn_view = gems;
    view->label_view = Label(gems->ObjectPtr(), "label_view");
    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// Builds the piece picker on the same grid as the player's list, but with its own row type and
// five columns. Nothing else is added to the shelf, so the returned object is ignored.
void BuildEquipSelect(const Obj& root)
{
    auto view = std::make_shared<EquipSelectView>();
    view->lblHeader = Label(root, "lblHeader", { -250, 250, 0 });
    PlayerGrid<EquipSelectGridItem>(root, view, { -480, 200, 0 }, 5, 420);
    view->lblName = Label(root, "lblName", { 300, 200, 0 });
    view->lblDesc = Label(root, "lblDesc", { 300, 100, 0 });
    auto buttons = Child(root, "buttons", { 300, -230, 0 });
    view->buttons = buttons;
    // The button is called btnSet but its click goes to OnClickInlay; look for the handler under
    // that name.
    auto set = Button(buttons, "btnSet", {}, view, "OnClickInlay");
    view->btnSet = set;
    view->lblSet = Label(set->ObjectPtr(), "lblSet");
    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// Builds the gem catalogue, whose rows carry a title above their cells. That is why the row is put
// together by hand here and not by GridRow as in the gem picker.
void BuildGemList(const Obj& root)
{
    auto view = std::make_shared<GemHelpListView>();
    view->lblTitle = Label(root, "lblTitle", { -250, 250, 0 });
    view->listView = GridList(root, { -480, 200, 0 }, GEM_COLUMNS, GEM_CELL, 420);
    auto shelf = ItemTemplateParts::Shelf(root);
    // The row's title and background beside its grid: the grid's children are its cells.
    Obj body;
    auto cellObject = ItemTemplateParts::CellObject(shelf, "cell", GEM_CELL, body);
    auto cell = std::make_shared<GemHelpItem>();
    cell->body = body;
    cellObject->Attach(cell);
    ItemTemplateParts::ClickOn(cellObject, cell, "OnClickItem");
    auto rowObject = Child(shelf, "row");
    auto row = std::make_shared<GemHelpGridItem>();
    row->item = std::static_pointer_cast<GridItem>(cell);
    // Lowered by 40 to leave room for the title at -10. The row's background starts from the same
    // offset and is 5 * 108 = 540 wide, the width of the list.
    Child(rowObject, "grid", { 0, -40, 0 })->AddComponent<engine::UIGrid>();
    cell->quality = Picture(cellObject, "quality", { GEM_CELL / 2, -GEM_CELL / 2, 0 }, static_cast<int>(GEM_CELL));
    cell->normal = Child(cellObject, "normal");
    auto mark = Child(cellObject, "select", { GEM_CELL / 2, -GEM_CELL / 2, 0 });
    mark->SetActive(false);
    cell->select = mark;
    row->lblTitle = Label(rowObject, "lblTitle", { 0, -10, 0 });
    row->bg = Sprite(rowObject, "bg", { 0, -40, 0 }, GEM_COLUMNS * static_cast<int>(GEM_CELL + GRID_GAP), static_cast<int>(GEM_CELL));
    rowObject->Attach(row);
    view->listGridItem = std::static_pointer_cast<ListGridItem>(row);
    ItemTemplateParts::EmptyNotice(root, *view, { -250, 0, 0 });
    view->lblName = Label(root, "lblName", { 300, 230, 0 });
    auto scroll = Child(root, "descScroll", { 300, 200, 0 });
    auto panel = scroll->AddComponent<engine::UIPanel>();
    panel->SetBaseClipRegion({ 0, 0, 400, GemHelpListView::CLIP_MAX });
    view->scrollPanel = panel;
    auto scrollView = scroll->AddComponent<engine::UIScrollView>();
    scrollView->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->scrollView = scrollView;
    auto dragArea = Child(scroll, "dragArea");
    auto collider = dragArea->AddComponent<engine::BoxCollider>();
    collider->SetSize({ 400, 0, 0 });
    dragArea->AddComponent<engine::UIDragScrollView>()->ScrollView = scrollView;
    view->dragArea = collider;
    // The grid hangs under the drag area, which hangs under the scroll object, so the lines move
    // with the scroll view and are cut by its panel.
    auto grid = Child(dragArea, "grid")->AddComponent<engine::UIGrid>();
    grid->Arrange = engine::UIGrid::Arrangement::Vertical;
    grid->CellWidth = 400;
    grid->CellHeight = GEM_LINE;
    view->descGrid = grid;
    auto line = Child(shelf, "line");
    line->AddComponent<engine::UISprite>()->SetDimensions(400, static_cast<int>(GEM_LINE) - 2);
    // No field keeps these two labels, so in a copied line they can only be told apart by object
    // name. Rename them together with the code that looks them up.
    Label(line, "buff_text", { -190, 0, 0 });
    Label(line, "diff_text", { 150, 0, 0 });
    view->lineTemplate = line;
    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// The one table behind both Register and AddTo: an entry added here reaches both, and a builder
// without an entry is never used.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::EQUIP_DISASSEMBLE_CONTENT, &BuildDisassemble },
    { ContentID::EQUIP_DETAIL_CONTENT, &BuildDetail },
    { ContentID::EQUIP_INLAY_DETAIL_CONTENT, &BuildInlayDetail },
    { ContentID::GEM_SELECT_CONTENT, &BuildGemSelect },
    { ContentID::PLAYER_EQUIP_LIST_CONTENT, &BuildPlayerEquipList },
    { ContentID::EQUIP_SELECT_CONTENT, &BuildEquipSelect },
    { ContentID::GEM_LIST_CONTENT, &BuildGemList },
};

}

void EquipGemTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void EquipGemTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
