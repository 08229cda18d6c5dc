/*
 * Fills the healing dialog and sends the player's orders. initData looks for a running hospital
 * job first: with one, the list shows the job's troops; without one, it shows copies of the
 * wounded that can be chosen. Those copies sit in both selectedWoundedTroops and dataList, so a
 * count altered in a shared record reaches the totals once cureTroopCountChange runs.
 * TroopToBeCureResourceNeeded turns the chosen counts into stored costs, UpdateUiForCurrentTroop
 * shows them, and Heal and InstantHeal rely on them, so the costs must be refreshed after a change
 * of choice.
 */
#include "game/troops/HospitalListView.h"
#include "game/items/QuickShopPayment.h"
#include "ui/widgets/ViewEvents.h"
#include "game/troops/TrainingStoneCost.h"
#include "content/tables/PropertyConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/GoldPrice.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/IdText.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/LabelLayout.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/items/ItemProxy.h"
#include "game/items/QuickShopVO.h"
#include "game/items/StoreProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/troops/HospitalListGridItem.h"
#include "game/troops/HospitalListViewMediator.h"
#include "game/troops/HospitalProxy.h"
#include "game/troops/TroopProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

// Ties the view to its mediator as a side effect of initialising this constant.
const bool registered = ZR::MVC::RegisterAttribute::Register<HospitalListView, HospitalListViewMediator>();

// Narrows a 64-bit sum by clamping instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where
// a plain cast would turn it negative.
int32_t Saturate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

using ViewEvents::SetText;

void SetShown(const std::shared_ptr<engine::SceneObject>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

void Colour(const engine::Weak<engine::UILabel>& label, bool enough)
{
    if (auto l = label.Get())
        ItemProxy::setResourceTextColor(*l, enough);
}

// Makes a fresh record, so that choosing a count leaves the hospital's own list untouched. An
// entry without a troop record hands over its type id instead. Neither count is carried over, so
// callers must set hold_count and cure_count themselves.
std::shared_ptr<ZRClient::HospitalTroopVO> CopyOf(const ZRClient::HospitalTroopVO& entry)
{
    return entry.troopVO ? std::make_shared<ZRClient::HospitalTroopVO>(entry.troopVO) : std::make_shared<ZRClient::HospitalTroopVO>(nullptr, entry.type_id());
}

// Shared by Heal and InstantHeal, which both stop before any request when no troop is chosen.
void NothingChosen()
{
    ZRAlert::Show(ZR::Translate("alert.notice.not.select.troop"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
}

// The hospital's job record; logged when the city holds none.
ZRClient::WorkerPtr HospitalJob()
{
    // Heal needs the record just for its id, which goes out with the request; on null it gives up.
    auto city = CityProxy::Instance();
    auto job = city ? city->getHospitalWorker() : nullptr;
    if (!job)
        ZRLog::PrintfError(std::string(HospitalListViewMediator::NAME) + ": the city holds no job record of type "
            + std::to_string(static_cast<int32_t>(WorkerType::HOSPITAL)));
    return job;
}

}

const engine::MethodTable& HospitalListView::Methods() const
{
    (void)registered;
    // Built once, on the first call, on top of the base view's table. The name
    // "cureTroopCountChange" has to stay equal to HospitalItem::COUNT_CHANGE, or a changed count
    // would no longer refresh the costs.
    static const engine::MethodTable t = engine::MethodTable::Of<HospitalListView>(GridItemListView::Methods(),
        { { "SelectAllTroops", &HospitalListView::SelectAllTroops }, { "cureTroopCountChange", &HospitalListView::cureTroopCountChange },
            { "Heal", &HospitalListView::Heal }, { "InstantHeal", &HospitalListView::InstantHeal } });
    return t;
}

void HospitalListView::Awake()
{
    GridItemListView::Awake();
    // The list gets a weak reference, so it does not keep this view alive. shared_from_this needs
    // the view to be owned by a shared_ptr already.
    if (auto list = listView.Get())
        list->AskRowsOf(std::weak_ptr<HospitalListView>(std::static_pointer_cast<HospitalListView>(shared_from_this())));
    SetText(lblEmptyWarning, ZR::Translate("dialog.empty.hospital"));
}

int32_t HospitalListView::getPlayerItemCount() const
{
    auto items = ItemProxy::Instance();
    return items ? items->getPlayerItemCount(ItemProxy::ID_TRAINING_STONE) : 0;
}

// Empties the choice and the shown rows together, since both can point to the same records. Each
// refill has to start here, because the format methods append to dataList without clearing it.
void HospitalListView::clearData()
{
    selectedWoundedTroops.clear();
    dataList.clear();
    GridItemListView::clearData();
}

void HospitalListView::initData()
{
    // The fixed captions are written on the first run only; the figures below are read afresh each
    // time.
    if (!isInitUI) {
        isInitUI = true;
        SetText(lbSelect, ZR::Translate("select.all"));
        SetText(lbInstandHeal, ZR::Translate("common.heal.now"));
        SetText(lbHeal, ZR::Translate("common.heal"));
        SetText(lbWoundedText, ZR::Translate("common.wounded") + ":");
        SetText(troopHealingDesc, ZR::Translate("common.troops_currently_healing"));
    }
    initListView();
    if (auto list = listView.Get(); list && list->Object())
        if (auto box = list->Object()->GetComponent<engine::BoxCollider>())
            box->SetEnabled(true);

    // The capacity has to be read before SelectAllTroops, whose filling compares a running total
    // with it. A missing proxy counts as 0.
    auto hospital = HospitalProxy::Instance();
    auto city = CityProxy::Instance();
    totalWounded = hospital ? hospital->getWoundedTroopCount() : 0;
    hospitalCapacity = city ? city->City.woundedCapacity() : 0;
    SetText(lbWoundedValue, ExtraMethods::FormatWithComma(totalWounded) + "/" + ExtraMethods::FormatWithComma(hospitalCapacity));

    // Set before any rows are loaded, because ItemForRowAtIndexPath disables the cells, and
    // UpdateUiForCurrentTroop returns early, on the strength of this pointer.
    worker = city ? city->GetBusyWorker(WorkerType::HOSPITAL) : nullptr;
    if (worker) {
        SetShown(workerGroup.Get(), true);
        if (auto bar = workerBar.Get())
            bar->UpdateWorker(worker, window, false);
        SetShown(hospitalTroopOpGroup.Get(), false);
        Utils::disabledButton(selectButton.Get().get());
        initHealingTroops();
        return;
    }
    SetShown(workerGroup.Get(), false);
    SetShown(hospitalTroopOpGroup.Get(), true);
    Utils::enabledButton(selectButton.Get().get());
    SelectAllTroops();
    UpdateUiForCurrentTroop();
}

void HospitalListView::Reload()
{
    setEmptyWarning();
    if (auto list = listView.Get())
        list->ReloadData();
}

// Switches between the two ways of filling and rebuilds the copies, so counts the player has set
// by hand are replaced.
void HospitalListView::SelectAllTroops()
{
    // Flipped before the filling: a new view starts with true, so its first fill runs with false
    // and offers what the stocks pay for, and the next call fills by capacity.
    isCheckRes = !isCheckRes;
    clearData();
    formatSelectableDatas();
    Reload();
    UpdateUiForCurrentTroop();
}

// selectedWoundedTroops stays empty here, since formatHealingDatas fills dataList alone; troops in
// a running job do not count as chosen.
void HospitalListView::initHealingTroops()
{
    clearData();
    formatHealingDatas();
    Reload();
}

// Walks the sorted wounded once and gives each type a starting cure_count, either by the room left
// under the capacity or by what the remaining stocks pay for. Without the hospital proxy an empty
// list is formatted.
void HospitalListView::formatSelectableDatas()
{
    auto hospital = HospitalProxy::Instance();
    auto player = PlayerProxy::Instance();
    if (!hospital) {
        GridItemListView::formatDatas(dataList);
        return;
    }
    hospital->SortHospitalTroops();
    // Local copies of the stocks, drawn down as each type is served, so a later type is offered
    // what the earlier ones leave. The player's own amounts do not change.
    int64_t food = player ? player->Food() : 0;
    int64_t wood = player ? player->Wood() : 0;
    int64_t stone = player ? player->Stone() : 0;
    int64_t ore = player ? player->Ore() : 0;
    int64_t stones = getPlayerItemCount();
    int64_t sum = 0;
    for (const auto& entry : hospital->hospitalTroops) {
        if (!entry)
            continue;
        auto copy = CopyOf(*entry);
        // Troops already counted in cure_count are not offered again: 100 held with 30 in cure
        // leaves 70.
        copy->hold_count = entry->hold_count - entry->cure_count;
        sum += entry->cure_count;
        if (isCheckRes) {
            // Takes the whole type if it fits, otherwise the room left. With a capacity of 100 and
            // cure counts of 0, types of 70, 50 and 10 give 70, then 30, then 0; the 0 ends the
            // loop, so the third type gets no row.
            const int64_t n = copy->hold_count + sum > hospitalCapacity ? hospitalCapacity - sum : copy->hold_count;
            if (n < 1)
                break;
            copy->cure_count = Saturate(n);
            sum += n;
        } else {
            // What the stocks could heal is held down to the troops there are: enough for 25 with
            // 40 wounded gives 25, enough for 60 gives 40. A type that cannot be paid for still
            // gets a row, with a count of 0.
            const int64_t n = HospitalProxy::canHealTroopCount(food, wood, stone, ore, stones, *entry);
            if (n < 1) {
                copy->cure_count = 0;
            } else {
                const int64_t cure = std::min<int64_t>(n, copy->hold_count);
                copy->cure_count = Saturate(cure);
                food -= cure * entry->cost_food_heal();
                wood -= cure * entry->cost_wood_heal();
                stone -= cure * entry->cost_stone_heal();
                ore -= cure * entry->cost_ore_heal();
                stones -= cure * entry->cost_training_stone_heal();
            }
        }
        selectedWoundedTroops.push_back(copy);
        dataList.push_back(copy);
    }
    GridItemListView::formatDatas(dataList);
}

// Lists the job's own types first, then the wounded types it leaves out. If the job has no troop
// list, dataList stays empty.
void HospitalListView::formatHealingDatas()
{
    auto hospital = HospitalProxy::Instance();
    if (hospital)
        hospital->SortHospitalTroops();
    std::set<int32_t> inJob;
    if (worker && worker->HaveHospitalTroops()) {
        for (const auto& [key, value] : *worker->hospitalWorker->troop_list) {
            // The job's list is keyed by type ids written as text; a key that does not parse is
            // logged and skipped, so the other types still show.
            const auto type = ParseIdText<int32_t>(key);
            if (!type) {
                ZRLog::PrintfWarning(std::string(HospitalListViewMediator::NAME) + ": the healing job lists no troop type \"" + key + "\"");
                continue;
            }
            auto troop = std::make_shared<ZRClient::TroopVO>();
            troop->type_id = *type;
            auto record = std::make_shared<ZRClient::HospitalTroopVO>(troop);
            const auto held = hospital ? hospital->GetHospitalTroop(*type) : nullptr;
            // The row's total is the troops still held plus those in the job: 40 held and 60
            // healing show as 60 of 100. The sum is made in 64 bits and then clamped.
            record->hold_count = Saturate(static_cast<int64_t>(held ? held->hold_count : 0) + value);
            record->cure_count = value;
            dataList.push_back(record);
            inJob.insert(*type);
        }
        if (hospital)
            for (const auto& entry : hospital->hospitalTroops)
                if (entry && !inJob.count(entry->type_id())) {
                    // These rows show the full held count with none healing; inJob keeps a type of
                    // the job from getting a second row.
                    auto copy = CopyOf(*entry);
                    copy->hold_count = entry->hold_count;
                    copy->cure_count = 0;
                    dataList.push_back(copy);
                }
    }
    GridItemListView::formatDatas(dataList);
}

// Gives the list a filled row, with the cells disabled while a job runs. An index outside datas
// leaves the row unfilled, and a cell of another class gives null.
std::shared_ptr<IListItem> HospitalListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<HospitalListGridItem>(initListViewCell(list, index));
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
        row->addHospitalItemIntoGrid(datas[static_cast<size_t>(index)], worker != nullptr);
    return row;
}

void HospitalListView::cureTroopCountChange() { UpdateUiForCurrentTroop(); }

// Adds up the chosen records and stores the totals that the labels, Heal and InstantHeal read. For
// example, 10 troops at 30 food each and 5 at 40 give 300 + 200 = 500 food.
void HospitalListView::TroopToBeCureResourceNeeded()
{
    int64_t food = 0, wood = 0, stone = 0, ore = 0, items = 0, time = 0, chosen = 0;
    for (const auto& troop : selectedWoundedTroops) {
        if (!troop)
            continue;
        // Widened before multiplying, so a large count times its cost is not cut to 32 bits.
        const int64_t n = troop->cure_count;
        food += n * troop->cost_food_heal();
        wood += n * troop->cost_wood_heal();
        stone += n * troop->cost_stone_heal();
        ore += n * troop->cost_ore_heal();
        items += n * troop->cost_training_stone_heal();
        time += n * troop->cost_time_heal();
        chosen += n;
    }
    costFood = food;
    costWood = wood;
    costStone = stone;
    costOre = ore;
    costItem = Saturate(items);
    selectedWounded = Saturate(chosen);

    auto properties = PropertyProxy::Instance();
    const float base = static_cast<float>(time);
    // Without the property proxy the plain sum of the times stands.
    const float h = properties ? properties->GetProperty1(PropertyConstants::HEALING_SPEED, base) : base;
    costTime = ZR::RoundToInt(std::floor(static_cast<double>(h)));

    const float goldResources = TroopProxy::ShortResourcesGold(costFood, costWood, costStone, costOre);
    // Only the shortfall is priced: 50 stones needed with 30 held gives 20, while 80 held gives 0
    // and not a negative amount that would lower the price.
    const int64_t missing = std::max<int64_t>(static_cast<int64_t>(costItem) - getPlayerItemCount(), 0);
    const float goldItems = static_cast<float>(missing * StoreProxy::getStorePrice(ItemProxy::ID_TRAINING_STONE));
    // Priced from the time before flooring, unlike costTime above.
    const float goldTime = Utils::res2Gold("Time", ZR::RoundToInt(static_cast<double>(h)));
    // The three parts are added before flooring, so their fractions count together: 1.5 + 2.0 +
    // 0.7 gives 4, where flooring each part first would give 3.
    costGold = Utils::floorToInt((goldResources + goldItems) + goldTime);
}

void HospitalListView::UpdateUiForCurrentTroop()
{
    // The mediator calls this on resource and item changes during a healing job too. Without the
    // early return, the lines below would show the cost panel beside the job's bar.
    if (worker)
        return;
    TroopToBeCureResourceNeeded();
    SetShown(hospitalTroopOpGroup.Get(), true);
    SetText(lbFood, ExtraMethods::FormatWithComma(costFood));
    SetText(lbWood, ExtraMethods::FormatWithComma(costWood));
    SetText(lbOre, ExtraMethods::FormatWithComma(costOre));
    SetText(lbStone, ExtraMethods::FormatWithComma(costStone));

    const int32_t held = getPlayerItemCount();
    auto grid = costGrid.Get();
    auto stones = txtItem.Get();
    // When no stones are needed their cell is hidden and the grid goes down to two cells a line;
    // otherwise it takes three narrower ones.
    if (costItem < 1) {
        if (stones) {
            stones->SetMainTexture(nullptr);
            SetShown(stones->ObjectPtr(), false);
        }
        if (grid) {
            grid->MaxPerLine = 2;
            grid->CellWidth = TWO_A_LINE_WIDTH;
        }
    } else {
        if (stones) {
            SetShown(stones->ObjectPtr(), true);
            TrainingStoneCost::LoadIcon(stones, this);
        }
        TrainingStoneCost::ShowCounts(lbItem, lbItemCost, held, costItem);
        if (grid) {
            grid->MaxPerLine = 3;
            grid->CellWidth = THREE_A_LINE_WIDTH;
        }
    }
    auto player = PlayerProxy::Instance();
    // With no player record the four resources are coloured as not enough.
    Colour(lbFood, player && player->Food() >= costFood);
    Colour(lbWood, player && player->Wood() >= costWood);
    Colour(lbStone, player && player->Stone() >= costStone);
    Colour(lbOre, player && player->Ore() >= costOre);
    Colour(lbItem, held >= costItem);
    // Comes after the cell sizes and the stone cell's visibility are settled, so that the new
    // layout uses them.
    if (grid)
        grid->Reposition();

    SetText(valueInstandHeal, ExtraMethods::FormatWithComma(costGold));
    SetText(valueHeal, Formatter::FormatTime(costTime, false));
    if (auto box = goldContainer.Get())
        Utils::ConnectLabelAndIco(box->Width(), icoGold.Get().get(), valueInstandHeal.Get().get(), PRICE_GAP);
    if (auto box = timeContainer.Get())
        Utils::ConnectLabelAndIco(box->Width(), icoTime.Get().get(), valueHeal.Get().get(), PRICE_GAP);
}

// Sends the order at once if the stocks cover the stored costs; otherwise opens the quick shop
// with those costs and leaves the sending to its payment callback.
void HospitalListView::Heal()
{
    if (selectedWounded < 1) {
        NothingChosen();
        return;
    }
    auto player = PlayerProxy::Instance();
    // A missing player counts as a shortage, and so does a single resource or the stones falling
    // short.
    const bool missing = !player || player->Food() < costFood || player->Wood() < costWood || player->Stone() < costStone || player->Ore() < costOre
        || getPlayerItemCount() < costItem;
    auto job = HospitalJob();
    if (!job)
        return;
    auto net = NetProxy::Instance();
    if (!missing) {
        if (net)
            net->OnHeal(job->id, &selectedWoundedTroops, nullptr);
        return;
    }
    auto quick = QuickWindow::instance.Get();
    if (!quick) {
        ZRLog::PrintfWarning(std::string(HospitalListViewMediator::NAME) + ": no quick window for the quick shop");
        return;
    }
    // The choice outlives this view while the quick shop is open.
    auto chosen = std::make_shared<NetProxy::HospitalTroops>(selectedWoundedTroops);
    // Payment comes later, so the callback captures the list and not the view, and looks up the
    // player, the job and the net proxy again. If one of them is gone, or the gold does not
    // suffice, no order is sent.
    auto pay = [chosen](const ZRView::QuickShopVO& shop, int32_t gold) {
        auto buyer = PlayerProxy::Instance();
        if (!buyer || !buyer->HasEnoughGold(gold, true))
            return;
        auto job = HospitalJob();
        auto net = NetProxy::Instance();
        if (!job || !net)
            return;
        auto resources = QuickShopPayment(shop, gold, ItemProxy::ID_TRAINING_STONE);
        net->OnHeal(job->id, chosen.get(), resources);
    };
    quick->TopWindow::Show(std::string(ContentID::QUICK_SHOP),
        std::any(std::make_shared<ZRView::QuickShopVO>(nullptr, costFood, costWood, costStone, costOre, pay, ItemProxy::ID_TRAINING_STONE, costItem, 0, 0)));
}

// Sends the chosen records with costGold as last computed. Unlike Heal it compares no stocks and
// needs no job record, since that price already includes the missing resources, the missing stones
// and the time.
void HospitalListView::InstantHeal()
{
    if (selectedWounded < 1) {
        NothingChosen();
        return;
    }
    auto net = NetProxy::Instance();
    if (!net)
        return;
    std::shared_ptr<NetIndicatorVO> indicator;
    // If the button is gone the indicator stays null and the request still goes out.
    if (auto button = btnInstantHeal.Get()) {
        indicator = std::make_shared<NetIndicatorVO>();
        indicator->trigger = button->ObjectPtr();
    }
    net->OnInstantHeal(&selectedWoundedTroops, costGold, indicator);
}
