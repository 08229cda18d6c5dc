/*
 * Shows the city wall's defence, its repair and its burning, and sends the player's repair and
 * extinguish requests. The mediator attaches to the view's handlers, listens for city
 * notifications and calls the view, which reads defence and capacity afresh from CityProxy at each
 * redraw. A repair is first animated from local figures; a delayed redraw then replaces them with
 * the city's own. The burning countdown, the repair animation and the delayed redraw are timers
 * started by method name, and they end with the view.
 */
#include "game/troops/WallDefenseView.h"
#include "ui/widgets/ViewEvents.h"
#include "content/GameConfigGDS.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "core/widgets/ButtonState.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/troops/DefenceHelpPanel.h"
#include "game/troops/DefenceText.h"
#include "game/troops/WallDefenseNotification.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <string>

namespace {

// Registration is a side effect of initialising this constant. Its value carries nothing, and
// Awake mentions it only to count as a use.
const bool registered = ZR::MVC::RegisterAttribute::Register<WallDefenseView, WallDefenseViewMediator>();

// The city state of a burning city.
constexpr int32_t BURNING = 2;
// The timers are started, queried and cancelled by these names, so each must match its entry in
// Methods(); a name changed in one place only would no longer reach its method.
const std::string BURNING_TIME = "OnBurningTime";
const std::string UPDATE_DEFENSE = "updateDefense";
const std::string DELAY_SET_DEFENSE = "delaySetDefense";


using ViewEvents::SetText;

// The value after its caption, 10 apart.
void After(const engine::Weak<engine::UILabel>& caption, const engine::Weak<engine::UILabel>& value)
{
    // Reads the caption's current width, so the caption's text has to be set first, as Awake does.
    // A caption at x -200 and 120 wide puts the value at -70; y and z stay as they are.
    auto c = caption.Get();
    auto v = value.Get();
    if (!c || !v || !c->Object() || !v->Object())
        return;
    auto at = v->Object()->LocalPosition();
    at.x = c->Object()->LocalPosition().x + static_cast<float>(c->Width()) + 10;
    v->Object()->SetLocalPosition(at);
}

void Enable(const engine::Weak<engine::UIButton>& button, bool on)
{
    auto b = button.Get();
    if (on)
        Utils::enabledButton(b.get());
    else
        Utils::disabledButton(b.get());
}

int32_t Defence()
{
    auto city = CityProxy::Instance();
    return city ? city->City.defence : 0;
}

// The capacity is a float and may carry a fraction: it is truncated for display but compared
// whole.
float Capacity() { return CityProxy::getTotalCityDefenseCapacity(); }

// A capacity of 0 has no scale to measure against: the wall reads as full.
float Share(double value, float capacity) { return capacity > 0 ? static_cast<float>(value / capacity) : 1.f; }

// A city whose states are not set counts as not burning.
bool IsBurning()
{
    auto city = CityProxy::Instance();
    if (!city || !city->City.states)
        return false;
    return std::ranges::find(*city->City.states, BURNING) != city->City.states->end();
}

}

const engine::MethodTable& WallDefenseView::Methods() const
{
    // Built once and shared by all instances. It extends the base content's table, so the
    // inherited methods can still be called by name.
    static const engine::MethodTable table = engine::MethodTable::Of<WallDefenseView>(ZRContent::Methods(),
        { { BURNING_TIME, &WallDefenseView::OnBurningTime }, { UPDATE_DEFENSE, &WallDefenseView::updateDefense },
            { DELAY_SET_DEFENSE, &WallDefenseView::delaySetDefense }, { "OnRepair", &WallDefenseView::OnRepair },
            { "OnInstantRepair", &WallDefenseView::OnInstantRepair }, { "OutFire", &WallDefenseView::OutFire },
            { "OnHelp", &WallDefenseView::OnHelp } });
    return table;
}

void WallDefenseView::Awake()
{
    (void)registered;
    SetText(lblBuffTimeName, ZR::Translate("wall.burning.countdown") + ": ");
    SetText(lblOutFire, ZR::Translate("common.extinguish"));
    SetText(lblTips, ZR::Translate("wall.intact.tips"));
    SetText(lblLossName, ZR::Translate("wall.burning.speed") + ": ");
    SetText(lblRepairRaiseName, ZR::Translate("wall.repair.speed") + ": ");
    SetText(lblGold, GameConfigGDS::wall_out_fire_gold());
    SetText(lblInstantRepair, ZR::Translate("common.instant.repair"));
    After(lblLossName, lblLoss);
    After(lblRepairRaiseName, lblRepairRaise);
    if (auto* o = Object())
        DefenceHelpPanel::Make(*o, helpContent, lblHelp);
}

void WallDefenseView::OnDestroy()
{
    // Stops every timer of this view before the base class tears down, so none fires into a view
    // being destroyed.
    CancelInvoke();
    ZRContent::OnDestroy();
}

// The value is passed in rather than read from the city, so that the repair animation can show
// figures in between.
void WallDefenseView::ShowDefense(int64_t value)
{
    SetText(lblDefense,
        DefenceText::Format(ZR::Translate("wall.defense.value"), ExtraMethods::FormatWithComma(value),
            ExtraMethods::FormatWithComma(ZR::TruncateToInt(Capacity()))));
}

void WallDefenseView::Init()
{
    ShowDefense(Defence());
    updateDefenceSlider();
    auto city = CityProxy::Instance();
    // During a running repair only the repair button is disabled here; the instant repair button
    // is left as it stands. The later ticks arrive through onTime, which brings the buttons up to
    // date when the repair ends.
    if (city && city->City.isRepairWall) {
        SetText(lblRepairTime, Formatter::FormatTime(city->City.getRepairWallLeftTime(), false));
        Enable(repairButton, false);
    } else {
        SetText(lblRepairTime, ZR::Translate("wall.defense.repair"));
        RefreshRepairState();
    }
}

void WallDefenseView::updateDefenceSlider()
{
    auto bar = slider.Get();
    if (!bar)
        return;
    // Share gives exactly 1 when defence equals capacity, and also for a capacity of 0, so the
    // comparison with 1 below needs no tolerance in those cases.
    const float value = Share(Defence(), Capacity());
    bar->SetValue(value);
    auto foreground = bar->Foreground.Get();
    auto blink = foreground && foreground->Object() ? foreground->Object()->GetComponent<engine::TweenAlpha>() : nullptr;
    if (!blink)
        return;
    // A full wall blinks no more: the running cycle is the last.
    if (value == 1) {
        blink->TweenStyle = engine::UITweener::Style::Once;
    } else {
        // Only a stopped blink is started; one already running goes on without jumping back to its
        // beginning.
        blink->TweenStyle = engine::UITweener::Style::Loop;
        if (!blink->Enabled())
            blink->PlayForward();
    }
}

void WallDefenseView::RefreshRepairState()
{
    // Both buttons are hidden as well as disabled once defence reaches capacity. At 999 of 1000
    // they show, at 1000 they do not.
    const bool repairable = Capacity() > static_cast<float>(Defence());
    for (const auto* button : { &repairButton, &instantRepaireButton }) {
        ViewEvents::SetActive(*button, repairable);
        Enable(*button, repairable);
    }
}

void WallDefenseView::RefreshFireState(bool isFire, const ZRClient::WorkerPtr& fireWorker)
{
    // Lays the panel out as for a damaged wall first; the branches below then adjust it. Three
    // outcomes are possible: burning, not burning but damaged, and intact, where the tips replace
    // the body.
    ViewEvents::SetActive(firebody, true);
    ViewEvents::SetActive(lblTips, false);
    SetText(lblLoss, DefenceText::Format("{0}/{1}", ZR::FloatText(GameConfigGDS::wall_fire_time()), Formatter::FormatTime1(1, true)));
    SetText(lblRepairRaise,
        DefenceText::Format("{0}/{1}", std::to_string(GameConfigGDS::wall_repair_raise()), Formatter::FormatTime1(GameConfigGDS::wall_repair_time(), false)));
    if (isFire) {
        m_fireWorker = fireWorker;
        // This runs again at every city state update, so without the check each update would add
        // another countdown timer.
        if (!IsInvoking(BURNING_TIME))
            InvokeRepeating(BURNING_TIME, 0, 1);
        ViewEvents::SetActive(lblBuffTime, true);
        ViewEvents::SetActive(btnGold, true);
        ViewEvents::SetActive(fireEffect, true);
        if (auto bg = txBg.Get())
            bg->SetColor(FIRE_TINT);
    } else {
        // Replaces the loss rate written above, which applies only while the city burns.
        SetText(lblLoss, ZR::Translate("wall.burning.none"));
        ViewEvents::SetActive(lblBuffTime, false);
        ViewEvents::SetActive(btnGold, false);
        ViewEvents::SetActive(fireEffect, false);
        if (auto bg = txBg.Get())
            bg->SetColor(engine::Color::White());
        // Only a wall at full defence swaps to the tips. One that is damaged but not burning keeps
        // the body, with its repair rate still in view.
        if (Capacity() <= static_cast<float>(Defence())) {
            ViewEvents::SetActive(firebody, false);
            ViewEvents::SetActive(lblTips, true);
        }
        SetText(lblBuffTime, "");
        CancelInvoke(BURNING_TIME);
    }
    delayUpdateDefense();
}

// Burning without a fire job has no time to count down: the countdown stays empty.
void WallDefenseView::OnBurningTime()
{
    SetText(lblBuffTime, m_fireWorker ? Formatter::FormatTime(m_fireWorker->Lefttime(), false) : std::string());
}

// The one-second wait is about as long as the steps of updateDefense take, so the redraw follows
// the animation instead of cutting into it.
void WallDefenseView::delayUpdateDefense() { Invoke(DELAY_SET_DEFENSE, 1); }

void WallDefenseView::delaySetDefense()
{
    updateDefenceSlider();
    // Defence above capacity is shown cut to it: 1200 with a capacity of 1000.9 reads as 1000.
    ShowDefense(std::min<int64_t>(ZR::TruncateToInt(Capacity()), Defence()));
}

// Shows the expected gain without writing to the city; delaySetDefense later draws what the city
// really holds.
void WallDefenseView::addDefense()
{
    const int32_t d = Defence();
    const float c = Capacity();
    // Defence already above capacity has nothing to gain, so the label shows capacity against
    // capacity and no animation starts.
    if (c < static_cast<float>(d)) {
        const auto cut = ExtraMethods::FormatWithComma(ZR::TruncateToInt(c));
        SetText(lblDefense, DefenceText::Format(ZR::Translate("wall.defense.value"), cut, cut));
    } else {
        defenseStart = d;
        // The sum is taken in 64 bits so that it cannot overflow before it is capped. Defence 900
        // with a raise of 300 and a capacity of 1000.5 ends at 1000.
        defenseEnd = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(d) + GameConfigGDS::wall_repair_raise(), ZR::TruncateToInt(c)));
        lerpTime = 0;
        InvokeRepeating(UPDATE_DEFENSE, 0, REPAIR_STEP);
    }
    // Disabled at once, before any answer, so that a second press does not start another repair;
    // RefreshRepairState enables it again.
    Enable(repairButton, false);
}

void WallDefenseView::updateDefense()
{
    // Time advances by the same step the timer waits, so the animation lasts about a second
    // whatever the step. The first call already shows one step of progress.
    lerpTime += REPAIR_STEP;
    // Capped at 1 so that the last step lands exactly on defenseEnd even when the added steps
    // overshoot. From 900 to 1000, t = 0.25 shows 925.
    const double t = std::min(lerpTime, 1.f);
    const int32_t v = ZR::RoundToInt(defenseStart + (static_cast<double>(defenseEnd) - defenseStart) * t);
    ShowDefense(v);
    if (auto bar = slider.Get())
        bar->SetValue(Share(v, Capacity()));
    if (lerpTime >= 1)
        CancelInvoke(UPDATE_DEFENSE);
}

void WallDefenseView::onTime(int32_t time)
{
    // -1 marks the end of the repair, not a time. The buttons are then set from the current
    // defence, so they return only if the wall still lacks some.
    if (time == -1) {
        RefreshRepairState();
        SetText(lblRepairTime, ZR::Translate("wall.defense.repair"));
    } else {
        SetText(lblRepairTime, Formatter::FormatTime(time, false));
    }
}

void WallDefenseView::OnHelp() { DefenceHelpPanel::Open(helpContent, lblHelp); }

// Gives null for a view that is destroyed even while something still holds its pointer, so callers
// need only the one check.
std::shared_ptr<WallDefenseView> WallDefenseViewMediator::View() const
{
    auto view = m_view.lock();
    return view && !view->IsDestroyed() ? view : nullptr;
}

void WallDefenseViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The handlers capture this mediator, so the returned tokens are kept for OnRemove to detach
    // them.
    m_repair = view->OnRepairHandler.Add([this] { RepairWall(); });
    m_outFire = view->OnOutFireHandler.Add([this] { OutFire(); });
    m_instant = view->OnInstantRepairHandler.Add([this] { InstantRepair(); });
}

void WallDefenseViewMediator::OnRemove()
{
    // Locks m_view directly instead of calling View(), so the handlers also come off a view that
    // is destroyed but not yet freed.
    if (auto view = m_view.lock()) {
        view->OnRepairHandler.Remove(m_repair);
        view->OnOutFireHandler.Remove(m_outFire);
        view->OnInstantRepairHandler.Remove(m_instant);
    }
    m_repair = m_outFire = m_instant = 0;
    ZRContentMediator::OnRemove();
}

void WallDefenseViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.defense"));
    if (auto view = View())
        view->Init();
    UpdateCityFireState();
}

ZR::MVC::NotificationInterests WallDefenseViewMediator::ListNotificationInterests()
{
    return {
        { WallDefenseNotification::RERAIR_DEFENSE_TIME,
            [this](const ZR::MVC::NotificationPtr& n) {
                // A notification that carries this name but another type is ignored.
                const auto* tick = dynamic_cast<const WallDefenseNotification*>(n.get());
                if (auto view = View(); view && tick)
                    view->onTime(tick->s_Time);
            } },
        { DefaultNotication::CITY_STATE_UPDATE, [this](const ZR::MVC::NotificationPtr&) { UpdateCityFireState(); } },
        { DefaultNotication::UPDATE_CITY_DEFENSE,
            [this](const ZR::MVC::NotificationPtr&) {
                // Acts only once the wall is full, and ends the repair display as a final tick
                // would. A smaller change in defence redraws nothing here.
                auto view = View();
                if (view && CityProxy::getTotalCityDefenseCapacity() <= static_cast<float>(Defence()))
                    view->onTime(-1);
            } },
    };
}

void WallDefenseViewMediator::UpdateCityFireState()
{
    auto view = View();
    auto city = CityProxy::Instance();
    // The burning state and the fire job are read separately, so a burning city may come without a
    // job; the view then leaves the countdown empty.
    if (view)
        view->RefreshFireState(IsBurning(), city ? city->GetWallFireWorker() : nullptr);
}

void WallDefenseViewMediator::RepairWall()
{
    auto view = View();
    if (!view)
        return;
    // The animation starts before the request is sent, and runs even when no request can be made.
    view->addDefense();
    auto net = NetProxy::Instance();
    auto city = CityProxy::Instance();
    if (!net || !city)
        return;
    // The answer may arrive after the dialog has closed. The weak pointer neither keeps the view
    // alive nor lets the callback touch a destroyed one.
    const std::weak_ptr<WallDefenseView> weak = view;
    net->OnRepairWall(city->City.id, [weak] {
        if (auto v = weak.lock(); v && !v->IsDestroyed())
            v->delayUpdateDefense();
    });
}

void WallDefenseViewMediator::OutFire()
{
    auto net = NetProxy::Instance();
    auto city = CityProxy::Instance();
    if (!net || !city)
        return;
    // The fire display stays unchanged until the answer comes, and is then drawn from the city's
    // states as they are at that moment.
    net->OnOutFire(city->City.id, [this] { UpdateCityFireState(); });
}

void WallDefenseViewMediator::InstantRepair()
{
    // Repairs nothing by itself: it opens the item window for the city defence item, and does
    // nothing when there is no quick window.
    if (auto quick = QuickWindow::instance.Get())
        quick->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
            std::any(std::make_shared<GetAndUseItemData>(std::vector<int32_t> { ItemProxy::ID_CITY_DEFENSE }, std::any {}, std::string(), nullptr, nullptr, nullptr)));
}
