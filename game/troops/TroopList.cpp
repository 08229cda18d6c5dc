/*
 * Runs the training panel from the list to the order. SetData fills the rows, looks up the running
 * job and picks a row; OnTroopTrainClick then shows the job's bar, a tip or the training controls,
 * and SetTroopTrainNum turns a count into costs, time and gold. Buttons, slider and text field
 * change the count through SetTroopTrainNum, while isLock keeps slider and input handlers from
 * answering the code's own writes. Picking another row goes through FlipPanel, and
 * OnGroupTweenFinished refills the panel halfway through the turn. SetData has to come first,
 * since the other steps read troopList, items and worker.
 */
#include "game/troops/TroopList.h"
#include "ui/widgets/ViewEvents.h"
#include "game/troops/TrainingStoneCost.h"
#include "core/map/TypeMaps.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/GoldPrice.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/LabelLayout.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/items/ItemProxy.h"
#include "game/items/StoreProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/TroopListItem.h"
#include "game/troops/TroopListMediator.h"
#include "game/troops/TroopProxy.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Initialising this constant performs the registration that pairs the view with its mediator; the
// value itself carries no information.
const bool registered = ZR::MVC::RegisterAttribute::Register<TroopList, TroopListMediator>();

// Both layouts fill the same width: 4 cells of 225 and 2 cells of 450 each make 900. Changing a
// cell width alone breaks that match.
constexpr float NORMAL_CELL_WIDTH = 225;
constexpr float NORMAL_CELL_HEIGHT = 200;
constexpr int NORMAL_PER_LINE = 4;
constexpr engine::Vector3 NORMAL_GRID_AT { 75, -15, 0 };
constexpr float ADVANCED_CELL_WIDTH = 450;
constexpr float ADVANCED_CELL_HEIGHT = 370;
constexpr int ADVANCED_PER_LINE = 2;
constexpr engine::Vector3 ADVANCED_GRID_AT { 75, -37, 0 };

// Holds a 64-bit product within int32_t instead of letting it wrap: 2,000,000 troops at 5,000 each
// would be 10,000,000,000 and becomes 2,147,483,647.
int32_t Saturate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A resource absent from the cost table counts as 0, which callers treat as "not needed".
int32_t CostOf(const ZRClient::TroopVO& troop, CostConstants key)
{
    const auto* value = troop.cost().Find(key);
    return value ? *value : 0;
}

// Within 1 .. max; 1 when max allows none.
int32_t ClampCount(int64_t count, int32_t max) { return max < 1 ? 1 : static_cast<int32_t>(std::clamp<int64_t>(count, 1, max)); }

// Without an ItemProxy the player counts as holding none.
int32_t HeldStones()
{
    auto items = ItemProxy::Instance();
    return items ? items->getPlayerItemCount(ItemProxy::ID_TRAINING_STONE) : 0;
}

void SetShown(const std::shared_ptr<engine::SceneObject>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

template <typename T>
void SetShown(const engine::Weak<T>& widget, bool on)
{
    if (auto w = widget.Get(); w && w->Object())
        w->Object()->SetActive(on);
}

using ViewEvents::SetText;

void Colour(const engine::Weak<engine::UILabel>& label, bool enough)
{
    if (auto l = label.Get())
        ItemProxy::setResourceTextColor(*l, enough);
}

}

const engine::MethodTable& TroopList::Methods() const
{
    (void)registered;
    // Built on the first call and reused afterwards, from the table of ZRContent and this class's
    // handlers by name.
    static const engine::MethodTable t = engine::MethodTable::Of<TroopList>(ZRContent::Methods(),
        { { "Train", &TroopList::Train }, { "TrainNow", &TroopList::TrainNow }, { "OnAdd", &TroopList::OnAdd }, { "OnSub", &TroopList::OnSub },
            { "OnChangeValue", &TroopList::OnChangeValue }, { "OnSubmit", &TroopList::OnSubmit },
            { "OnClickTroopItem", &TroopList::OnClickTroopItem }, { "OnTroopInfoClick", &TroopList::OnTroopInfoClick },
            { "OnGroupTweenFinished", &TroopList::OnGroupTweenFinished } });
    return t;
}

// The floor of 1 keeps the range 1 .. max valid for the counts and the slider, even before a troop
// is picked.
int32_t TroopList::MaxTrainNum() const { return currentTroopVO ? std::max(currentTroopVO->MaxTrainNum(), 1) : 1; }

void TroopList::SetData(int32_t troopType, const std::vector<ZRClient::TroopPtr>& family, int32_t type, bool isInit)
{
    SetText(labelbusy, ZR::Translate("common.busy"));
    optype = type;
    const bool advanced = optype == ADVANCED_LIST;
    auto grid = troopGroup.Get();
    // Only an initial call rebuilds troopList and the grid's layout; a refresh keeps the earlier
    // rows. Level 8 still goes to the normal list, level 9 to the advanced one. Null entries are
    // dropped here, so later code can dereference troopList's entries unchecked.
    if (isInit) {
        troopList.clear();
        for (const auto& troop : family)
            if (troop && (advanced ? troop->Level() > LAST_NORMAL_LEVEL : troop->Level() <= LAST_NORMAL_LEVEL))
                troopList.push_back(troop);
        if (grid) {
            grid->CellWidth = advanced ? ADVANCED_CELL_WIDTH : NORMAL_CELL_WIDTH;
            grid->CellHeight = advanced ? ADVANCED_CELL_HEIGHT : NORMAL_CELL_HEIGHT;
            grid->MaxPerLine = advanced ? ADVANCED_PER_LINE : NORMAL_PER_LINE;
            grid->ObjectPtr()->SetLocalPosition(advanced ? ADVANCED_GRID_AT : NORMAL_GRID_AT);
        }
    }

    int32_t defaultRow = 0;
    const auto prefab = advanced ? itemAdvancePrefab.Get() : itemPrefab.Get();
    for (size_t i = 0; i < troopList.size(); ++i) {
        // Rows are kept between calls and matched by position, so a copy is made only when the
        // list outgrows items. If none can be made the loop stops, leaving items shorter than
        // troopList; that is why the search for the training row checks both sizes.
        if (i >= items.size()) {
            if (!prefab || !grid)
                break;
            auto copy = engine::SceneObject::Instantiate(*prefab->ObjectPtr(), grid->ObjectPtr());
            auto row = copy ? copy->GetComponent<TroopListItem>() : nullptr;
            if (!row)
                break;
            copy->SetActive(true);
            items.push_back(row);
        }
        auto& row = items[i];
        row->OnSetItemData(static_cast<int>(i), std::any(troopList[i]));
        if (auto object = row->ObjectPtr()) {
            object->SetLocalPosition({});
            object->SetLocalRotation({});
            object->SetLocalScale({ 1, 1, 1 });
        }
        // A reused row may still play the effect of an earlier job; the row in training gets its
        // effect back below, once the worker is known.
        row->StopEffect();
        // The last trainable row wins: with rows 0 to 2 trainable and 3 not, the default is 2. The
        // row of a running job replaces it further down.
        if (troopList[i]->CanTrain)
            defaultRow = static_cast<int32_t>(i);
    }
    if (grid)
        grid->Reposition();

    auto city = CityProxy::Instance();
    worker = city ? city->GetBusyWorker(static_cast<WorkerType>(Utils::TroopType2WorkerType(troopType))) : nullptr;
    // Two positions of the same job: isTraningIndex counts in the whole family, m_trainingRow in
    // the filtered troopList. With a job on the family's ninth type, an advanced one, the normal
    // list ends up with 8 and -1. Both are reset first so that a finished job leaves nothing
    // behind.
    isTraningIndex = -1;
    m_trainingRow = -1;
    if (worker) {
        const int32_t trained = worker->troopWorker ? worker->troopWorker->t_type : 0;
        for (size_t i = 0; i < family.size(); ++i)
            if (family[i] && family[i]->type_id == trained) {
                isTraningIndex = static_cast<int32_t>(i);
                break;
            }
        for (size_t i = 0; i < troopList.size() && i < items.size(); ++i)
            if (troopList[i]->type_id == trained) {
                m_trainingRow = static_cast<int32_t>(i);
                items[i]->PlayEffect(worker);
                defaultRow = m_trainingRow;
                break;
            }
    }

    // The default applies only while nothing has been picked; a refresh keeps the player's row.
    if (currentSelectIndex == -1)
        currentSelectIndex = defaultRow;
    preSelectIndex = currentSelectIndex;
    for (size_t i = 0; i < items.size(); ++i)
        if (auto toggle = items[i]->toggle.Get())
            toggle->Set(static_cast<int32_t>(i) == currentSelectIndex, false);

    // The panel is filled at once, except on a refresh that finds the selected row in training:
    // there FlipPanel is asked to turn it, and the job's bar appears when the forward half ends.
    if (isInit || !worker || currentSelectIndex != m_trainingRow)
        OnTroopTrainClick(currentSelectIndex);
    else if (currentSelectIndex == preSelectIndex)
        FlipPanel();

    if (auto box = timeContainer.Get())
        Utils::ConnectLabelAndIco(box->Width(), icoTime.Get().get(), lblTrainTime.Get().get(), PRICE_GAP);
}

void TroopList::OnTroopTrainClick(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= troopList.size())
        return;
    currentSelectIndex = index;
    currentTroopVO = troopList[static_cast<size_t>(index)];

    // The row in training shows the job instead of the controls. The bar is created on first need
    // and kept in workerBar, so later visits only update it with the current worker.
    if (worker && index == m_trainingRow) {
        SetShown(trainGroup.Get(), false);
        SetShown(tip.Get(), false);
        auto bar = workerBar.Get();
        if (!bar) {
            auto prefab = workerBarPrefab.Get();
            auto content = workerContent.Get();
            if (prefab && content) {
                auto copy = engine::SceneObject::Instantiate(*prefab->ObjectPtr(), content);
                bar = copy ? copy->GetComponent<WorkerSpeedAndCancelBar>() : nullptr;
                if (bar) {
                    copy->SetLocalPosition({});
                    copy->SetLocalRotation({});
                    copy->SetLocalScale({ 1, 1, 1 });
                    copy->SetActive(true);
                    workerBar = bar;
                }
            }
        }
        SetShown(workerContent.Get(), true);
        if (bar)
            bar->UpdateWorker(worker, window, true);
        return;
    }

    SetShown(trainGroup.Get(), true);
    if (workerBar.Get())
        SetShown(workerContent.Get(), false);
    SetShown(tip.Get(), false);
    // A type that cannot be trained yet shows its own hint, and none of the count or price work
    // below runs for it.
    if (!currentTroopVO->CanTrain) {
        SetShown(trainGroup.Get(), false);
        SetShown(tip.Get(), true);
        SetText(lblTip, currentTroopVO->TrainTip);
        return;
    }

    // The train button follows the job itself, so a job on a type outside the family
    // list still blocks the queue.
    if (isTraningIndex < 0 && !worker) {
        Utils::enabledButton(btnTrain.Get().get());
        SetShown(labelbusy, false);
    } else {
        Utils::disabledButton(btnTrain.Get().get());
        SetShown(labelbusy, true);
    }
    // Instant training stays available while the queue is busy; only the normal button is blocked
    // by a running job.
    Utils::enabledButton(btnTrainNow.Get().get());

    const int32_t max = MaxTrainNum();
    // The suggested count starts at the maximum and each needed resource lowers it: a maximum of
    // 200, food for 120 and 250 stones at 3 per troop (83) suggest 83. Costs of 0 are skipped,
    // which also keeps the stone division from dividing by zero. If nothing is affordable, or
    // there is no player for a needed resource, ClampCount still gives 1.
    int64_t n = max;
    auto player = PlayerProxy::Instance();
    for (auto key : { CostConstants::COST_FOOD, CostConstants::COST_WOOD, CostConstants::COST_STONE, CostConstants::COST_ORE })
        if (CostOf(*currentTroopVO, key) > 0)
            n = std::min(n, player ? player->GetTrainNum(*currentTroopVO, key) : 0);
    if (const int32_t perTroop = CostOf(*currentTroopVO, CostConstants::COST_ITEM); perTroop > 0)
        n = std::min<int64_t>(n, HeldStones() / perTroop);
    currentCount = ClampCount(n, max);
    SetTroopTrainNum(currentCount);
    // The count 1 .. max is mapped to 0 .. 1, so 1 sits at the left end and max at the right. A
    // maximum of 1 would divide by zero and is placed at 0.
    PlaceSlider(max <= 1 ? 0.f : static_cast<float>(currentCount - 1) / static_cast<float>(max - 1));
}

// Single point where a count becomes needs, labels, colours and the gold price. The count is
// clamped again here, so trainNum is in range whatever the caller passes. It does not move the
// slider; callers that want that do it themselves.
void TroopList::SetTroopTrainNum(int32_t count)
{
    if (!currentTroopVO)
        return;
    const int32_t t = ClampCount(count, MaxTrainNum());
    trainNum = t;
    // The product is formed in 64 bits before Saturate narrows it; a 32-bit product could already
    // have overflowed.
    const auto need = [&](CostConstants key) { return Saturate(static_cast<int64_t>(t) * CostOf(*currentTroopVO, key)); };
    needFood = need(CostConstants::COST_FOOD);
    needWood = need(CostConstants::COST_WOOD);
    needStone = need(CostConstants::COST_STONE);
    needOre = need(CostConstants::COST_ORE);
    needItem = need(CostConstants::COST_ITEM);
    needTime = currentTroopVO->GetTrainTime(t);

    SetText(lblFood, ExtraMethods::FormatWithComma(needFood));
    SetText(lblWood, ExtraMethods::FormatWithComma(needWood));
    SetText(lblStone, ExtraMethods::FormatWithComma(needStone));
    SetText(lblOre, ExtraMethods::FormatWithComma(needOre));

    // Read once, so that the shown count, the colour and the gold for missing stones agree with
    // each other.
    const int32_t held = HeldStones();
    auto stones = txtItem.Get();
    if (needItem < 1) {
        if (stones) {
            stones->SetMainTexture(nullptr);
            SetShown(txtItem, false);
        }
    } else {
        if (stones) {
            SetShown(txtItem, true);
            TrainingStoneCost::LoadIcon(stones, this);
        }
        TrainingStoneCost::ShowCounts(lblItem, lblItemCost, held, needItem);
    }

    // Without a player every resource counts as short. Stones need no player: a need of 0 is met
    // by holding 0.
    auto player = PlayerProxy::Instance();
    isFoodEnough = player && player->IsEnoughRes(ResourceConstants::FOOD, needFood);
    isWoodEnough = player && player->IsEnoughRes(ResourceConstants::WOOD, needWood);
    isStoneEnough = player && player->IsEnoughRes(ResourceConstants::STONE, needStone);
    isOreEnough = player && player->IsEnoughRes(ResourceConstants::ORE, needOre);
    isItemEnough = held >= needItem;
    Colour(lblFood, isFoodEnough);
    Colour(lblWood, isWoodEnough);
    Colour(lblStone, isStoneEnough);
    Colour(lblOre, isOreEnough);
    Colour(lblItem, isItemEnough);

    if (auto input = txtTroopNum.Get())
        input->SetValue(std::to_string(t));
    SetText(lblTrain, ZR::Translate("common.train"));
    SetText(lblTrainTime, Formatter::FormatTime(needTime, false));
    SetText(lblTrainNow, ZR::Translate("common.trainnow"));

    // Instant training is priced as gold for short resources, for the training time and for
    // missing stones: needing 30 and holding 12 charges for 18. The parts are added as fractions
    // and floored once, so 10.6 + 4.7 gives 15, where flooring each would give 14.
    float gold = TroopProxy::ShortResourcesGold(needFood, needWood, needStone, needOre);
    gold += Utils::res2Gold("Time", needTime);
    const int32_t missing = std::max(needItem - held, 0);
    gold += static_cast<float>(static_cast<int64_t>(missing) * StoreProxy::getStorePrice(ItemProxy::ID_TRAINING_STONE));
    instantTrainGold = Utils::floorToInt(gold);

    SetText(lblTrainGold, ExtraMethods::FormatWithComma(instantTrainGold));
    if (auto box = goldContainer.Get())
        Utils::ConnectLabelAndIco(box->Width(), icoGold.Get().get(), lblTrainGold.Get().get(), PRICE_GAP);
    if (auto box = timeContainer.Get())
        Utils::ConnectLabelAndIco(box->Width(), icoTime.Get().get(), lblTrainTime.Get().get(), PRICE_GAP);
}

// Moves the slider without the move being taken for the player's. The former lock is restored
// rather than cleared, so a caller already holding it keeps it.
void TroopList::PlaceSlider(float value)
{
    auto s = slider.Get();
    if (!s)
        return;
    const bool was = isLock;
    isLock = true;
    s->SetValue(value);
    isLock = was;
}

// Hands on trainNum, the clamped count the shown prices were worked out for, not the raw slider or
// text value.
void TroopList::Train()
{
    if (currentTroopVO && !OnTrainHandler.Empty())
        OnTrainHandler.Raise(currentTroopVO, trainNum);
}

void TroopList::TrainNow()
{
    if (currentTroopVO && !OnTrainNowHandler.Empty())
        OnTrainNowHandler.Raise(currentTroopVO, trainNum);
}

void TroopList::OnAdd()
{
    currentCount = std::min(currentCount + 1, MaxTrainNum());
    SetTroopTrainNum(currentCount);
}

void TroopList::OnSub()
{
    currentCount = std::max(currentCount - 1, 1);
    SetTroopTrainNum(currentCount);
}

void TroopList::OnChangeValue()
{
    auto s = slider.Get();
    if (isLock || !s)
        return;
    const int32_t max = MaxTrainNum();
    // Rounding up undoes the slider placement: with a maximum of 200, count 100 sits at 99 / 199,
    // about 0.497, which times 200 is 99.5 and reads back as 100. The far left gives 0, which
    // ClampCount lifts to 1.
    const double wanted = std::ceil(static_cast<double>(s->Value() * static_cast<float>(max)));
    currentCount = ClampCount(static_cast<int64_t>(std::clamp(wanted, 0.0, static_cast<double>(max))), max);
    // SetTroopTrainNum writes the text field; the lock makes OnSubmit return at once should that
    // write trigger it.
    isLock = true;
    SetTroopTrainNum(currentCount);
    isLock = false;
}

void TroopList::OnSubmit()
{
    auto input = txtTroopNum.Get();
    if (isLock || !input)
        return;
    const std::string text = input->Value().empty() ? "0" : input->Value();
    const int32_t max = MaxTrainNum();
    // Text that is empty or no number counts as 0 and becomes 1; with a maximum of 200, "500"
    // becomes 200. The corrected number is written back, so the field shows what will be trained.
    const int32_t count = ClampCount(ParseIntText<int32_t>(text).value_or(0), max);
    currentCount = count;
    input->SetValue(std::to_string(count));
    // Held over both writes, so that moving the slider does not start OnChangeValue and recompute
    // the count from its position.
    isLock = true;
    if (auto s = slider.Get())
        s->SetValue(max <= 1 ? 0.f : static_cast<float>(count - 1) / static_cast<float>(max - 1));
    SetTroopTrainNum(count);
    isLock = false;
}

void TroopList::OnClickTroopItem(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= troopList.size())
        return;
    // Stored before any early return or turn, because OnGroupTweenFinished reads it when the
    // forward half ends; a click during that half is therefore still the one shown.
    currentSelectIndex = index;
    for (size_t i = 0; i < items.size(); ++i)
        if (auto toggle = items[i]->toggle.Get())
            toggle->Set(static_cast<int32_t>(i) == index, false);
    // Clicking the selected row again only restores the toggles; there is nothing new to turn to.
    if (index == preSelectIndex)
        return;
    preSelectIndex = index;
    FlipPanel();
}

void TroopList::FlipPanel()
{
    auto panel = group.Get();
    auto tween = groupTween.Get();
    // One turn at a time, and none on a hidden panel. The flag stays set over both halves until
    // OnGroupTweenFinished clears it.
    if (!panel || !panel->ActiveInHierarchy() || isTweenRotationPlay || !tween)
        return;
    isTweenRotationPlay = true;
    tween->PlayForward();
}

void TroopList::OnGroupTweenFinished()
{
    auto tween = groupTween.Get();
    // Called at the end of each half. After the forward half the content is swapped and the panel
    // turned back; after the reverse half the flag is released, without which FlipPanel would
    // refuse every later turn.
    if (tween && tween->GetDirection() == engine::UITweener::Direction::Forward) {
        OnTroopTrainClick(currentSelectIndex);
        tween->PlayReverse();
        return;
    }
    isTweenRotationPlay = false;
}

void TroopList::OnTroopInfoClick(int32_t index)
{
    // The index counts in the filtered troopList, so that same list goes along with it.
    if (!OnInfoHandler.Empty())
        OnInfoHandler.Raise(troopList, index);
}
