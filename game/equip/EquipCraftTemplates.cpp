/*
 * Builds the object trees of the equipment pages in code. Each page builder makes a view, hangs
 * named children under the root, stores them in the view's fields, then passes the view to
 * ReportLayout::Page and centres the page. The pages with a list also build one row template on a
 * shelf and hand it to the view as listItem. PAGES pairs each content id with its builder, and
 * both Register and AddTo work from that table.
 */
#include "game/equip/EquipCraftTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/WorkerBarTemplate.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "engine/render/Camera.h"
#include "game/equip/EquipActivityBoard.h"
#include "game/equip/EquipCraftingMaterial.h"
#include "game/equip/EquipCraftingView.h"
#include "game/equip/EquipSetDetail.h"
#include "game/equip/EquipSetListView.h"
#include "game/equip/EquipTemplateParts.h"
#include "game/equip/EquipTypeBoard.h"
#include "game/equip/EquipTypeItem.h"
#include "game/equip/EquipTypeListView.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/items/ItemTemplateParts.h"
#include "game/march/MapListTemplate.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include <array>
#include <string>
#include <utility>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// Every builder passes this height to ReportLayout::Page. The popup mask in BuildCrafting repeats
// it as a plain 556, so the two have to change together.
constexpr float CONTENT_HEIGHT = 556;
constexpr int ICON = 100;
constexpr int SLOT_ICON = 80;
// The row sizes below go both to the list and to RowFromTopLeft, so that a row template and the
// space the list gives it agree.
constexpr float ROW_WIDTH = 230;
constexpr float ROW_HEIGHT = 420;
constexpr float ACTIVITY_ROW_WIDTH = 900;
constexpr float ACTIVITY_ROW_HEIGHT = 120;
constexpr float SET_ROW_WIDTH = 900;
constexpr float SET_ROW_HEIGHT = 150;

// The storage button and the help button with its hidden panel, which every board has;
// gives the storage button.
// A worker's line: its name or description, its time, and its progress bar between them.
std::shared_ptr<engine::UISlider> WorkerLine(const Obj& line, engine::Weak<engine::UILabel>& name, const std::string& nameChild, engine::Weak<engine::UILabel>& time)
{
    // The two labels go back through the caller's weak references, while the bar is the return
    // value. The name's child name is a parameter because the activity board calls it
    // lblWorkerDesc and the others lblWorkerName.
    name = Label(line, nameChild, { -300, 0, 0 });
    time = Label(line, "lblWorkerTime", { 100, 0, 0 });
    auto slider = Child(line, "progress", { -50, -20, 0 });
    auto bar = slider->AddComponent<engine::UISlider>();
    // The bar needs its foreground widget set by hand; the sprite is 300 wide, the full length of
    // the bar.
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(slider, "foreground", {}, 300, 16));
    return bar;
}

template <typename V>
std::shared_ptr<engine::UIButton> StorageAndHelp(const Obj& root, const std::shared_ptr<V>& view, engine::Vector3 storageAt, engine::Vector3 helpAt)
{
    // Works for any view type with lblStorage, btnHelp and helpContent. The handlers are given as
    // text, so the compiler does not notice when OnClickStorage or OnClickHelp is renamed in a
    // view.
    auto storage = Button(root, "btnStorage", storageAt, view, "OnClickStorage");
    view->lblStorage = Label(storage->ObjectPtr(), "lblStorage");
    view->btnHelp = Button(root, "btnHelp", helpAt, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    return storage;
}

// A picture with its quality frame behind it.
std::pair<std::shared_ptr<engine::UITexture>, std::shared_ptr<engine::UITexture>> FramedIcon(const Obj& parent, int size)
{
    // The icon is 8 smaller than the frame, which leaves a border of 4 on each side. The pair
    // gives the icon first although the frame is made first; both have the same type, so swapping
    // them at a call would still compile.
    auto frame = Picture(parent, "frame", {}, size);
    auto icon = Picture(parent, "icon", {}, size - 8);
    return { icon, frame };
}

// A looping alpha part of the forge over a slot.
Obj ForgePart(const Obj& forge, const std::string& name, engine::Vector3 at, bool particles)
{
    // The particle form gets only a particle system, the other a sprite with an alpha tween
    // between 1 and 0.3. Either way the object starts inactive, and the tween is disabled as well,
    // so showing the object does not start the fading by itself.
    auto o = Child(forge, name, at);
    if (particles) {
        o->AddComponent<engine::ParticleSystem>();
    } else {
        o->AddComponent<engine::UISprite>()->SetDimensions(SLOT_ICON, SLOT_ICON);
        auto tween = o->AddComponent<engine::TweenAlpha>();
        tween->From = 1;
        tween->To = 0.3f;
        tween->SetEnabled(false);
    }
    o->SetActive(false);
    return o;
}

// Lays out the crafting page from the target outwards: the target piece, the material slots and
// the lower piece's slot, the forge effects over them, then chances, bonuses, prices and buttons.
// The worker bar, the forge and the material popup are built inactive, so the page opens without
// them.
void BuildCrafting(const Obj& root)
{
    auto view = std::make_shared<EquipCraftingView>();
    // The target.
    auto target = Child(root, "target", { 0, 120, 0 });
    auto [icon, frame] = FramedIcon(target, ICON);
    view->equipIcon = icon;
    auto tint = icon->Object()->AddComponent<engine::TweenColor>();
    tint->From = engine::Color::White();
    tint->To = engine::Color { 1, 0.6f, 0.2f, 1 };
    // The forge plays it.
    tint->SetEnabled(false);
    view->lblName = Label(target, "lblName", { 0, -80, 0 });
    view->ready = Child(target, "ready");
    view->ready1 = Child(target, "ready1");
    // The label hangs under its own group, so hiding timeGroup takes the whole time display away.
    view->timeGroup = Child(target, "time", { 0, -130, 0 });
    view->lblTime = Label(view->timeGroup.Get(), "lblTime");
    // The timer hides its own object for pieces without a time limit.
    auto timeLimit = Label(target, "lblSpecialEquipTime", { 0, 70, 0 });
    auto special = timeLimit->Object()->AddComponent<SpecialEquipTimer>();
    special->lblSpecialEquipTime = timeLimit;
    view->specialTimer = special;
    // The four slots round it, and the lower piece below.
    const engine::Vector3 at[EquipCraftingView::SLOTS] = { { -260, 220, 0 }, { 260, 220, 0 }, { -260, 20, 0 }, { 260, 20, 0 } };
    auto materials = Child(root, "materials");
    // The positions are listed by hand for SLOTS entries. A larger SLOTS would still compile and
    // leave the new slots at a default position, so the list has to grow with it. Each slot object
    // is named after its index, from "0" up.
    for (size_t k = 0; k < EquipCraftingView::SLOTS; ++k) {
        auto slotObject = Child(materials, std::to_string(k), at[k]);
        slotObject->AddComponent<engine::BoxCollider>()->SetSize({ SLOT_ICON, SLOT_ICON, 0 });
        // All slots call the same OnClickMaterial, so the handler has to tell them apart by the
        // object tapped and not by the method's name.
        ItemTemplateParts::ClickOn(slotObject, view, "OnClickMaterial");
        // This must be a reference: a copy would take the objects below and leave the view's own
        // slot empty.
        auto& slot = view->slots[k];
        slot.root = slotObject;
        auto [slotIcon, slotFrame] = FramedIcon(slotObject, SLOT_ICON);
        slot.icon = slotIcon;
        slot.frame = slotFrame;
        slot.count = Label(slotObject, "count", { 0, -50, 0 });
        slot.lock = Child(slotObject, "lock");
        slot.lock.Get()->AddComponent<engine::UISprite>()->SetSpriteName("equip_lock");
        slot.ready = Child(slotObject, "ready");
        slot.ready.Get()->SetActive(false);
    }
    // The lower piece's slot is built like a material slot, but has its own handler and its own
    // fields in the view, since it is not part of slots.
    auto sub = Child(root, "subequip", { 0, -40, 0 });
    sub->AddComponent<engine::BoxCollider>()->SetSize({ SLOT_ICON, SLOT_ICON, 0 });
    ItemTemplateParts::ClickOn(sub, view, "OnClickSubEquip");
    view->subSlot = sub;
    auto [subIcon, subFrame] = FramedIcon(sub, SLOT_ICON);
    view->subIcon = subIcon;
    view->subFrame = subFrame;
    view->subLock = Child(sub, "lock");
    view->subAdd = Child(sub, "add");
    view->subReady = Child(sub, "ready");
    view->subOwnReady = Child(sub, "ownReady");
    // The forge.
    auto forge = Child(root, "forge", { 0, 120, 0 });
    auto fire = Child(forge, "equipment_fire");
    view->equipmentFire = fire->AddComponent<engine::ParticleSystem>();
    for (size_t k = 0; k < EquipCraftingView::SLOTS; ++k) {
        // No field keeps these parts. They can be reached only through the forge object, so their
        // names, such as material_fg_0 and material_fire_0, are the link between this tree and any
        // code that plays them.
        ForgePart(forge, "material_fg_" + std::to_string(k), at[k], false);
        ForgePart(forge, "material_fire_" + std::to_string(k), at[k], true);
    }
    // The forge stands at y 120, so -160 here comes to -40, the height of the subequip slot.
    ForgePart(forge, "subequip_fg", { 0, -160, 0 }, false);
    ForgePart(forge, "subequip_fire", { 0, -160, 0 }, true);
    // Switched off as a whole after its parts are made. The parts are inactive in their own right
    // too, so switching the forge on does not show them all at once.
    forge->SetActive(false);
    view->forgeAnimation = forge;
    // Chances and bonuses on the right.
    auto chances = Child(root, "chances", { 380, 220, 0 });
    // The <= makes one label more than QUALITIES, so that the label of quality q sits at index q
    // and bears the name q. Each is 32 below the one before: label 3 is at 220 - 96 = 124.
    for (size_t q = 0; q <= EquipCraftingView::QUALITIES; ++q)
        view->lblChancesValue.push_back(Label(chances, std::to_string(q), { 0, -32.f * static_cast<float>(q), 0 }));
    view->lblEquipType = Label(root, "lblEquipType", { -380, 260, 0 });
    view->lblBonusTitle = Label(root, "lblBonusTitle", { -380, -110, 0 });
    auto bonus = Child(root, "bonus", { -380, -140, 0 });
    // Each row is 28 lower than the last and each column 110 further right, so row 1, label 2 is
    // at x -380 + 220 = -160 and y -140 - 28 = -168. As with the chances, the index within a row
    // is the quality.
    for (size_t n = 0; n < view->lblBouns.size(); ++n) {
        auto row = Child(bonus, std::to_string(n), { 0, -28.f * static_cast<float>(n), 0 });
        for (size_t q = 0; q <= EquipCraftingView::QUALITIES; ++q)
            view->lblBouns[n].push_back(Label(row, std::to_string(q), { 110.f * static_cast<float>(q), 0, 0 }));
    }
    // Prices and buttons.
    view->lblSilver = Label(root, "lblSilver", { -380, 240, 0 });
    view->lblShortage = Label(root, "lblShortage", { 0, -200, 0 });
    // The buttons share one parent, which the view keeps as craftButtons, so that both can be
    // hidden or shown in one step.
    auto buttons = Child(root, "buttons", { 0, -220, 0 });
    view->craftButtons = buttons;
    view->btnCraft = Button(buttons, "btnCraft", { 120, 0, 0 }, view, "OnClickCraft");
    view->lblCraft = Label(view->btnCraft.Get()->ObjectPtr(), "lblCraft", { 0, 14, 0 });
    // The forge tutorial's last tap starts the forging.
    TutorialHighlightTargetMarker::Place(*view->btnCraft.Get()->Object(), "DoResearch");
    // The icon and the cost hang under silverBg, and that under the button. Hiding silverBg
    // therefore removes the whole price, while the button and its caption stay. The gold price
    // below is nested in the same way.
    view->silverBg = Sprite(view->btnCraft.Get()->ObjectPtr(), "silverBg", { 0, -14, 0 }, 150, 26);
    view->icoSilver = Sprite(view->silverBg.Get()->ObjectPtr(), "icoSilver", {}, 24, 24);
    view->lblSilverCost = Label(view->silverBg.Get()->ObjectPtr(), "lblSilverCost");
    view->lblBusy = Label(buttons, "lblBusy", { 120, 50, 0 });
    view->btnInstant = Button(buttons, "btnInstant", { -120, 0, 0 }, view, "OnClickInstantCraft");
    view->lblInstant = Label(view->btnInstant.Get()->ObjectPtr(), "lblInstant", { 0, 14, 0 });
    view->goldBg = Sprite(view->btnInstant.Get()->ObjectPtr(), "goldBg", { 0, -14, 0 }, 150, 26);
    view->icoGold = Sprite(view->goldBg.Get()->ObjectPtr(), "icoGold", {}, 24, 24);
    view->lblGoldCost = Label(view->goldBg.Get()->ObjectPtr(), "lblGoldCost");
    auto more = Button(root, "btnMore", { 380, -60, 0 }, view, "OnClickMore");
    view->lblMore = Label(more->ObjectPtr(), "lblMore");
    // The help beside the target's slots, clear of the window's close button.
    StorageAndHelp(root, view, { 380, -230, 0 }, { -420, 180, 0 });
    // The bar stands at the height of the craft buttons, which are at y -220, and starts hidden.
    auto bar = WorkerBarTemplate::Build(root, { -230, -220, 0 });
    bar->Object()->SetActive(false);
    view->workerBar = bar;
    // The material popup with its cell template.
    auto popup = Child(root, "selectPopup", { 0, 60, 0 });
    // The mask covers the whole page, so a tap beside the cells has something to hit and ends in
    // OnClickMask. It is made before the title and the grid.
    auto mask = Sprite(popup, "mask", {}, 1000, 556);
    mask->Object()->AddComponent<engine::BoxCollider>()->SetSize({ 1000, 556, 0 });
    ItemTemplateParts::ClickOn(mask->ObjectPtr(), view, "OnClickMask");
    view->lblSelectTitle = Label(popup, "lblSelectTitle", { 0, 80, 0 });
    // The grid starts empty. Its step of 100 leaves 20 between cells of SLOT_ICON, 80.
    auto grid = Child(popup, "grid", { -200, 0, 0 })->AddComponent<engine::UIGrid>();
    grid->CellWidth = 100;
    grid->CellHeight = 100;
    view->selectGrid = grid;
    popup->SetActive(false);
    view->selectPopup = popup;
    // The cell template is kept on the shelf and not in the grid, so that it does not take up a
    // place among the cells.
    auto shelf = ItemTemplateParts::Shelf(root);
    auto cellObject = Child(shelf, "cell");
    cellObject->AddComponent<engine::BoxCollider>()->SetSize({ SLOT_ICON, SLOT_ICON, 0 });
    auto cell = std::make_shared<EquipCraftingMaterial>();
    cell->quality = Picture(cellObject, "quality", {}, SLOT_ICON);
    cell->_ico = Picture(cellObject, "ico", {}, SLOT_ICON - 8);
    cell->number = Label(cellObject, "number", { 0, -40, 0 });
    cell->select = Child(cellObject, "select");
    cellObject->Attach(cell);
    // The target is the cell itself and not the view as for the slots above, so the tap reaches
    // the object that knows which material it stands for.
    ItemTemplateParts::ClickOn(cellObject, cell, "OnClickCell");
    view->selectCell = cell;

    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// The crafting panel of the board: the job's class name, time, progress, its effect per
// kind and the details button.
void BuildPanel(const Obj& root, EquipTypeBoard& board, const std::shared_ptr<engine::Component>& target)
{
    // The board receives the fields and target receives the click. BuildBoard passes the same view
    // for both, once as a reference and once as the shared pointer that Button needs.
    auto panel = Child(root, "craftingPanel", { 0, -230, 0 });
    board.craftingPanel = panel;
    board.workerProgress = WorkerLine(panel, board.lblWorkerName, "lblWorkerName", board.lblWorkerTime);
    auto effects = Child(panel, "effects", { -380, 0, 0 });
    // The children are named "1" to "8" after the kind, not counted from 0, and start hidden. Only
    // their parent is stored, so they are looked up through it.
    for (int kind = 1; kind <= 8; ++kind)
        Child(effects, std::to_string(kind))->SetActive(false);
    board.effects = effects;
    auto details = Button(panel, "btnDetails", { 360, 0, 0 }, target, "OnClickDetails");
    board.lblDetails = Label(details->ObjectPtr(), "lblDetails");
    panel->SetActive(false);
}

// Builds the board of equipment types: one button for each kind, the ways to the sets and the
// event equipment, and the panel of the running job, which starts hidden.
void BuildBoard(const Obj& root)
{
    auto view = std::make_shared<EquipTypeBoard>();
    view->lblSilver = Label(root, "lblSilver", { -380, 240, 0 });
    auto kinds = Child(root, "kinds", { 0, 80, 0 });
    // Three columns 220 apart in two rows: k = 1 is at x -110 in the upper row, k = 3 starts the
    // lower one at x -330. From k = 3 on the row no longer changes, so a seventh kind would land
    // on top of the fourth.
    for (size_t k = 0; k < EquipTypeBoard::KINDS.size(); ++k) {
        const float x = -330.f + 220.f * static_cast<float>(k % 3);
        const float y = k < 3 ? 80.f : -60.f;
        // The button's name is the kind counted from 1, while lblKinds is indexed from 0: button
        // "1" has its label in lblKinds[0].
        auto button = Button(kinds, std::to_string(k + 1), { x, y, 0 }, view, "OnClickKind");
        view->lblKinds[k] = Label(button->ObjectPtr(), "label");
        if (k == 0)
            TutorialHighlightTargetMarker::Place(*button->Object(), "ForgeWeaponButton");
    }
    auto sets = Button(root, "btnSets", { -220, -140, 0 }, view, "OnClickSets");
    view->lblSets = Label(sets->ObjectPtr(), "lblSets");
    // The lock is a child of the button, 70 right of its middle, so it moves and hides with the
    // button.
    auto lock = Child(sets->ObjectPtr(), "lock", { 70, 0, 0 });
    lock->AddComponent<engine::UISprite>()->SetSpriteName("equip_lock");
    view->lockSet = lock;
    auto events = Button(root, "btnEvents", { 220, -140, 0 }, view, "OnClickEvents");
    view->lblEvents = Label(events->ObjectPtr(), "lblEvents");
    StorageAndHelp(root, view, { 380, 240, 0 }, { 440, 180, 0 });
    BuildPanel(root, *view, view);

    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// Builds the list of equipment classes, which scrolls sideways. The list is 4 * 230 = 920 wide and
// starts at x -460, so it is centred on the page.
void BuildTypeList(const Obj& root)
{
    auto view = std::make_shared<EquipTypeListView>();
    view->lblSilver = Label(root, "lblSilver", { -380, 240, 0 });
    // The group is the label's own object, so hiding silverGroup hides the silver text itself.
    view->silverGroup = view->lblSilver.Get()->ObjectPtr();
    // The help, shown with a set's pieces, stands where the event list's buy button does:
    // the two never show together, and the list takes the band below them.
    view->btnStorage = StorageAndHelp(root, view, { 380, 240, 0 }, { 200, 240, 0 });
    auto buy = Button(root, "btnBuy", { 200, 240, 0 }, view, "OnClickBuy");
    view->btnBuy = buy;
    view->lblBuy = Label(buy->ObjectPtr(), "lblBuy");
    // Four classes across, under the silver and the buttons.
    view->listView = MapListTemplate::Build(root, "listView", { -2 * ROW_WIDTH, 205, 0 }, ZRListView::Movement::Horizontal, ROW_WIDTH, ROW_HEIGHT,
        4 * ROW_WIDTH, ROW_HEIGHT);
    ItemTemplateParts::EmptyNotice(root, *view);

    auto shelf = ItemTemplateParts::Shelf(root);
    // The template object bears the row class's TYPE_NAME, so the name follows if the constant
    // changes.
    auto rowObject = Child(shelf, std::string(EquipTypeItem::TYPE_NAME));
    auto row = std::make_shared<EquipTypeItem>();
    row->bg = Sprite(rowObject, "bg", {}, static_cast<int>(ROW_WIDTH) - 10, static_cast<int>(ROW_HEIGHT) - 10);
    // A row has two faces: normal holds the icon, the name and the bonuses, empty only a text. The
    // empty one starts hidden.
    auto normal = Child(rowObject, "normal");
    row->normal = normal;
    auto [icon, frame] = FramedIcon(normal, ICON);
    // FramedIcon places both pictures at the middle of their parent, so they are moved up
    // together; moving one alone would pull the icon out of its frame.
    icon->Object()->SetLocalPosition({ 0, 120, 0 });
    frame->Object()->SetLocalPosition({ 0, 120, 0 });
    row->icon = icon;
    row->quality = frame;
    row->lblName = Label(normal, "lblName", { 0, 40, 0 });
    row->lblBuffs = Label(normal, "lblBuffs", { 0, -20, 0 });
    auto empty = Child(rowObject, "empty");
    row->empty = empty;
    row->lblEmpty = Label(empty, "lblEmpty");
    empty->SetActive(false);
    auto craft = Child(rowObject, "craft", { 0, -170, 0 });
    row->craftGroup = craft;
    auto button = Button(craft, "btnCraft", {}, row, "OnClickButton");
    row->btnCraft = button;
    row->lblCraft = Label(button->ObjectPtr(), "lblCraft");
    // The job's time belongs to the craft group, 50 above the button, and is hidden until there is
    // a job to show.
    auto job = Child(craft, "job", { 0, 50, 0 });
    row->jobGroup = job;
    row->lblJobTime = Label(job, "lblJobTime");
    row->blueTime = Sprite(job, "blueTime", { -70, 0, 0 }, 30, 30);
    job->SetActive(false);
    // This group takes the same place as the craft group, and both are built active, so the row
    // has to choose between them. Both buttons call the row's OnClickButton, which cannot tell
    // from the call alone which one was tapped.
    auto player = Child(rowObject, "player", { 0, -170, 0 });
    row->playerGroup = player;
    auto playerButton = Button(player, "btnEquip", {}, row, "OnClickButton");
    row->lblEquip = Label(playerButton->ObjectPtr(), "lblEquip");
    row->equipStatus = Child(rowObject, "equipStatus", { 80, 160, 0 });
    auto timeLimit = Label(rowObject, "lblSpecialEquipTime", { 0, 180, 0 });
    // The timer is put on the label's object and also gets the label in its field, so both lines
    // are needed.
    auto special = timeLimit->Object()->AddComponent<SpecialEquipTimer>();
    special->lblSpecialEquipTime = timeLimit;
    row->specialTimer = special;
    rowObject->Attach(row);
    EquipTemplateParts::RowFromTopLeft(rowObject, ROW_WIDTH, ROW_HEIGHT);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);

    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// Builds the event equipment board. The list starts at x -450, half its width of 900, and is 340
// high, which shows two full rows of 120 and most of a third.
void BuildActivityBoard(const Obj& root)
{
    auto view = std::make_shared<EquipActivityBoard>();
    view->lblSilver = Label(root, "lblSilver", { -380, 240, 0 });
    StorageAndHelp(root, view, { 380, 240, 0 }, { 440, 180, 0 });
    auto bar = Child(root, "workerBar", { 0, -230, 0 });
    view->workerBar = bar;
    // WorkerLine gives a UISlider, while the view keeps the bar as a UIProgressBar, hence the
    // cast. The same is done in BuildSetList.
    view->workerProgress = std::static_pointer_cast<engine::UIProgressBar>(WorkerLine(bar, view->lblWorkerDesc, "lblWorkerDesc", view->lblWorkerTime));
    auto details = Button(bar, "btnDetails", { 360, 0, 0 }, view, "OnClickDetails");
    view->lblDetails = Label(details->ObjectPtr(), "lblDetails");
    bar->SetActive(false);
    // Under the silver and the buttons, down to the job's bar.
    view->listView = MapListTemplate::Build(root, "listView", { -ACTIVITY_ROW_WIDTH / 2, 150, 0 }, ZRListView::Movement::Vertical, ACTIVITY_ROW_WIDTH,
        ACTIVITY_ROW_HEIGHT, ACTIVITY_ROW_WIDTH, 340);
    ItemTemplateParts::EmptyNotice(root, *view);

    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(EquipActivityItem::TYPE_NAME));
    auto row = std::make_shared<EquipActivityItem>();
    row->bg = Sprite(rowObject, "bg", {}, 890, 110);
    row->lblName = Label(rowObject, "lblName", { -200, 0, 0 });
    auto effect = Child(rowObject, "effect");
    // Ten less than the row in both directions, so that the glow of one row does not touch the
    // next.
    auto glow = Sprite(effect, "glow", {}, 890, 110);
    row->effectSprite = glow;
    row->effectTween = glow->Object()->AddComponent<engine::TweenColor>();
    // PingPong runs the colour there and back, so the glow does not jump at the end of a round.
    // The effect object around it starts inactive.
    row->effectTween.Get()->TweenStyle = engine::UITweener::Style::PingPong;
    effect->SetActive(false);
    row->effect = effect;
    row->modelAnchor = Child(rowObject, "model", { 300, 0, 0 });
    row->modelCamera = Child(rowObject, "camera")->AddComponent<engine::Camera>();
    // The busy mark shares the model's place at x 300, so it appears over the model.
    row->busyAnchor = Child(rowObject, "busy", { 300, 0, 0 });
    ItemTemplateParts::ClickOn(rowObject, row, "OnClickItem");
    rowObject->Attach(row);
    // Called when all parts of the row are in place; a new part belongs above this line, as in the
    // other two row templates.
    EquipTemplateParts::RowFromTopLeft(rowObject, ACTIVITY_ROW_WIDTH, ACTIVITY_ROW_HEIGHT);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);

    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// Builds the list of equipment sets. Unlike on the other pages, the job's panel stands above the
// list, at y 200. The list's x is (1000 - 900) / 2 = 50, an equal margin on both sides of a width
// of 1000.
void BuildSetList(const Obj& root)
{
    auto view = std::make_shared<EquipSetListView>();
    view->lblSilver = Label(root, "lblSilver", { -380, 240, 0 });
    StorageAndHelp(root, view, { 380, 240, 0 }, { 440, 180, 0 });
    auto panel = Child(root, "craftingPanel", { 0, 200, 0 });
    view->craftingPanel = panel;
    view->workerProgress = std::static_pointer_cast<engine::UIProgressBar>(WorkerLine(panel, view->lblWorkerName, "lblWorkerName", view->lblWorkerTime));
    auto details = Button(panel, "btnDetails", { 360, 0, 0 }, view, "OnClickDetails");
    view->lblDetails = Label(details->ObjectPtr(), "lblDetails");
    panel->SetActive(false);
    ItemTemplateParts::EmptyNotice(root, *view);

    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(EquipSetListItem::TYPE_NAME));
    auto row = std::make_shared<EquipSetListItem>();
    row->bg = Sprite(rowObject, "bg", {}, 890, 140);
    auto normal = Child(rowObject, "normal");
    row->normal = normal;
    row->icon = Picture(normal, "icon", { -380, 0, 0 }, ICON);
    row->lblName = Label(normal, "lblName", { -300, 40, 0 });
    row->level_desc = Label(normal, "level_desc", { -300, 0, 0 });
    auto buffs = Child(normal, "buffs", { 100, 50, 0 });
    // The bars are 24 apart and 22 high, which leaves a gap of 2. They are stored as objects and
    // not as sprites, so that each can be switched on or off, and in order from the top. One
    // label, made after them, carries the text for all.
    for (int i = 0; i < 6; ++i)
        row->buffBGs.push_back(Sprite(buffs, "bar" + std::to_string(i), { 0, -24.f * static_cast<float>(i), 0 }, 300, 22)->ObjectPtr());
    row->lblBuffs = Label(buffs, "lblBuffs");
    auto job = Child(rowObject, "job", { 300, 40, 0 });
    row->jobGroup = job;
    row->lblJobTime = Label(job, "lblJobTime");
    job->SetActive(false);
    // The button and the row around it have separate handlers: a tap on the button is
    // OnClickButton, one elsewhere on the row is OnClickItem.
    row->button = Button(rowObject, "button", { 360, -30, 0 }, row, "OnClickButton");
    ItemTemplateParts::ClickOn(rowObject, row, "OnClickItem");
    rowObject->Attach(row);
    EquipTemplateParts::RowFromTopLeft(rowObject, SET_ROW_WIDTH, SET_ROW_HEIGHT);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);

    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
    // The view moves the list between its heights with and without the crafting panel,
    // which are counted from the window's top: the list is placed from there, not moved
    // with the page.
    view->listView = MapListTemplate::Build(root, "listView", { (1000 - SET_ROW_WIDTH) / 2, EquipSetListView::LIST_Y, 0 },
        ZRListView::Movement::Vertical, SET_ROW_WIDTH, SET_ROW_HEIGHT, SET_ROW_WIDTH, 400);
}

// Builds the detail page of one set: its name, level and description at the top, a grid of six
// pieces on the left and three groups of bonuses. It has no list and no row template.
void BuildSetDetail(const Obj& root)
{
    auto view = std::make_shared<EquipSetDetail>();
    view->icon = Picture(root, "icon", { -380, 200, 0 }, ICON);
    view->lblName = Label(root, "lblName", { -300, 230, 0 });
    view->lblLevel = Label(root, "lblLevel", { -300, 200, 0 });
    view->lblDesc = Label(root, "lblDesc", { -300, 170, 0 });
    view->lblBonus = Label(root, "lblBonus", { 150, 230, 0 });
    auto storage = Button(root, "btnStorage", { 380, -230, 0 }, view, "OnClickStorage");
    view->lblStorage = Label(storage->ObjectPtr(), "lblStorage");
    auto grid = Child(root, "grid", { -400, 60, 0 });
    // Three cells to a row: cell 4 is in column 1 of row 1, at x 130 and y -150 inside the grid.
    // The division i / 3 is between integers, so it gives the row without a fraction.
    for (int i = 0; i < 6; ++i) {
        auto cellObject = Child(grid, std::to_string(i), { 130.f * static_cast<float>(i % 3), -150.f * static_cast<float>(i / 3), 0 });
        // The component is made on the cell and its fields are filled here; the view stores only
        // the grid, so the cells are reached through it.
        auto cell = cellObject->AddComponent<EquipSetDetailtem>();
        cell->quality = Picture(cellObject, "quality", {}, ICON);
        cell->icon = Picture(cellObject, "icon", {}, ICON - 8);
        cell->lblName = Label(cellObject, "lblName", { 0, -60, 0 });
    }
    view->grid = grid;
    // groups and fields run in parallel: entry g names the object and fields[g] points to the
    // view's field for it. Adding a group means extending both arrays in the same order.
    const std::array<std::pair<const char*, float>, 3> groups { { { "bouns1", 180.f }, { "bouns2", 20.f }, { "bouns3", -140.f } } };
    std::array<engine::Weak<engine::SceneObject>*, 3> fields { &view->bouns1, &view->bouns2, &view->bouns3 };
    for (size_t g = 0; g < groups.size(); ++g) {
        auto group = Child(root, groups[g].first, { 0, groups[g].second, 0 });
        Label(group, "0");
        for (int q = 1; q <= 6; ++q) {
            auto value = Label(group, std::to_string(q), { 70.f * static_cast<float>(q), -30, 0 });
            // Each value has its own hidden "side" child, which can be switched on for one value
            // without touching the others.
            Child(value->ObjectPtr(), "side")->SetActive(false);
        }
        *fields[g] = group;
    }

    ReportLayout::Page(root, view, CONTENT_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

// A new page needs a line here and a builder that takes the root. The table is constexpr, so the
// builders have to be plain functions and cannot carry any state.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::EQUIP_CRAFTING_CONTENT, &BuildCrafting },
    { ContentID::EQUIP_TYPE_BOARD_CONTENT, &BuildBoard },
    { ContentID::EQUIP_TYPE_LIST_CONTENT, &BuildTypeList },
    { ContentID::EQUIP_ACTIVITY_BOARD_CONTENT, &BuildActivityBoard },
    { ContentID::EQUIP_SET_LIST_CONTENT, &BuildSetList },
    { ContentID::EQUIP_SET_DETAIL_CONTENT, &BuildSetDetail },
};

}

// Passes the same table as AddTo, so a page cannot be known to one of the two and missing from the
// other.
void EquipCraftTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void EquipCraftTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
