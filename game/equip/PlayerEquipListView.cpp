/*
 * Shows the player's owned pieces of one equipment type in a scrolling grid, with a panel of
 * bonuses for the selected piece and buttons to wear it, take it off or open its details. The
 * mediator hands the type to the view and asks for an update, and a later equipment change asks
 * again. An update reads the pieces from EquipProxy, sorts them and has the list ask for rows,
 * which build one cell per piece. Cells talk back through messages sent up the scene tree, matched
 * by name against the view's method table. Delayed steps use the same table, so a string name and
 * its table entry have to agree. The selection is kept as a player equipment id in currItem, with
 * -1 for none, and the piece is looked up again whenever a button is pressed.
 */
#include "game/equip/PlayerEquipListView.h"
#include "core/text/Lines.h"
#include "content/LanguageManager.h"
#include "content/tables/EquipTables.h"
#include "content/text/ZRRTL.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "core/widgets/CollectionEffects.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/equip/EquipButtonIndicator.h"
#include "game/equip/EquipInlayDetail.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipSetVO.h"
#include "game/equip/EquipTypeConstants.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/SpecialEquipTimer.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <cctype>

namespace {

// Runs during static initialisation and pairs the view type with its mediator. The mention in
// Awake keeps the otherwise unread constant in use.
const bool registered = ZR::MVC::RegisterAttribute::Register<PlayerEquipListView, PlayerEquipListMediator>();

// These three names serve both as keys in the view's method table and as arguments to Invoke, so
// the two uses can't drift apart.
constexpr const char* ANIMATE = "playEquipmentAnimation";
constexpr const char* RESET = "ListResetPosition";
constexpr const char* REBUILD = "PlayEquipedListview";

void SetShown(const engine::Weak<engine::SceneObject>& w, bool on)
{
    if (auto o = w.Get())
        o->SetActive(on);
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// "[242217]" before the text, converted first in a right-to-left language.
void Dark(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    // The conversion runs on the bare text, before the prefix is joined on, so the bracketed code
    // keeps its character order. The label's own conversion is turned off because the text would
    // otherwise be converted twice.
    auto l = label.Get();
    if (!l)
        return;
    if (LanguageManager::isGameLangRTL()) {
        l->SetRtlConvert(false);
        l->SetText("[242217]" + ZRRTL::Convert(text));
    } else {
        l->SetText("[242217]" + text);
    }
}

}

// The cell

const engine::MethodTable& PlayerEquipItem::Methods() const
{
    // Built once, on the first call, on top of the base class's table. The string keys are what
    // messages are matched by, so renaming a method here means changing its callers' strings too.
    static const engine::MethodTable table = engine::MethodTable::Of<PlayerEquipItem>(GridItem::Methods(),
        { { "OnClickItem", &PlayerEquipItem::OnClickItem }, { "OnEquipmentTweenFinished", &PlayerEquipItem::OnEquipmentTweenFinished } });
    return table;
}

// Passes each scene reference the cell declares through the map, after the base class has done its
// own. A newly added reference field needs its own line here.
void PlayerEquipItem::RemapReferences(const engine::ReferenceMap& map)
{
    GridItem::RemapReferences(map);
    map.Remap(quality);
    map.Remap(equipStatus);
    map.Remap(normal);
    map.Remap(empty);
    map.Remap(select);
    map.Remap(lblEmptyContent);
    map.Remap(specialTimer);
}

// Fills the cell from one piece. The piece is stored before the checks, so equipVO is set even
// when the method returns early and leaves the visuals as they were. A null piece therefore clears
// equipVO and changes nothing on screen.
void PlayerEquipItem::initData(const std::shared_ptr<ZRClient::EquipVO>& piece)
{
    equipVO = piece;
    type = EquipMainTypeConstants::PLAYER;
    if (!piece)
        return;
    // A non-zero ID without a buff row is logged and not drawn. An ID of 0 passes even without
    // that row, and its frame then takes the colour for quality 0.
    if (piece->ID() != 0 && !piece->equipmentBuffGDS) {
        ZRLog::Printf("-----Equip id:" + std::to_string(piece->ID()) + " is not exist!");
        return;
    }
    if (auto* o = Object())
        o->SetName(std::to_string(piece->ID()));
    SetShown(normal, true);
    SetShown(empty, false);
    auto equips = EquipProxy::Instance();
    if (equips) {
        // The icon callback may run after the row has been rebuilt and this cell is gone. It holds
        // the cell weakly, so a late texture is dropped and doesn't keep the cell alive.
        const engine::Weak<PlayerEquipItem> self(std::static_pointer_cast<PlayerEquipItem>(shared_from_this()));
        equips->loadEquipIconTexture2D(piece, [self](std::shared_ptr<engine::Texture> t) {
            if (auto cell = self.Get())
                cell->setIco(std::move(t));
        }, this);
        if (auto frame = quality.Get()) {
            frame->SetMainTexture(equips->loadIcoBGTexture());
            frame->SetColor(Utils::getQualityColor(piece->equipmentBuffGDS ? piece->equipmentBuffGDS->EQUIP_QUALITY : 0));
        }
        equips->setEquipInlay(EquipMainTypeConstants::PLAYER, piece, _ico.Get());
    }
    // Worn mark and selection are set explicitly, because the cell is a copy of a template. A
    // fresh cell thus starts unselected, and the view has to mark the chosen one again after each
    // reload.
    setEquipStatus();
    setSelect(false);
    if (auto timer = specialTimer.Get())
        timer->setSpecialEquipTime(piece);
}

// Can be called again on its own after isEquiped changes. Besides toggling the mark it tints the
// child named "bg" red for a worn piece and sets it back to white otherwise; with no piece the
// cell counts as not worn.
void PlayerEquipItem::setEquipStatus()
{
    const bool worn = equipVO && equipVO->isEquiped;
    SetShown(equipStatus, worn);
    if (auto* o = Object())
        if (auto bg = o->Find("bg"))
            if (auto sprite = bg->GetComponent<engine::UISprite>())
                sprite->SetColor(worn ? engine::Color { 1, 0, 0, 1 } : engine::Color::White());
}

void PlayerEquipItem::playEquipmentAni(bool forward)
{
    auto* o = Object();
    auto bg = o ? o->Find("bg") : nullptr;
    auto tween = bg ? bg->GetComponent<engine::TweenColor>() : nullptr;
    if (!tween)
        return;
    // Rewinding first makes a repeated call start from the first frame, not from where the last
    // run stopped.
    tween->ResetToBeginning();
    tween->Play(forward);
}

void PlayerEquipItem::setSelect(bool on) { SetShown(select, on); }

// The message carries the shared pointer itself, the same type that the view's clickItem takes. A
// cell without a piece sends a null pointer, which clickItem ignores.
void PlayerEquipItem::OnClickItem()
{
    if (auto* o = Object())
        o->SendMessageUpwards("clickItem", std::any(equipVO));
}

// Reached by name through the method table. It passes the end of the flash up to the view, which
// then scrolls the list back to the top.
void PlayerEquipItem::OnEquipmentTweenFinished()
{
    if (auto* o = Object())
        o->SendMessageUpwards("PlayEquipmentAniFinished", std::any());
}

// The row

void PlayerEquipGridItem::addItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& records)
{
    // Guards the id map against the other methods of this row. The mutex is recursive, so code
    // running under the lock may enter another locking method of the same row on the same thread.
    std::lock_guard guard(m_lock.mutex);
    auto g = uigrid.Get();
    auto cellTemplate = item.Get();
    if (!g || !cellTemplate || !cellTemplate->Object())
        return;
    const auto parent = g->ObjectPtr();
    for (const auto& record : records) {
        auto piece = std::static_pointer_cast<ZRClient::EquipVO>(record);
        if (!piece)
            continue;
        auto object = engine::SceneObject::Instantiate(*cellTemplate->Object(), parent);
        object->ResetTransform();
        object->SetActive(true);
        auto cell = object->GetComponent<PlayerEquipItem>();
        if (!cell)
            continue;
        // initUI receives the new object before initData, which names that object and searches its
        // children.
        cell->initUI(object);
        cell->initData(piece);
        if (isScaledCells) {
            g->CellWidth = CELL_SIZE;
            g->CellHeight = CELL_SIZE;
            object->SetLocalScale({ CELL_SCALE, CELL_SCALE, 1 });
        }
        // Keyed by PlayerEquipID, which identifies one owned piece, not by ID, which two owned
        // pieces may share. If an id came twice in a row, the later cell would replace the earlier
        // one in the map.
        items[piece->PlayerEquipID] = cell;
    }
    // One layout pass after the loop places all new cells, using the cell size that the scaled
    // case may just have set.
    g->Reposition();
}

// The map is emptied together with the row's cells, so a reused row can't answer for the pieces it
// showed before.
void PlayerEquipGridItem::removeGridItems()
{
    std::lock_guard guard(m_lock.mutex);
    items.clear();
    ListGridItem::removeGridItems();
}

// Returns null both for an unknown id and for a cell that has since been destroyed, as the map
// holds cells weakly.
std::shared_ptr<PlayerEquipItem> PlayerEquipGridItem::getItem(int64_t id)
{
    std::lock_guard guard(m_lock.mutex);
    auto it = items.find(id);
    return it == items.end() ? nullptr : it->second.Get();
}

// Copies the live cells out under the lock, in ascending id order, so a caller can work through
// them after the lock is released.
std::vector<std::shared_ptr<PlayerEquipItem>> PlayerEquipGridItem::Cells()
{
    std::lock_guard guard(m_lock.mutex);
    std::vector<std::shared_ptr<PlayerEquipItem>> cells;
    for (const auto& [id, cell] : items)
        if (auto c = cell.Get())
            cells.push_back(c);
    return cells;
}

std::shared_ptr<IListItem> PlayerEquipGridItem::RowOf(GridItemListView& view, ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<PlayerEquipGridItem>(view.initListViewCell(list, index));
    // datas holds one vector of records per row, so the list index picks a whole row. The index is
    // checked for being negative before the cast to size_t, which would turn -1 into a huge
    // number.
    if (row && index >= 0 && static_cast<size_t>(index) < view.datas.size())
        row->addItemIntoGrid(view.datas[static_cast<size_t>(index)]);
    return row;
}

std::shared_ptr<PlayerEquipItem> PlayerEquipGridItem::VisibleCell(const engine::Weak<ZRListView>& listView, int64_t id)
{
    return PickVisible<PlayerEquipGridItem>(listView, [id](const auto& row) { return row->getItem(id); });
}

void PlayerEquipGridItem::OnDestroy()
{
    std::lock_guard guard(m_lock.mutex);
    items.clear();
}

void PlayerEquipBuffItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(bg);
    map.Remap(name);
    map.Remap(value);
    map.Remap(line);
}

// The view

const engine::MethodTable& PlayerEquipListView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<PlayerEquipListView>(GridItemListView::Methods(),
        { { "clickItem", &PlayerEquipListView::clickItem }, { "clickItemUse", &PlayerEquipListView::clickItemUse },
            { "clickDetail", &PlayerEquipListView::clickDetail }, { "clickView", &PlayerEquipListView::clickView },
            { "PlayEquipmentAniFinished", &PlayerEquipListView::PlayEquipmentAniFinished }, { ANIMATE, &PlayerEquipListView::playEquipmentAnimation },
            { RESET, &PlayerEquipListView::ListResetPosition }, { REBUILD, &PlayerEquipListView::PlayEquipedListview } });
    return table;
}

// The list gets only a weak pointer to the view as its source of rows, so the two don't keep each
// other alive.
void PlayerEquipListView::Awake()
{
    (void)registered;
    GridItemListView::Awake();
    if (auto list = listView.Get())
        list->AskRowsOf(std::weak_ptr<PlayerEquipListView>(std::static_pointer_cast<PlayerEquipListView>(shared_from_this())));
}

std::shared_ptr<IListItem> PlayerEquipListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    return PlayerEquipGridItem::RowOf(*this, list, index);
}

std::shared_ptr<PlayerEquipItem> PlayerEquipListView::VisibleCell(int64_t id) const { return PlayerEquipGridItem::VisibleCell(listView, id); }

// Does nothing when the piece's row is scrolled out of sight, since only visible rows are
// searched.
void PlayerEquipListView::Mark(int64_t id, bool on) const
{
    if (auto cell = VisibleCell(id))
        cell->setSelect(on);
}

// Chooses between closing the window, animating a change and rebuilding. Pass false for a first
// fill, which rebuilds at once, and true after a change, which may animate first.
void PlayerEquipListView::updatePlayerEquipList(bool isEquip)
{
    auto equips = EquipProxy::Instance();
    auto pieces = equips ? equips->getPlayerEquipsByType(equipType) : std::vector<std::shared_ptr<ZRClient::EquipVO>> {};
    // With nothing left to show, the dedicated dialog is hidden through the frame manager, while
    // any other window steps back to its previous content.
    if (pieces.empty()) {
        auto w = window.Get();
        if (w && w->id == WindowID::PLAYER_EQUIP_LIST_DIALOG) {
            if (auto frames = ZRFrameManager::Instance())
                frames->Hide(w->id);
        } else if (w) {
            w->BackWindow();
        }
        return;
    }
    std::shared_ptr<ZRClient::EquipVO> worn;
    for (const auto& piece : pieces)
        if (piece && piece->isEquiped) {
            worn = piece;
            break;
        }
    // Animates only when a piece is worn and its ID differs from the last one seen. Going from ID
    // 100 to 205 animates and rebuilds later; taking 205 off leaves worn null and rebuilds at
    // once. Two pieces with the same ID count as no change and also rebuild.
    if (isEquip && worn && worn->ID() != preEquipedID) {
        if (Object() && Object()->ActiveInHierarchy())
            playColllectionEquipment(worn);
    } else {
        Rebuild(std::move(pieces));
    }
    // Stored after the comparison above has used the old value; 0 stands for nothing worn. worn
    // holds its own reference, so moving pieces away doesn't affect it.
    preEquipedID = worn ? worn->ID() : 0;
}

// The order matters: sort, split into rows, reload the cells, then focus and select. The last two
// read datas and look for visible cells, which have to exist by then.
void PlayerEquipListView::Rebuild(std::vector<std::shared_ptr<ZRClient::EquipVO>> pieces)
{
    EquipProxy::sorlEquipmentList(&pieces);
    std::vector<std::shared_ptr<ZRClientVO>> records(pieces.begin(), pieces.end());
    initData(records);
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    // The status goes from 0 to 1 when a piece to focus was given, and to 2 once it is found. At 2
    // later rebuilds no longer scroll; if the piece isn't found it stays 1 and the next rebuild
    // looks again.
    if (equipmentAniStatus == 0 && playerEquipmentID > 0)
        equipmentAniStatus = 1;
    focusEquipment();
    autoSelect();
}

void PlayerEquipListView::focusEquipment()
{
    if (equipmentAniStatus != 1 || datas.empty())
        return;
    for (size_t r = 0; r < datas.size(); ++r)
        for (const auto& record : datas[r]) {
            auto piece = std::static_pointer_cast<ZRClient::EquipVO>(record);
            if (!piece || piece->PlayerEquipID != playerEquipmentID)
                continue;
            // Scroll time grows with the row, and the flash follows one step later. For row index
            // 5 the scroll takes 5 * 0.08 = 0.4 seconds and the flash starts after 6 * 0.08 =
            // 0.48, when the cell should be in view.
            if (auto list = listView.Get())
                list->Focus(static_cast<int>(r), static_cast<float>(r) * FOCUS_SPEED, false);
            equipmentAniStatus = 2;
            Invoke(ANIMATE, static_cast<float>(r + 1) * FOCUS_SPEED);
            return;
        }
}

void PlayerEquipListView::playEquipmentAnimation()
{
    // The cell is looked up when the delay ends, not when it is scheduled, because its row may not
    // have been among the visible ones before the scroll.
    if (auto cell = VisibleCell(playerEquipmentID))
        cell->playEquipmentAni(true);
}

// Scrolls back to the first row over 0.3 seconds, then resets the position after the same delay so
// the reset doesn't cut the movement short.
void PlayerEquipListView::PlayEquipmentAniFinished()
{
    if (auto list = listView.Get())
        list->Focus(0, BACK_TIME, false);
    Invoke(RESET, BACK_TIME);
}

void PlayerEquipListView::ListResetPosition()
{
    if (auto list = listView.Get())
        list->ResetPosition();
}

// Shows a change of worn piece on the existing cells, then schedules the rebuild 2 seconds later
// so the effect plays before the cells are replaced.
void PlayerEquipListView::playColllectionEquipment(const std::shared_ptr<ZRClient::EquipVO>& worn)
{
    std::shared_ptr<PlayerEquipItem> found;
    ForEachVisible<PlayerEquipGridItem>(listView, [&](const auto& row) {
        for (const auto& cell : row->Cells()) {
            if (!cell->equipVO)
                continue;
            // Compares by PlayerEquipID, so of two pieces with the same ID just one gets the mark.
            // The flag is written into the shared record itself, for visible cells only; the
            // others are refreshed by the later rebuild.
            const bool isWorn = cell->equipVO->PlayerEquipID == worn->PlayerEquipID;
            cell->equipVO->isEquiped = isWorn;
            cell->setEquipStatus();
            if (isWorn)
                found = cell;
        }
    });
    if (found)
        if (auto icon = found->_ico.Get())
            Utils::collectionEquipment(icon->Object(), worn->equipmentBuffGDS ? worn->equipmentBuffGDS->EQUIP_QUALITY : 0);
    Invoke(REBUILD, REBUILD_DELAY);
}

// Reads the pieces afresh, since they may have changed during the delay, and reloads without
// resetting the position first.
void PlayerEquipListView::PlayEquipedListview()
{
    auto equips = EquipProxy::Instance();
    auto pieces = equips ? equips->getPlayerEquipsByType(equipType) : std::vector<std::shared_ptr<ZRClient::EquipVO>> {};
    EquipProxy::sorlEquipmentList(&pieces);
    clearData();
    initData(std::vector<std::shared_ptr<ZRClientVO>>(pieces.begin(), pieces.end()));
    if (auto list = listView.Get())
        list->ReloadData();
    for (size_t r = 0; r < datas.size(); ++r)
        for (const auto& record : datas[r])
            if (auto piece = std::static_pointer_cast<ZRClient::EquipVO>(record); piece && piece->isEquiped) {
                // The reset waits 0.08 seconds per row above the first worn piece: none for row 0,
                // 0.24 for row 3. Without a worn piece the position is left alone.
                Invoke(RESET, static_cast<float>(r) * FOCUS_SPEED);
                autoSelect();
                return;
            }
    autoSelect();
}

// Selects the first piece of the first row. It has to follow a reload: the mark needs an existing
// cell, and the previous mark went away with the old cells.
void PlayerEquipListView::autoSelect()
{
    if (datas.empty() || datas.front().empty())
        return;
    auto piece = std::static_pointer_cast<ZRClient::EquipVO>(datas.front().front());
    if (!piece)
        return;
    setItemDesc(piece);
    Mark(piece->PlayerEquipID, true);
}

void PlayerEquipListView::clickItem(std::shared_ptr<ZRClient::EquipVO> piece)
{
    if (!piece)
        return;
    // The old cell is unmarked before setItemDesc overwrites currItem, after which its id would be
    // lost.
    if (currItem != -1)
        Mark(currItem, false);
    GridItemListView::clickItem(std::to_string(piece->PlayerEquipID));
    setItemDesc(piece);
    Mark(piece->PlayerEquipID, true);
}

// Makes the piece the current one and rebuilds the bonus panel from two parallel texts, names and
// values, in which line i of one belongs to line i of the other.
void PlayerEquipListView::setItemDesc(const std::shared_ptr<ZRClient::EquipVO>& piece)
{
    if (!piece)
        return;
    currItem = piece->PlayerEquipID;
    SetText(label_name, piece->Name());
    SetText(label_level, ZR::Translate("common.lv") + std::to_string(piece->equipmentGDS ? piece->equipmentGDS->EQUIP_LV : 0));

    std::array<std::string, 2> texts;
    // In difference mode the piece is compared with the one worn in the same EQUIP_TYPE, or with
    // nothing when none is worn. If no text comes back, the panel keeps just its heading.
    if (isShowDiff) {
        auto equips = EquipProxy::Instance();
        auto worn = equips && piece->equipmentGDS ? equips->getPlayerEquiped(piece->equipmentGDS->EQUIP_TYPE) : nullptr;
        std::optional<FloatArrays> wornBuffs;
        if (worn)
            wornBuffs = worn->MATERIAL_BUFFS;
        if (auto diff = piece->getEquipBuffsString(wornBuffs))
            texts = *diff;
    } else {
        texts = piece->getEquipBuffsString1();
    }
    std::string names = ZR::Translate("common.equipbonus") + "\n" + texts[0];
    // The leading line break puts an empty value beside the heading. An empty value is what makes
    // setEquipBuffItem draw a line as a title.
    std::string values = "\n" + texts[1];
    // Remembers where the gem part begins, so its heading can be inserted afterwards, and only if
    // at least one slot held a gem with a table row. Inserting in both texts keeps their lines
    // paired.
    const size_t namesAt = names.size();
    const size_t valuesAt = values.size();
    bool gemmed = false;
    for (const int32_t gem : piece->Gems.value_or(ZRClient::EquipVO::Slots {})) {
        if (gem <= 0)
            continue;
        auto row = EquipProxy::getGemGDS(gem);
        if (!row)
            continue;
        const auto gemTexts = EquipProxy::getEquipGemBuffsString(row->ParseGemBuff());
        names += gemTexts[0].value_or("");
        values += gemTexts[1].value_or("");
        gemmed = true;
    }
    if (gemmed) {
        names.insert(namesAt, ZR::Translate("common.gembonus") + "\n");
        values.insert(valuesAt, "\n");
    }
    const auto namePieces = ZR::SplitLines(names);
    const auto valuePieces = ZR::SplitLines(values);
    // The last name piece is not counted. For text ending in a line break that is the empty rest:
    // "A\nB\n" splits into A, B and an empty piece, giving two lines.
    const size_t n = namePieces.size() - 1;
    auto g = grid.Get();
    auto parent = g ? g->ObjectPtr() : nullptr;
    // The child count is read anew for each line, because a line beyond the existing ones adds a
    // child. With 3 children and 5 lines, the first 3 are reused and 2 are created.
    for (size_t i = 0; i < n; ++i)
        setEquipBuffItem(namePieces[i], i < valuePieces.size() ? valuePieces[i] : std::string(), parent ? parent->Children().size() : 0, i);
    if (parent) {
        // Surplus lines of a longer earlier description go from the end. Detaching comes first
        // because it shortens the child list, which is what ends this loop.
        while (parent->Children().size() > n) {
            auto last = parent->Children().back();
            last->SetParent(nullptr);
            engine::SceneObject::Destroy(last);
        }
        g->RepositionNow = true;
        if (auto holder = parent->ParentPtr())
            if (auto box = holder->GetComponent<engine::BoxCollider>()) {
                // Fits the collider to the lines with its top edge at 0. With a CellHeight of 30
                // and 6 lines the height is 180 and the centre -90, so it spans from 0 down to
                // -180.
                const float height = g->CellHeight * static_cast<float>(n);
                box->SetSize({ box->Size().x, height, 0 });
                box->SetCenter({ box->Center().x, -0.5f * height, 0 });
            }
    }
    SetText(label_equip, ZR::Translate(piece->isEquiped ? "common.unequip" : "common.equip"));
    SetText(label_view, ZR::Translate("common.view"));
}

// Fills line i of the panel, reusing child i when it is below count and otherwise copying the
// template under the grid. A missing template matters only when a new line is needed.
void PlayerEquipListView::setEquipBuffItem(const std::string& name, const std::string& value, size_t count, size_t i)
{
    auto g = grid.Get();
    auto tmpl = gridItemTemp.Get();
    if (!g || !g->Object())
        return;
    auto parent = g->ObjectPtr();
    std::shared_ptr<engine::SceneObject> object;
    if (i < count) {
        object = parent->Children()[i];
    } else {
        if (!tmpl || !tmpl->Object())
            return;
        object = engine::SceneObject::Instantiate(*tmpl->Object(), parent);
        object->SetName(std::to_string(i));
        object->ResetTransform();
    }
    auto row = object->GetComponent<PlayerEquipBuffItem>();
    if (!row)
        return;
    row->isTitle = value.empty();
    object->SetActive(true);
    // Titles have their own background; other lines alternate by index, dark for even and light
    // for odd. Titles count in the index too, so the line right after the first heading, at index
    // 1, is light.
    if (auto bg = row->bg.Get())
        bg->SetSpriteName(row->isTitle ? "common_out_bg" : i % 2 == 0 ? "common_table_dark" : "common_table_light");
    SetShown(row->line, row->isTitle);
    // Difference mode writes the texts unchanged, while plain mode prefixes them through Dark and
    // removes the value label's effect.
    if (isShowDiff) {
        SetText(row->name, name);
        SetText(row->value, value);
    } else {
        Dark(row->name, name);
        Dark(row->value, value);
        if (auto v = row->value.Get())
            v->SetEffectStyle(engine::UILabel::Effect::None);
    }
}

void PlayerEquipListView::clickItemUse()
{
    auto equips = EquipProxy::Instance();
    auto net = NetProxy::Instance();
    if (currItem == -1 || !equips || !net)
        return;
    // Looked up by id at the moment of the press, so the choice between wearing and taking off
    // follows the current isEquiped, not the state when the cell was drawn.
    auto piece = equips->getPlayerEquipVO(currItem);
    if (!piece)
        return;
    const auto busy = EquipButtonIndicator(btn_equip, {});
    if (piece->isEquiped)
        net->OnUnEquipItem(piece->PlayerEquipID, piece->equipmentGDS ? piece->equipmentGDS->EQUIP_TYPE : 0, busy);
    else
        net->OnEquipItem(piece->PlayerEquipID, busy, nullptr);
}

void PlayerEquipListView::clickDetail()
{
    auto equips = EquipProxy::Instance();
    auto piece = currItem == -1 || !equips ? nullptr : equips->getPlayerEquipVO(currItem);
    // The set is found by the piece's ID, and a piece without one opens nothing.
    auto set = piece ? EquipProxy::getEquipSetGDS(piece->ID()) : nullptr;
    if (!set)
        return;
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::EQUIP_SET_DETAIL_CONTENT), std::make_shared<ZRClient::EquipSetVO>(set->EQUIP_SET));
}

void PlayerEquipListView::clickView()
{
    auto equips = EquipProxy::Instance();
    auto piece = currItem == -1 || !equips ? nullptr : equips->getPlayerEquipVO(currItem);
    if (!piece)
        return;
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::EQUIP_INLAY_DETAIL_CONTENT), EquipInlayData { piece, false });
}

// The mediator

std::string PlayerEquipListMediator::TitleKey(int32_t equipType)
{
    if (equipType == EquipTypeConstants::SPECIAL1 || equipType == EquipTypeConstants::SPECIAL2)
        return "common.event.equipment";
    return "common." + std::string(EquipTypeConstants::NameOf(equipType));
}

void PlayerEquipListMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    // The pointer form of any_cast gives null for a different payload type instead of throwing, so
    // wrong data ends in the log line below.
    const auto* list = std::any_cast<EquipTypeListData>(&data);
    if (!view || !list) {
        ZRLog::PrintfError(std::string(NAME) + ": no list data");
        return;
    }
    SetTitle(ZR::Translate(TitleKey(list->equipType)));
    // Old rows and the fields are set up before updatePlayerEquipList, which reads equipType to
    // fetch the pieces and playerEquipmentID to decide whether to scroll.
    view->clearData();
    view->equipType = list->equipType;
    view->type = list->viewType;
    view->playerEquipmentID = list->playerEquipmentID;
    view->updatePlayerEquipList(false);
    view->setEmptyWarning();
}

ZR::MVC::NotificationInterests PlayerEquipListMediator::ListNotificationInterests()
{
    // The view is held weakly and checked for a scene object, so a change arriving after it has
    // gone is ignored.
    return { { EquipNotication::PLAYER_EQUIP_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
                  if (auto view = m_view.lock(); view && view->Object())
                      view->updatePlayerEquipList(true);
              } } };
}
