/*
 * Shows one trap's values and lets the player choose how many to build, as a timed job or at once
 * for gold. SetData takes the trap, looks up the city's trap job and redraws the lower part
 * through checkTrapTrain, directly or in the middle of a flip. The slider, the text field and the
 * add and subtract buttons hand their count to SetTrapTrainNum, which derives costs, time and gold
 * from it. The mediator turns the view's build events into NetProxy calls and feeds city
 * notifications back into the view.
 */
#include "game/troops/TrapInfoView.h"
#include "game/troops/TroopInfoPage.h"
#include "ui/widgets/ViewEvents.h"
#include "content/bundles/Bundles.h"
#include "content/tables/ItemConstants.h"
#include "content/tables/PropertyConstants.h"
#include "content/tables/TroopTables.h"
#include "content/tables/TroopTypeConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/GoldPrice.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/LabelLayout.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/items/ItemProxy.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/troops/TroopProxy.h"
#include "game/troops/TroopWorker.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The view and its mediator are paired as a side effect of initialising this constant; the cast to
// void in SetData merely marks it as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<TrapInfoView, TrapInfoViewMediator>();


using ViewEvents::SetText;

std::string Plain(float v) { return ZR::FloatText(v); }

// A cost the trap does not list counts as 0, and updateCostData then lets that resource set no
// limit.
int32_t Cost(const ZRClient::TroopVO& trap, CostConstants key)
{
    const auto* v = trap.cost().Find(key);
    return v ? *v : 0;
}

}

// Handlers are reached through these names, so a name has to match the text given elsewhere, as
// with "OnGroupTweenFinished" in playSameGroupTween.
const engine::MethodTable& TrapInfoView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<TrapInfoView>(ZRContent::Methods(),
        { { "OnSliderChangeValue", &TrapInfoView::OnSliderChangeValue }, { "OnSubmit", &TrapInfoView::OnSubmit },
            { "onInputChangeValue", &TrapInfoView::onInputChangeValue }, { "onAddValue", &TrapInfoView::onAddValue },
            { "onSubValue", &TrapInfoView::onSubValue }, { "onTrainTrap", &TrapInfoView::onTrainTrap },
            { "onTrainTrapNow", &TrapInfoView::onTrainTrapNow }, { "onResearch", &TrapInfoView::onResearch },
            { "OnGroupTweenFinished", &TrapInfoView::OnGroupTweenFinished } });
    return table;
}

void TrapInfoView::SetData(const std::any& data, bool isInit)
{
    (void)registered;
    // Data of another type, or a null trap, keeps the trap already shown, so such a call simply
    // refreshes it.
    if (const auto* trap = std::any_cast<ZRClient::TroopPtr>(&data); trap && *trap)
        _troopVO = *trap;
    if (!_troopVO)
        return;
    const auto& t = *_troopVO;
    if (auto w = window.Get())
        if (auto head = w->head.Get())
            if (auto title = head->lblTitle.Get())
                title->SetText(t.name() + " " + ZR::Translate("common.lv") + std::to_string(t.Level()));
    LoadPortrait();
    SetText(lblAttack, Plain(t.Attack()));
    SetText(lblSpeed, Plain(t.Speed()));
    SetText(lblUpKeep, Plain(t.Upkeep()));
    SetText(lblDefense, Plain(t.Defsense()));
    SetText(lblLoad, Plain(t.Load()));
    SetText(lblPower, ExtraMethods::FormatWithComma(t.Power()));
    SetText(lblOwner, ExtraMethods::FormatWithComma(t.count));
    SetText(lblHp, ExtraMethods::FormatWithComma(t.HP()));
    TroopInfoPage::SetStars(AttackStars, t.getAttackStars());
    TroopInfoPage::SetStars(DefenseStars, t.getDefenseStars());
    TroopInfoPage::SetStars(HPStars, t.getHPStars());
    SetText(lblAttackName, ZR::Translate("common.attack"));
    SetText(lblPowerName, ZR::Translate("common.power"));
    SetText(lblOwnerName, ZR::Translate("common.owner"));
    SetText(lblHpName, ZR::Translate("common.hp"));
    SetText(lblDefenseName, ZR::Translate("common.defense"));
    SetText(lblLoadName, ZR::Translate("common.load"));
    SetText(lblSpeedName, ZR::Translate("common.speed"));
    SetText(lblUpKeepName, ZR::Translate("common.upkeep"));
    SetText(lblResearch, ZR::Translate("common.research"));
    SetText(labelbusy, ZR::Translate("common.busy"));
    SetText(lblTrapDesc, t.desc());
    auto city = CityProxy::Instance();
    // Has to be set before checkTrapTrain runs, since MaxTrainNum subtracts it from the capacity.
    _currentTrapsTotalCount = city ? city->getTotalCityTrap() : 0;
    worker = city ? city->GetBusyWorker(WorkerType::TRAP) : nullptr;
    // Together, worker and isTrain tell three cases apart: no job, a job for this trap, and a job
    // for another trap, where worker is set but isTrain is false.
    isTrain = worker && worker->troopWorker && worker->troopWorker->t_type == t.type_id;
    // A first showing, or a trap kept waiting by another trap's job, is drawn at once. With no
    // job, or with one for this trap, the panel flips to its new state.
    if (isInit || (worker && !isTrain))
        checkTrapTrain();
    else
        playSameGroupTween();
    if (auto container = goldContainer.Get())
        Utils::ConnectLabelAndIco(container->Width(), icoGold.Get().get(), lblTrainGold.Get().get(), 5);
    if (auto container = timeContainer.Get())
        Utils::ConnectLabelAndIco(container->Width(), icoTime.Get().get(), lblTrainTime.Get().get(), 5);
}

// The portrait arrives from the bundles; one for a trap no longer shown is dropped.
void TrapInfoView::LoadPortrait()
{
    const std::string indicatorName = "troop_img";
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indictor;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->Mask = false;
    NetIndicatorManager::Instance().ShowIndicator(indicatorName, busy);
    // Hidden until the new texture arrives, so the former trap's portrait does not stand under the
    // new trap's name.
    if (auto picture = icon.Get(); picture && picture->Object())
        picture->Object()->SetActive(false);
    // Copied by value, because _troopVO may be another trap by the time the bundle answers; the
    // callback compares the two.
    const int32_t typeId = _troopVO->type_id;
    ZR::AssetBundles::AssetOwner owner;
    if (auto* o = Object())
        owner = o->shared_from_this();
    const std::weak_ptr<TrapInfoView> self = std::static_pointer_cast<TrapInfoView>(shared_from_this());
    ZR::AssetBundles::Bundles::Instance().LoadAsset(owner, "troop_avatar_" + std::to_string(typeId), typeid(engine::Texture2D),
        [self, typeId, indicatorName](const ZR::AssetBundles::AssetObject& object) {
            auto view = self.lock();
            // After a change of trap, the indicator of the same name serves the newer request, so
            // this late answer leaves it alone.
            if (!view || view->IsDestroyed() || !view->_troopVO || view->_troopVO->type_id != typeId)
                return;
            // The spinner goes whatever arrived.
            NetIndicatorManager::Instance().HideIndicator(indicatorName);
            auto texture = object.As<engine::Texture2D>();
            auto picture = view->icon.Get();
            // Without a texture the picture stays hidden.
            if (!texture || !picture)
                return;
            picture->SetMainTexture(texture);
            if (picture->Object())
                picture->Object()->SetActive(true);
        });
}

// The lower part turns away, is drawn anew, and turns back.
void TrapInfoView::playSameGroupTween()
{
    auto panel = group.Get();
    // A hidden panel, or a flip already under way, returns without a redraw. A flip still in its
    // forward half shows the new state anyway, because checkTrapTrain reads the members only when
    // that half ends.
    if (!panel || !panel->ActiveInHierarchy() || isTweenRotationPlay)
        return;
    auto flip = panel->GetComponent<engine::TweenRotation>();
    if (!flip) {
        checkTrapTrain();
        return;
    }
    flip->SetOnFinished(std::static_pointer_cast<TrapInfoView>(shared_from_this()), "OnGroupTweenFinished");
    isTweenRotationPlay = true;
    flip->PlayForward();
}

// Runs at the end of both halves. The forward end redraws while the panel is turned away and
// starts the way back; the reverse end clears the flag, which allows the next flip.
void TrapInfoView::OnGroupTweenFinished()
{
    auto panel = group.Get();
    auto flip = panel ? panel->GetComponent<engine::TweenRotation>() : nullptr;
    // The flag is cleared here as well, or no later call could start a flip again.
    if (!flip) {
        isTweenRotationPlay = false;
        return;
    }
    if (flip->GetDirection() == engine::UITweener::Direction::Forward) {
        checkTrapTrain();
        flip->PlayReverse();
    } else {
        isTweenRotationPlay = false;
    }
}

// Gives the lower part one of four faces: this trap's running job, the research warning, the
// warning that no more can be built, or the build form. The order decides where several apply: a
// running job is shown even if the city is full, and a locked trap asks for research before
// capacity is looked at.
void TrapInfoView::checkTrapTrain()
{
    if (!_troopVO)
        return;
    if (isTrain) {
        ViewEvents::SetActive(researchBtn, false);
        ViewEvents::SetActive(trainGroup, false);
        ViewEvents::SetActive(warningGroup, false);
        // The bar is made from its prefab once and then reused, being handed the current worker at
        // each redraw.
        if (!workerBar.Get()) {
            auto tmpl = workerBarPrefab.Get();
            auto holder = workerGroup.Get();
            if (tmpl && tmpl->Object() && holder) {
                auto object = engine::SceneObject::Instantiate(*tmpl->Object(), holder);
                object->ResetTransform();
                object->SetActive(true);
                workerBar = object->GetComponent<WorkerSpeedAndCancelBar>();
            }
        }
        ViewEvents::SetActive(workerGroup, true);
        if (auto bar = workerBar.Get())
            bar->UpdateWorker(worker, window, true);
        return;
    }
    if (workerBar.Get())
        ViewEvents::SetActive(workerGroup, false);
    if (!_troopVO->CanTrain) {
        ViewEvents::SetActive(trainGroup, false);
        ViewEvents::SetActive(warningGroup, true);
        ViewEvents::SetActive(researchBtn, true);
        SetText(lblWaringInfo, ZR::Translate("train.trap.unlock", { { "name", _troopVO->name() } }));
    } else if (MaxTrainNum() < 1) {
        // Reached when the trap room is used up, and also when the number allowed for one job is
        // below 1.
        ViewEvents::SetActive(trainGroup, false);
        ViewEvents::SetActive(warningGroup, true);
        ViewEvents::SetActive(researchBtn, false);
        SetText(lblWaringInfo, ZR::Translate("train.trap.max"));
    } else {
        updateCostData();
        ViewEvents::SetActive(trainGroup, true);
        ViewEvents::SetActive(warningGroup, false);
        ViewEvents::SetActive(researchBtn, false);
    }
    auto button = btnTrain.Get();
    // A worker found here belongs to another trap, since isTrain has already returned above. The
    // form stays readable, but the button is off until that job is gone.
    if (worker) {
        Utils::disabledButton(button.get());
        ViewEvents::SetActive(labelbusy, true);
    } else {
        Utils::enabledButton(button.get());
        ViewEvents::SetActive(labelbusy, false);
    }
}

// The smaller of the free trap room and the number one job may hold. A capacity of 1000 with 950
// traps and 100 a job gives 50. The result is 0 or negative when the city is at or over its
// capacity, and checkTrapTrain relies on that to show its warning.
int32_t TrapInfoView::MaxTrainNum() const
{
    const int64_t room = static_cast<int64_t>(ZR::TruncateToInt(CityProxy::getTotalTrapCapacity())) - _currentTrapsTotalCount;
    const int64_t perJob = ZR::TruncateToInt(CityProxy::getBuildTrapNumber());
    return static_cast<int32_t>(std::clamp<int64_t>(std::min(room, perJob), INT32_MIN, INT32_MAX));
}

// Never std::clamp: a full city gives a maximum below the minimum of 1.
int32_t TrapInfoView::Clamp(int64_t k) const
{
    // With a maximum of 50, k = 80 gives 50. With a maximum of 0, k = 7 first becomes 0 and is
    // then raised to 1, so the result is at least 1 in every case.
    const int64_t hi = MaxTrainNum();
    return static_cast<int32_t>(std::max<int64_t>(1, std::min(k, hi)));
}

void TrapInfoView::SetSlider(int32_t k)
{
    auto bar = slider.Get();
    if (!bar)
        return;
    const int32_t max = MaxTrainNum();
    // Maps 1 to max onto 0 to 1: a count of 26 with a maximum of 51 gives 25 / 50 = 0.5. A maximum
    // of 1 leaves no range to divide by, so the slider rests at 0.
    bar->SetValue(max <= 1 ? 0.f : static_cast<float>(k - 1) / static_cast<float>(max - 1));
}

// Chooses the highest count that room, job size and stocks allow, and puts it in place of the
// player's current choice, also after a RESOURCE_CHANGE. Resources with a cost below 1 are left
// out. A maximum of 50 with food for 30 and wood for 45 gives 30; if nothing is affordable, the
// count is still 1 and the costs show what is lacking.
void TrapInfoView::updateCostData()
{
    if (!_troopVO)
        return;
    int64_t n = MaxTrainNum();
    if (auto player = PlayerProxy::Instance())
        for (auto key : { CostConstants::COST_FOOD, CostConstants::COST_WOOD, CostConstants::COST_STONE, CostConstants::COST_ORE })
            if (Cost(*_troopVO, key) >= 1)
                n = std::min(n, player->GetTrainNum(*_troopVO, key));
    currentCount = Clamp(n);
    // While this is set, OnSliderChangeValue and OnSubmit return at once, so moving the widgets
    // from code does not start a second update inside this one.
    isLock = true;
    SetTrapTrainNum(currentCount);
    SetSlider(currentCount);
    isLock = false;
}

// Brings everything that depends on the count up to date. The mediator later reads the enough
// flags and instantTrainGold from the view, so a change of count that bypassed this method would
// send an order with the values of the former count.
void TrapInfoView::SetTrapTrainNum(int32_t k)
{
    if (!_troopVO)
        return;
    trainNum = Clamp(k);
    const auto& t = *_troopVO;
    needFood = static_cast<int32_t>(static_cast<int64_t>(Cost(t, CostConstants::COST_FOOD)) * trainNum);
    needWood = static_cast<int32_t>(static_cast<int64_t>(Cost(t, CostConstants::COST_WOOD)) * trainNum);
    needStone = static_cast<int32_t>(static_cast<int64_t>(Cost(t, CostConstants::COST_STONE)) * trainNum);
    needOre = static_cast<int32_t>(static_cast<int64_t>(Cost(t, CostConstants::COST_ORE)) * trainNum);
    const float baseTime = static_cast<float>(Cost(t, CostConstants::COST_TIME)) * static_cast<float>(trainNum);
    auto properties = PropertyProxy::Instance();
    // The speed property is applied to the time of the whole batch, so a fraction of a time unit
    // is dropped once and not for each trap.
    needTime = ZR::TruncateToInt(std::floor(properties ? properties->GetProperty1(PropertyConstants::TRAP_BUILD_SPEED, baseTime) : baseTime));
    auto player = PlayerProxy::Instance();
    // Without a player proxy every resource counts as lacking, even for a need of 0.
    const auto enough = [&](ResourceConstants r, int32_t need) { return player && player->IsEnoughRes(r, need); };
    isFoodEnough = enough(ResourceConstants::FOOD, needFood);
    isWoodEnough = enough(ResourceConstants::WOOD, needWood);
    isStoneEnough = enough(ResourceConstants::STONE, needStone);
    isOreEnough = enough(ResourceConstants::ORE, needOre);
    const std::pair<const engine::Weak<engine::UILabel>*, std::pair<int32_t, bool>> costs[] = { { &lblFood, { needFood, isFoodEnough } },
        { &lblWood, { needWood, isWoodEnough } }, { &lblStone, { needStone, isStoneEnough } }, { &lblOre, { needOre, isOreEnough } } };
    for (const auto& [label, cost] : costs)
        if (auto l = label->Get()) {
            l->SetText(ExtraMethods::FormatWithComma(cost.first));
            ItemProxy::setResourceTextColor(*l, cost.second);
        }
    if (auto input = txtTroopNum.Get())
        input->SetValue(std::to_string(k));
    SetText(lblTrain, ZR::Translate("common.build"));
    SetText(lblTrainTime, Formatter::FormatTime(needTime, false));
    SetText(lblTrainNow, ZR::Translate("common.buildnow"));
    // The price of building at once covers the missing resources and the whole build time. The
    // parts are added as floats and floored once: 12.6 and 3.7 give 16, where flooring each would
    // give 15.
    float gold = TroopProxy::ShortResourcesGold(needFood, needWood, needStone, needOre);
    gold += Utils::res2Gold("Time", needTime);
    instantTrainGold = Utils::floorToInt(gold);
    SetText(lblTrainGold, ExtraMethods::FormatWithComma(instantTrainGold));
}

void TrapInfoView::OnSliderChangeValue()
{
    auto bar = slider.Get();
    if (isLock || !bar)
        return;
    // Rounding up undoes the mapping of SetSlider. With a maximum of 51, a count of 2 sits at 1 /
    // 50 = 0.02, and 0.02 * 51 = 1.02 rounds up to 2. The start of the slider gives 0, which Clamp
    // raises to 1.
    const int32_t k = Clamp(static_cast<int64_t>(std::ceil(static_cast<double>(bar->Value()) * MaxTrainNum())));
    currentCount = k;
    isLock = true;
    SetTrapTrainNum(k);
    isLock = false;
}

void TrapInfoView::OnSubmit()
{
    auto input = txtTroopNum.Get();
    if (isLock || !input)
        return;
    // An empty field reads as 0 and so ends up as a count of 1.
    const std::string text = input->Value().empty() ? "0" : input->Value();
    int64_t typed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // A number too long for 64 bits is still a number, so it goes to the end its sign points to
    // and Clamp makes it the maximum or 1. Text that is not a number to its last character, such
    // as 12a, counts as 0 and becomes 1.
    if (ec == std::errc::result_out_of_range)
        typed = text.front() == '-' ? INT64_MIN : INT64_MAX;
    else if (ec != std::errc() || end != text.data() + text.size())
        typed = 0;
    const int32_t k = Clamp(typed);
    currentCount = k;
    input->SetValue(std::to_string(k));
    isLock = true;
    SetSlider(k);
    SetTrapTrainNum(k);
    isLock = false;
}

void TrapInfoView::onAddValue()
{
    currentCount = std::min(currentCount + 1, MaxTrainNum());
    SetTrapTrainNum(currentCount);
}

void TrapInfoView::onSubValue()
{
    currentCount = std::max(currentCount - 1, 1);
    SetTrapTrainNum(currentCount);
}

void TrapInfoView::onTrainTrap()
{
    // SetTrapTrainNum stores at least 1, so a trainNum of 0 means that no count has been worked
    // out yet and there is nothing to order.
    if (_troopVO && trainNum)
        OnTrainHandler.Raise(_troopVO, trainNum);
}

void TrapInfoView::onTrainTrapNow()
{
    if (_troopVO && trainNum)
        OnTrainNowHandler.Raise(_troopVO, trainNum);
}

void TrapInfoView::onResearch()
{
    if (auto w = window.Get())
        w->ShowContent(std::string(RESEARCH_CONTENT_ID), std::any {});
}

// Gives null also for a view that is destroyed but still referenced, so a single null check is
// enough for the callers.
std::shared_ptr<TrapInfoView> TrapInfoViewMediator::View() const
{
    auto view = m_view.lock();
    return view && !view->IsDestroyed() ? view : nullptr;
}

void TrapInfoViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        // The returned handles are kept for OnRemove. The lambdas hold a bare this, so they have
        // to be taken off the view before the mediator goes.
        m_train = view->OnTrainHandler.Add([this](const ZRClient::TroopPtr& obj, int32_t n) { OnTrainHandler(obj, n); });
        m_trainNow = view->OnTrainNowHandler.Add([this](const ZRClient::TroopPtr& obj, int32_t n) { OnTrainNowHandler(obj, n); });
    }
}

void TrapInfoViewMediator::OnRemove()
{
    // Locks m_view directly, because View would give null for a destroyed view and its handlers
    // would stay attached.
    if (auto view = m_view.lock()) {
        view->OnTrainHandler.Remove(m_train);
        view->OnTrainNowHandler.Remove(m_trainNow);
    }
    ZRContentMediator::OnRemove();
}

void TrapInfoViewMediator::OnCreate(const std::any& data)
{
    if (auto view = View())
        view->SetData(data, true);
}

void TrapInfoViewMediator::OnBack(const std::any& data)
{
    // Research may have advanced while another content was open, so CanTrain is worked out anew
    // before SetData draws from it. A missing row or research proxy leaves the trap locked. Data
    // without a trap redraws the one already shown.
    if (const auto* trap = std::any_cast<ZRClient::TroopPtr>(&data); trap && *trap) {
        auto row = (*trap)->unitGDS();
        auto research = ResearchProxy::Instance();
        (*trap)->CanTrain = row && research && research->getCityDefResearchLevel(std::to_string(row->REQ_SCIENCE)) > 0;
    }
    if (auto view = View())
        view->SetData(data, true);
}

ZR::MVC::NotificationInterests TrapInfoViewMediator::ListNotificationInterests()
{
    // Job and trap changes reload the trap from the city, while a change of resources only needs
    // the count and the costs worked out again.
    const auto refresh = [this](const ZR::MVC::NotificationPtr&) { UpdateTraps(); };
    return { { DefaultNotication::WORKER_START, refresh }, { WorkerNotication::WORKER_FINISH, refresh }, { DefaultNotication::UPDATE_TRAPS, refresh },
        { DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
             if (auto view = View())
                 view->updateCostData();
         } } };
}

void TrapInfoViewMediator::UpdateTraps()
{
    auto view = View();
    auto city = CityProxy::Instance();
    if (!view || !view->_troopVO || !city)
        return;
    // The city's present record replaces the one on show, as the two may be different objects.
    // Passing false for isInit lets the panel flip; a type the city has no record of changes
    // nothing.
    if (auto record = city->City.FindTrapById(view->_troopVO->type_id))
        view->SetData(std::any(record), false);
}

void TrapInfoViewMediator::OnTrainHandler(const ZRClient::TroopPtr& obj, int32_t trainNum)
{
    auto view = View();
    if (!view || !obj)
        return;
    // These flags belong to the count last given to SetTrapTrainNum, the same one the event
    // carries as trainNum.
    if (view->isFoodEnough && view->isWoodEnough && view->isStoneEnough && view->isOreEnough) {
        auto city = CityProxy::Instance();
        auto job = city ? city->GetTrainWorker(static_cast<int32_t>(TroopTypeConstants::TRAP)) : nullptr;
        if (!job) {
            ZRLog::PrintfError("TrapInfoViewMediator: the city holds no job of type " + std::to_string(static_cast<int32_t>(WorkerType::TRAP))
                + " to build traps in");
            return;
        }
        auto net = NetProxy::Instance();
        if (!net)
            return;
        auto indicator = std::make_shared<NetIndicatorVO>();
        if (auto button = view->btnTrain.Get())
            indicator->trigger = button->ObjectPtr();
        net->OnTrain(job->id, trainNum, *obj, nullptr, indicator);
        return;
    }
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate("toaster.notenough.resource"), "common_tanhao", 0);
    // One resource is offered even when several are short: wood first, then food, then stone, and
    // ore when none of these is lacking. With food and stone both short, the notification names
    // food.
    ItemTypeConstants lacking = ItemTypeConstants::ORE;
    if (!view->isWoodEnough)
        lacking = ItemTypeConstants::WOOD;
    else if (!view->isFoodEnough)
        lacking = ItemTypeConstants::FOOD;
    else if (!view->isStoneEnough)
        lacking = ItemTypeConstants::STONE;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ResQuickGetNotication>(lacking));
}

void TrapInfoViewMediator::OnTrainNowHandler(const ZRClient::TroopPtr& obj, int32_t trainNum)
{
    auto view = View();
    auto net = NetProxy::Instance();
    if (!view || !obj || !net)
        return;
    auto indicator = std::make_shared<NetIndicatorVO>();
    if (auto label = view->lblTrainNow.Get(); label && label->Object() && label->Object()->Parent())
        indicator->trigger = label->Object()->Parent()->shared_from_this();
    // No stock check comes before this, since the price already includes the missing resources.
    // The gold sent is the amount last shown on the label.
    net->OnInstantTrain(trainNum, *obj, view->instantTrainGold, indicator);
}
