/*
 * Shows what a merchant's station earns and how long the merchant stays. The mediator takes the
 * map cell from the window's data and hands it to setData, which fills the fixed and random reward
 * slots from the configuration row and starts a refresh every second. That refresh redraws the
 * remaining time, tells whether one of the marches on the worker bar is camping in range, and
 * stops itself and hides the window once the merchant has closed.
 */
#include "game/march/MerchantStationIncomeView.h"
#include "content/GDSManager.h"
#include "content/csv/ListCell.h"
#include "content/tables/GDSError.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapGeometry.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/city/Worker.h"
#include "game/hud/Chrome.h"
#include "game/hud/Left.h"
#include "game/hud/WorkerBar.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapMerchantVO.h"
#include "game/march/MarchSubType.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/RewardVO.h"
#include "ui/widgets/ViewEvents.h"

namespace {

// The registration is a side effect of initialising this constant; its value carries nothing the
// view uses.
const bool registered = ZR::MVC::RegisterAttribute::Register<MerchantStationIncomeView, MerchantStationIncomeViewMediator>();

const std::string REFRESH_TIME = "refreshTime";

// Scans the table for the id and gives null when no row matches or the table fails to load, which
// is logged. The pointer does not own the row, so use it at once rather than keep it.
const MerchantStationRewardGDS* RewardRow(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        for (const auto& row : gds->merchantStationRewardGDS())
            if (row && row->ID == id)
                return row.get();
    } catch (const GDSError& e) {
        ZRLog::PrintfError(std::string("station rewards: ") + e.what());
    }
    return nullptr;
}

// A malformed cell is logged and yields no entries, so its slots hide while the rest of the dialog
// still works. Fill reads positions 1 and 2 of an entry without checking its length, so the 3
// passed here must not shrink.
IntArrays Triples(const std::string& cell, std::string_view column, int32_t row)
{
    try {
        return csv::ReadIntArrays(cell, column, 3);
    } catch (const GDSError& e) {
        ZRLog::PrintfError("station reward row " + std::to_string(row) + ": " + e.what());
        return {};
    }
}

// Slot i shows entry i; the rest hide; an item without a row hides its slot.
void Fill(std::vector<engine::Weak<RewardListItem>>& slots, const IntArrays& entries)
{
    auto items = ItemProxy::Instance();
    for (size_t i = 0; i < slots.size(); ++i) {
        auto slot = slots[i].Get();
        if (!slot)
            continue;
        // Position 1 is the item id and position 2 the count: an entry of 0, 1201, 5 shows item
        // 1201 five times over. With 5 slots and 3 entries, slots 3 and 4 hide; entries beyond the
        // last slot are dropped.
        auto item = i < entries.size() && items ? items->getGdsItemRecord(entries[i][1]) : nullptr;
        ViewEvents::SetActive(slot, item != nullptr);
        if (!item)
            continue;
        auto reward = std::make_shared<ZRClient::RewardVO>();
        reward->item_ico = item->getIcoPath();
        reward->itemName = item->name();
        reward->itemDesc = item->desc();
        reward->itemCount = entries[i][2];
        reward->item = item;
        slot->SetData(reward);
    }
}

}

const engine::MethodTable& MerchantStationIncomeView::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<MerchantStationIncomeView>(ZRContent::Methods(), { { REFRESH_TIME, &MerchantStationIncomeView::refreshTime } });
    return table;
}

void MerchantStationIncomeView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    for (auto* label : { &tip, &simgleTime, &nextTime, &remainTime, &incomesTitle, &randomsTitle })
        map.Remap(*label);
    map.Remap(remainPercent);
    map.Remap(incomesParent);
    map.Remap(randomsParent);
    for (auto& slot : incomes)
        map.Remap(slot);
    for (auto& slot : randoms)
        map.Remap(slot);
}

void MerchantStationIncomeView::Awake()
{
    (void)registered;
    ViewEvents::SetText(tip, ZR::Translate("dialogs.tips.businessman.station"));
    ViewEvents::SetText(incomesTitle, ZR::Translate("common.merchant.station.income.fix"));
    ViewEvents::SetText(randomsTitle, ZR::Translate("common.merchant.station.income.random"));
}

void MerchantStationIncomeView::OnDestroy()
{
    CancelInvoke();
    ZRContent::OnDestroy();
}

void MerchantStationIncomeView::setData(const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    vo = cell;
    // A cell without a merchant is kept, but nothing is filled and no timer starts.
    if (!vo || !vo->merchant)
        return;
    // Without a reward row the slots stay as they were, yet the countdown below still starts.
    if (const auto* row = RewardRow(vo->merchant->coc_id)) {
        ViewEvents::SetText(simgleTime, ZR::Translate("common.merchant.station.income.once.time") + ": " + Formatter::FormatTime1(row->REWARD_TIME, false));
        Fill(incomes, Triples(row->FIX_REWARD, "FIX_REWARD", row->ID));
        Fill(randoms, Triples(row->RANDOM_REWARD, "RANDOM_REWARD", row->ID));
        // The grids are laid out after both fills, when it is settled which slots are visible.
        if (auto grid = incomesParent.Get())
            grid->Reposition();
        if (auto grid = randomsParent.Get())
            grid->Reposition();
    }
    // The guard keeps a second setData from stacking another timer. The first refresh comes with
    // no delay, the next ones a second apart.
    if (!IsInvoking(REFRESH_TIME))
        InvokeRepeating(REFRESH_TIME, 0, 1);
}

// True when a worker bar carries a RESIDE march whose end point lies within the merchant's
// buyRadius of this cell. A march on its way back has type BACK and does not count. While the HUD
// is not up the answer is false.
bool MerchantStationIncomeView::IsCamping() const
{
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    auto left = chrome ? chrome->left.Get() : nullptr;
    if (!left || !vo || !vo->merchant)
        return false;
    for (const auto& [uid, weak] : left->workerbarDic.Entries()) {
        auto bar = weak.Get();
        const auto& march = bar && bar->worker ? bar->worker->marchWorker : nullptr;
        if (march && march->march_type == static_cast<int32_t>(MarchSubType::RESIDE)
            && Utils::IsInViewPoint(vo->localX, vo->localY, march->end_x, march->end_y, vo->merchant->buyRadius))
            return true;
    }
    return false;
}

void MerchantStationIncomeView::refreshTime()
{
    const auto merchant = vo ? vo->merchant : nullptr;
    if (!merchant)
        return;
    const int32_t left = merchant->LeftTime();
    // A negative time before the status turns to CLOSE leaves the bar and its text alone, but the
    // line about the station below is still redrawn.
    if (left >= 0 && merchant->status != MapMerchantStatus::CLOSE) {
        if (auto slider = remainPercent.Get())
            slider->SetValue(merchant->progress());
        const char* key = merchant->status == MapMerchantStatus::OPEN ? "common.merchant.open" : "common.merchant.close";
        ViewEvents::SetText(remainTime, ZR::Translate(key, { { "time", Formatter::FormatTime(left, false) } }));
    } else if (merchant->status == MapMerchantStatus::CLOSE) {
        // The timer is cancelled before the window is hidden, so the hide is not asked again every
        // second.
        CancelInvoke(REFRESH_TIME);
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::MAP_MERCHANT_STATION_INCOME_DIALOG));
        return;
    }
    // An open merchant shows either the camping text or the one for no station; any other status
    // that gets here shows the station time text, without looking at the marches.
    if (merchant->status == MapMerchantStatus::OPEN)
        ViewEvents::SetText(nextTime, ZR::Translate(IsCamping() ? "common.camping" : "common.merchant.none.station"));
    else
        ViewEvents::SetText(nextTime, ZR::Translate("common.merchant.none.station.time"));
}

void MerchantStationIncomeViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.merchant.station.income"));
    // The pointer form of any_cast gives null instead of throwing when the type differs. The
    // caller must pass exactly this shared_ptr type, since a pointer to a derived or const cell
    // does not match; otherwise the window shows its title and no data.
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    if (!cell || !*cell)
        return;
    if (auto view = std::dynamic_pointer_cast<MerchantStationIncomeView>(Page()))
        view->setData(*cell);
}
