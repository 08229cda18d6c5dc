/*
 * Fills the storage box with the player's pieces, materials or gems, one tab at a time. A parse
 * method turns the current tab into a flat list of records, RefreshData groups them into rows, and
 * the list view then asks ItemForRowAtIndexPath for each row it needs. A click travels up from the
 * cell to OnClickStorageItem and on through two handlers to the mediator, which opens the matching
 * page. The mediator also rebuilds the piece tab when equipment or slots change.
 */
#include "game/equip/StorageBoxListView.h"
#include "content/GDSManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/equip/EquipInlayDetail.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/StorageBoxListGridItem.h"
#include "game/equip/StorageBoxNotification.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>

namespace {

// Registers the view with its mediator during static initialisation. Awake mentions the variable
// just so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<StorageBoxListView, StorageBoxListViewMediator>();

using Kind = StorageBoxRecord::Kind;
using Records = std::vector<std::shared_ptr<StorageBoxRecord>>;

// Pads the list with empty places. Afterwards its size leaves the same remainder by ROW_CELLS as
// TAIL_CELLS does, so a tail of whole rows ends the list on a full row: with rows of 5 and a tail
// of 10, 12 records would get 8 more and make 20. The subtraction is unsigned, so TAIL_CELLS must
// not be smaller than ROW_CELLS - 1.
void AddTail(Records& list, Kind kind)
{
    const size_t n = StorageBoxListView::TAIL_CELLS - list.size() % StorageBoxListView::ROW_CELLS;
    for (size_t i = 0; i < n; ++i)
        list.push_back(StorageBoxRecord::Holder(kind, StorageBoxItem::EMPTY_ID));
}

// The first gem row of the type at the level; 0 for none.
int32_t GemRowId(GDSManager& gds, int32_t type, int32_t level)
{
    for (const auto& row : gds.equipGemGDS())
        if (row && row->GemType() == type && row->GEM_LEVEL == level)
            return row->GEM_ID;
    return 0;
}

}

const engine::MethodTable& StorageBoxListView::Methods() const
{
    // "OnClickStorageItem" is the message StorageBoxItem sends upwards; the two strings have to
    // match.
    static const engine::MethodTable t = engine::MethodTable::Of<StorageBoxListView>(GridItemListView::Methods(),
        { { "OnSelectEquip", &StorageBoxListView::OnSelectEquip }, { "OnSelectMaterials", &StorageBoxListView::OnSelectMaterials },
            { "OnSelectGem", &StorageBoxListView::OnSelectGem }, { "OnCraft", &StorageBoxListView::OnCraft },
            { "OnClickStorageItem", &StorageBoxListView::OnClickStorageItem } });
    return t;
}

void StorageBoxListView::Awake()
{
    (void)registered;
    GridItemListView::Awake();
    // The list gets a weak pointer to the view, so asking for rows doesn't keep the view alive.
    if (auto list = listView.Get())
        list->AskRowsOf(std::weak_ptr<StorageBoxListView>(std::static_pointer_cast<StorageBoxListView>(shared_from_this())));
    // Runs parallel to tabLabels, in the order of the tabs. A further label needs a key here, as
    // the index isn't checked.
    constexpr std::array<std::string_view, 3> keys { "storagebox.tab.equipment", "storagebox.tab.material", "storagebox.tab.gem" };
    for (size_t i = 0; i < tabLabels.size(); ++i)
        if (auto label = tabLabels[i].Get())
            label->SetText(ZR::Translate(std::string(keys[i])));
}

// Lists the sorted pieces, then empty places up to the player's slot count, then locked ones.
Records StorageBoxListView::parseEquipments()
{
    Records list;
    auto equips = EquipProxy::Instance();
    auto pieces = equips ? equips->GetPlayerEquipments() : std::vector<EquipProxy::EquipPtr> {};
    // Nulls go before sorting and counting, so they neither reach the sort nor take up a slot.
    pieces.erase(std::remove(pieces.begin(), pieces.end(), nullptr), pieces.end());
    EquipProxy::sorlEquipmentList(&pieces);
    for (const auto& piece : pieces)
        list.push_back(StorageBoxRecord::Of(piece));
    auto player = PlayerProxy::Instance();
    const int32_t slots = std::max(player ? player->equipSlot() : 0, 0);
    // Carried through both loops. With 7 pieces and 10 slots, 3 empty places follow and then
    // LOCKED_SLOTS locked ones. With 12 pieces and 10 slots there are no empty places and two
    // fewer locked ones. The 64-bit type keeps the sum of slots and LOCKED_SLOTS from overflowing.
    int64_t held = static_cast<int64_t>(pieces.size());
    for (; held < slots; ++held)
        list.push_back(StorageBoxRecord::Holder(Kind::EQUIPMENT, StorageBoxItem::EMPTY_ID));
    for (; held < static_cast<int64_t>(slots) + LOCKED_SLOTS; ++held)
        list.push_back(StorageBoxRecord::Holder(Kind::EQUIPMENT, StorageBoxItem::LOCKED_ID));
    return list;
}

// For each material type the player has, lists qualities 1 to 6 in order, using the held item or
// else a table row with count 0. Someone with just quality 2 of a type sees that one bright and
// the others dark, as far as the table has rows for them. Types the player has nothing of don't
// appear.
Records StorageBoxListView::parseMaterials()
{
    Records list;
    auto items = ItemProxy::Instance();
    const auto owned = items ? items->GetMaterialsList() : std::vector<ItemPtr> {};
    // A vector searched linearly rather than a set, so types stay in the order in which the owned
    // items first show them.
    std::vector<int32_t> types;
    for (const auto& item : owned)
        if (item && std::find(types.begin(), types.end(), item->materialType()) == types.end())
            types.push_back(item->materialType());
    auto gds = GDSManager::Instance();
    for (const int32_t type : types) {
        GDSList<MaterialGDS> rows;
        if (gds) {
            // If the table can't be read, the error is logged and rows stays empty: held items
            // still appear, just without the dark ones between them.
            try {
                rows = gds->GetMaterialsGDSByType(type);
            } catch (const std::exception& e) {
                ZRLog::PrintfError(std::string("StorageBoxListView: the material table: ") + e.what());
            }
        }
        for (int32_t q = 1; q <= 6; ++q) {
            const auto held = std::find_if(owned.begin(), owned.end(), [&](const ItemPtr& i) { return i && i->materialType() == type && i->quality() == q; });
            if (held != owned.end()) {
                list.push_back(StorageBoxRecord::Of(*held));
                continue;
            }
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->MATERIAL_TYPE == type && r->MATERIAL_QUALITY == q; });
            if (row != rows.end())
                list.push_back(StorageBoxRecord::Of(std::make_shared<ZRClient::ItemVO>((*row)->MATERIAL_ID, 0)));
        }
    }
    AddTail(list, Kind::MATERIAL);
    return list;
}

// Works like parseMaterials, with gem types and levels 1 to 6. Gems without a table row are passed
// over, because type and level are matched through it.
Records StorageBoxListView::parseGems()
{
    Records list;
    auto items = ItemProxy::Instance();
    const auto owned = items ? items->GetPlayerGemList() : std::vector<ZRClient::EquipGemPtr> {};
    std::vector<int32_t> types;
    for (const auto& gem : owned)
        if (gem && gem->gds && std::find(types.begin(), types.end(), gem->gds->GemType()) == types.end())
            types.push_back(gem->gds->GemType());
    auto gds = GDSManager::Instance();
    for (const int32_t type : types) {
        for (int32_t level = 1; level <= 6; ++level) {
            const auto held = std::find_if(owned.begin(), owned.end(), [&](const auto& g) { return g && g->gds && g->gds->GemType() == type && g->GemLevel() == level; });
            if (held != owned.end()) {
                list.push_back(StorageBoxRecord::Of(*held));
                continue;
            }
            // Stays 0 when there is no table, no matching row or an exception, and the level is
            // then left out. The try sits inside the loop, so a failure at one level doesn't end
            // the others.
            int32_t rowId = 0;
            if (gds) {
                try {
                    rowId = GemRowId(*gds, type, level);
                } catch (const std::exception& e) {
                    ZRLog::PrintfError(std::string("StorageBoxListView: the gem table: ") + e.what());
                }
            }
            if (rowId != 0)
                list.push_back(StorageBoxRecord::Of(std::make_shared<ZRClient::EquipGemVO>(rowId, 0)));
        }
    }
    AddTail(list, Kind::GEM);
    return list;
}

Records StorageBoxListView::getDataList() const
{
    switch (CurrentTab) {
    case StorageTAB::EQUIPMENT:
        return parseEquipments();
    case StorageTAB::MATERIAL:
        return parseMaterials();
    case StorageTAB::GEM:
        return parseGems();
    case StorageTAB::NONE:
        break;
    }
    return {};
}

void StorageBoxListView::InitStorageBoxData(int32_t tab)
{
    // The requested tab counts just once, while none is chosen; a later call keeps the current tab
    // and reloads it. 2 selects gems, while 7 or -1 falls back to equipment.
    if (CurrentTab == StorageTAB::NONE)
        CurrentTab = tab >= 0 && tab <= 2 ? static_cast<StorageTAB>(tab) : StorageTAB::EQUIPMENT;
    SetToggles();
    setCraft();
    RefreshData(getDataList(), false);
}

void StorageBoxListView::SetToggles()
{
    // CurrentTab is set before this runs. Should a toggle report its change, SelectTab returns at
    // once, since the tab already matches or the toggle is off.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (auto toggle = toggles[i].Get())
            toggle->Set(static_cast<int32_t>(i) == static_cast<int32_t>(CurrentTab), false);
}

// The records must be regrouped before the list reloads, because ItemForRowAtIndexPath reads its
// rows from datas. With reset the list first goes back to its start, as a tab change wants; the
// other callers leave the position alone.
void StorageBoxListView::RefreshData(const Records& records, bool reset)
{
    initListView();
    formatDatas({ records.begin(), records.end() });
    setEmptyWarning();
    if (auto list = listView.Get()) {
        if (reset)
            list->ResetPosition();
        list->ReloadData();
    }
    setCraft();
}

void StorageBoxListView::UpdateEquipmentData()
{
    // Other tabs need nothing here: SelectTab parses the pieces afresh when the player comes back
    // to them.
    if (CurrentTab == StorageTAB::EQUIPMENT)
        RefreshData(parseEquipments(), false);
}

// The one button serves two purposes. OnCraft branches on the same test, so look and action have
// to be changed together.
void StorageBoxListView::setCraft()
{
    const bool gem = CurrentTab == StorageTAB::GEM;
    if (auto sprite = spCraft.Get())
        sprite->SetSpriteName(gem ? "gem_showcase" : "equip_crafting");
    if (auto label = lblCraft.Get())
        label->SetText(ZR::Translate(gem ? "common.showcase" : "common.craft"));
    if (auto ani = aniCraft.Get())
        ani->SetActive(!gem);
}

void StorageBoxListView::SelectTab(StorageTAB tab)
{
    const auto index = static_cast<size_t>(tab);
    auto toggle = index < toggles.size() ? toggles[index].Get() : nullptr;
    // A toggle also reports when it is switched off, so the tab being left is ignored here, as is
    // a second report of the current one.
    if (!toggle || !toggle->Value() || CurrentTab == tab)
        return;
    CurrentTab = tab;
    RefreshData(getDataList(), true);
}

void StorageBoxListView::OnSelectEquip() { SelectTab(StorageTAB::EQUIPMENT); }
void StorageBoxListView::OnSelectMaterials() { SelectTab(StorageTAB::MATERIAL); }
void StorageBoxListView::OnSelectGem() { SelectTab(StorageTAB::GEM); }

void StorageBoxListView::OnCraft()
{
    if (CurrentTab == StorageTAB::GEM) {
        ZRFrameManager::Open(WindowID::GEM_LIST_DIALOG, ContentID::GEM_LIST_CONTENT, {}, WindowStyle::TRANSFORM_BIG_WINDOW);
        return;
    }
    // During a blacksmith upgrade a notice takes the place of the crafting board, and no dialog is
    // hidden or opened.
    if (EquipProxy::IsBlacksmithUpgrade()) {
        ZRAlert::Show(ZR::Translate("alert.notice.blacksmith.upgrading"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
        return;
    }
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::EQUIP_MATERIALS_DIALOG));
    ZRFrameManager::Open(WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_TYPE_BOARD_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
}

void StorageBoxListView::OnClickStorageItem(std::any record)
{
    // Gives null unless the message holds exactly this pointer type; such messages and null
    // records are ignored.
    const auto* vo = std::any_cast<std::shared_ptr<StorageBoxRecord>>(&record);
    if (!vo || !*vo)
        return;
    if ((*vo)->IsLocked()) {
        if (OnClickLockHandler)
            OnClickLockHandler();
        return;
    }
    if (OnClickItemHandler)
        OnClickItemHandler(*vo);
}

std::shared_ptr<IListItem> StorageBoxListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<StorageBoxListGridItem>(initListViewCell(list, index));
    // Each entry of datas is one row's group of records. A row with no entry is returned unfilled,
    // and a cell of another type comes back as null.
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
        row->addItemIntoGrid(datas[static_cast<size_t>(index)]);
    return row;
}

void StorageBoxListViewMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    if (!view)
        return;
    SetTitle(ZR::Translate("common.storage_box"));
    // The opening data is a tab number held as int32_t; anything else, or nothing, opens tab 0.
    const auto* tab = std::any_cast<int32_t>(&data);
    view->InitStorageBoxData(tab ? *tab : 0);
}

void StorageBoxListViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.lock()) {
        // The handlers capture a bare this, so they may not outlive the mediator; OnRemove takes
        // them off the view again.
        view->OnClickItemHandler = [this](const std::shared_ptr<StorageBoxRecord>& r) { OnClickItem(r); };
        view->OnClickLockHandler = [this] { OnClickLock(); };
    }
}

void StorageBoxListViewMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->OnClickItemHandler = nullptr;
        view->OnClickLockHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests StorageBoxListViewMediator::ListNotificationInterests()
{
    // One callback answers both notifications. It looks the view up on arrival and does nothing
    // once the view is gone.
    auto update = [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = m_view.lock())
            view->UpdateEquipmentData();
    };
    return { { StorageBoxNotification::UPDATE_EQUIPMENT_SLOT, update }, { EquipNotication::PLAYER_EQUIP_CHANGE, update } };
}

void StorageBoxListViewMediator::OnClickItem(const std::shared_ptr<StorageBoxRecord>& record)
{
    auto view = m_view.lock();
    auto window = view ? view->window.Get() : nullptr;
    // Empty places arrive here like other records and end at this line, as does a click without a
    // window to show the next page in.
    if (!record || record->IsEmpty() || !window)
        return;
    if (record->IsLocked()) {
        OnClickLock();
        return;
    }
    switch (record->kind) {
    case Kind::GEM:
        // Level 6 is the last one parseGems lists, so a toast replaces the combine page. Lower
        // levels go on to it, even the dark cells with count 0.
        if (record->gem && record->gem->GemLevel() == 6) {
            if (auto toasts = ToasterProxy::Instance())
                toasts->ShowToaster(ZR::Translate("toaster.material.combine.maxquality"), "common_tanhao", 0);
            return;
        }
        // The payload travels as a shared pointer inside the any, so the page has to cast to that
        // same pointer type; the two cases below differ in what they wrap.
        window->ShowContent(std::string(ContentID::EQUIP_MATERIALS_COMBINE_CONTENT), std::any(record->gem));
        break;
    case Kind::MATERIAL:
        window->ShowContent(std::string(ContentID::EQUIP_MATERIALS_TAB_CONTENT), std::any(record->item));
        break;
    case Kind::EQUIPMENT:
        window->ShowContent(std::string(ContentID::EQUIP_INLAY_DETAIL_CONTENT), std::any(EquipInlayData { record->equip, true }));
        break;
    }
}

void StorageBoxListViewMediator::OnClickLock() { EquipProxy::showStorageboxSlotUnlock(); }
