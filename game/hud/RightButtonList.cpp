/*
 * Runs the HUD's timed buttons: offers, events, login chest, gift, daily and random offers, throne
 * war, contest and travelling dragon. Each button is shown or hidden through its time label's
 * object, and that active flag is the state the other methods read back. A tick once a second
 * pulls fresh data from the proxies, sets texts and visibility, asks the server for new offers
 * when one runs out, and then places the visible buttons. The setters let callers change
 * visibility between ticks, but several of those choices are worked out again by the next tick.
 * Server replies return through weak callbacks and change the pictures, which in turn decide
 * whether the offer buttons show.
 */
#include "game/hud/RightButtonList.h"
#include "content/GameConfigGDS.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/SceneState.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/Application.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/activity/ActivityVO.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "game/events/evagift/EvaGiftProxy.h"
#include "game/hud/WatchTowerGlow.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapVO.h"
#include "game/player/PlayerProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/purchase/IapVO.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr char REFRESH_ALL[] = "refreshAllTime";
constexpr char REFRESH_IAP[] = "timeRefreshIapList";
constexpr char REFRESH_RANDOM[] = "timeRefreshIapRandomList";
constexpr char WAR_EFFECT[] = "RefreshWarEffect";
constexpr char WAR_EFFECT_REPEAT[] = "RefreshWarEffectRepeat";
constexpr engine::Color WHITE { 1, 1, 1, 1 };

using ViewEvents::SetActive;
using ViewEvents::SetText;

// The returned pointer owns nothing, because the component's lock ends with this call. Use it at
// once and do not store it.
template <typename T>
engine::SceneObject* ObjectOf(const engine::Weak<T>& w)
{
    auto c = w.Get();
    return c ? c->Object() : nullptr;
}

// False also when a parent is hidden, unlike ShownSelf, which reads only the object's own flag.
template <typename T>
bool ShownInHierarchy(const engine::Weak<T>& w)
{
    auto* o = ObjectOf(w);
    return o && o->ActiveInHierarchy();
}

template <typename T>
bool ShownSelf(const engine::Weak<T>& w)
{
    auto* o = ObjectOf(w);
    return o && o->ActiveSelf();
}

bool Tutored() { return PlayerProxy::FTEComplete(); }
bool InCity() { return CurrentScene::state == SceneState::CITY; }
std::string Time(int64_t seconds) { return Formatter::FormatTime(seconds, false); }

// Gates the offer buttons: an offer without a loaded picture is not shown, even when its data is
// there.
bool HasPicture(const engine::Weak<engine::UITexture>& picture)
{
    auto texture = picture.Get();
    return texture && texture->MainTexture();
}

// A new top offer's picture: cleared, then the placeholder until its own arrives, and the
// glow in the picture's colour.
void ShowOffer(const engine::Weak<engine::UITexture>& picture, const engine::Weak<engine::UISprite>& glow, const ZRClient::IapPtr& offer,
    const std::string& pictureName, int32_t& shownId)
{
    auto texture = picture.Get();
    // The offer must not be null. The same id means the picture is already in place, so a
    // refreshed list with an unchanged top offer causes no flicker and no second load.
    if (offer->_id == shownId)
        return;
    if (texture) {
        texture->SetMainTexture(nullptr);
        PaymentProxy::setSmallAssetBundleTexture(texture, pictureName);
    }
    shownId = offer->_id;
    if (auto sprite = glow.Get(); sprite && !pictureName.empty())
        sprite->SetColor(PaymentProxy::getIAPEffectColor(pictureName));
}

void ClearOffer(const engine::Weak<engine::UITexture>& picture, int32_t& shownId)
{
    if (auto texture = picture.Get())
        texture->SetMainTexture(nullptr);
    // Forgetting the id lets the same offer load its picture again if it comes back after a gap.
    shownId = 0;
}

void SetAlpha(const engine::Weak<engine::UILabel>& w, float alpha)
{
    if (auto label = w.Get())
        label->SetAlpha(alpha);
}

// A missing label counts as fully opaque.
float AlphaOf(const engine::Weak<engine::UILabel>& w)
{
    auto label = w.Get();
    return label ? label->Alpha() : 1;
}

// The chest and the gift pulse on their picture's parent, with the button brightened.
void Pulse(const engine::Weak<engine::UITexture>& picture, bool play)
{
    auto* o = ObjectOf(picture);
    auto* parent = o ? o->Parent() : nullptr;
    if (!parent)
        return;
    const std::array<std::shared_ptr<engine::UITweener>, 2> tweens { parent->GetComponent<engine::TweenRotation>(),
        parent->GetComponent<engine::TweenScale>() };
    for (const auto& tween : tweens) {
        // The tick calls this every second, so a tween already in the wanted state is left alone;
        // otherwise a running pulse would be started over each time.
        if (!tween || tween->Enabled() == play)
            continue;
        tween->SetEnabled(play);
        if (play) {
            tween->PlayForward();
        } else {
            tween->ResetToBeginning();
            // A stopped tween may leave the parent turned or scaled partway, so the rest pose is
            // put back by hand.
            parent->SetLocalRotation(engine::Quaternion::Identity());
            parent->SetLocalScale({ 1, 1, 1 });
        }
    }
    const engine::Color colour = play ? WHITE : RightButtonList::CHEST_UNUSE_COLOR;
    // The button sits on the picture's own object, while the tweens sit on its parent. The colour
    // is compared first, so an unchanged one is not set again every second.
    if (auto button = o->GetComponent<engine::UIButton>(); button && button->DefaultColor() != colour)
        button->SetDefaultColor(colour);
}

}

// Everything starts hidden, and each button appears only when a setter or a tick finds a reason
// for it. The tick has no initial delay, and the IsInvoking check keeps a second Awake from adding
// another one.
void RightButtonList::Awake()
{
    for (const auto* label : { &iapTimeLabel, &eIapTimeLabel, &lblThroneWarTip, &lblTopUp, &lblChestTime, &iapRandomLabel, &lblEvaGift, &lblEvent,
             &lblDragonTraval, &lblDailyIapTime, &lblKVKTime })
        SetActive(*label, false);
    SetActive(sprIAPEffect, false);
    SetActive(sprEIAPEffect, false);
    SetActive(sprIAPRandomEffect, false);
    SetActive(watchTower, false);
    if (!IsInvoking(REFRESH_ALL))
        InvokeRepeating(REFRESH_ALL, 0, 1);
}

void RightButtonList::OnDestroy() { CancelInvoke(); }

const engine::MethodTable& RightButtonList::Methods() const
{
    // Timers and button callbacks reach their methods by name, so a method newly passed to Invoke
    // needs an entry here as well. The table is static: built on first use and shared by all
    // instances.
    static const engine::MethodTable t = engine::MethodTable::Of<RightButtonList>(Component::Methods(),
        { { REFRESH_ALL, &RightButtonList::refreshAllTime }, { REFRESH_IAP, &RightButtonList::timeRefreshIapList },
            { REFRESH_RANDOM, &RightButtonList::timeRefreshIapRandomList }, { WAR_EFFECT, &RightButtonList::RefreshWarEffect },
            { WAR_EFFECT_REPEAT, &RightButtonList::RefreshWarEffectRepeat }, { "OnIap", &RightButtonList::OnIap },
            { "OnEIap", &RightButtonList::OnEIap }, { "OnIapRandom", &RightButtonList::OnIapRandom },
            { "OnClickDailyIap", &RightButtonList::OnClickDailyIap }, { "OnOpenChest", &RightButtonList::OnOpenChest },
            { "OnOpenEvaGift", &RightButtonList::OnOpenEvaGift }, { "OnOpenEvent", &RightButtonList::OnOpenEvent },
            { "OnOpenTopUp", &RightButtonList::OnOpenTopUp }, { "OnClickKVK", &RightButtonList::OnClickKVK },
            { "OnThroneWar", &RightButtonList::OnThroneWar }, { "OnOpenDragonDialog", &RightButtonList::OnOpenDragonDialog } });
    return t;
}

// Each widget reference goes through the map so that it can be redirected to the matching object;
// a new widget field needs its own line here.
void RightButtonList::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(iapTexture);
    map.Remap(iapTimeLabel);
    map.Remap(eIapTexture);
    map.Remap(eIapTimeLabel);
    map.Remap(sprEIAPEffect);
    map.Remap(lblThroneWarTip);
    map.Remap(lblTopUp);
    map.Remap(btnChest);
    map.Remap(lblChestTime);
    map.Remap(sprIAPEffect);
    map.Remap(iapRandomTexture);
    map.Remap(iapRandomLabel);
    map.Remap(sprIAPRandomEffect);
    map.Remap(lblEvaGift);
    map.Remap(btnEvaGift);
    map.Remap(lblEvent);
    map.Remap(btnEvent);
    map.Remap(lblDragonTraval);
    map.Remap(lblDailyIapTime);
    map.Remap(lblKVKTime);
    map.Remap(btnDragonEye);
    map.Remap(watchTower);
}

// Packs the visible buttons without gaps, so it must run after visibility changes. Row 0 sits at
// topY and each further row one layoutSize.y lower: with the offer and the gift shown but no
// event, the offer takes row 0 and the gift row 1. The second column starts its own count, one
// layoutSize.x further left.
void RightButtonList::Layout()
{
    const auto place = [](engine::SceneObject* o, float x, int row) {
        const auto at = o->LocalPosition();
        o->SetLocalPosition({ x, topY - layoutSize.y * static_cast<float>(row), at.z });
    };
    int row = 0;
    for (const auto* label : { &iapTimeLabel, &lblEvent, &lblEvaGift })
        if (ShownInHierarchy(*label))
            place(ObjectOf(*label), rightX, row++);
    if (ShownSelf(lblChestTime))
        place(ObjectOf(lblChestTime), rightX, row++);
    int second = 0;
    for (const auto* label : { &eIapTimeLabel, &lblTopUp })
        if (ShownInHierarchy(*label))
            place(ObjectOf(*label), rightX - layoutSize.x, second++);
    if (auto* glow = ObjectOf(watchTower); glow && glow->ActiveSelf()) {
        const auto at = glow->LocalPosition();
        // The glow stands in the first free column of the top row: one step left of rightX when
        // the second column is empty, two steps when it holds a button.
        glow->SetLocalPosition({ rightX - layoutSize.x * (second == 0 ? 1.0f : 2.0f), topY, at.z });
    }
}

void RightButtonList::SetIapButtonVisible(bool visible)
{
    SetActive(iapTimeLabel, Tutored() && visible);
    Layout();
}

void RightButtonList::SetEIapButtonVisible(bool visible)
{
    // Unlike the first offer's setter, this one also asks for a loaded picture.
    SetActive(eIapTimeLabel, Tutored() && visible && HasPicture(eIapTexture));
    Layout();
}

// The gift and the chest take turns in one place. With visible true and a gift to show, the gift
// is on and the chest off; without a gift it is the reverse; with visible false, or before the
// tutorial is done, both are off.
void RightButtonList::SetChestButtonVisible(bool visible)
{
    const bool open = Tutored() && visible;
    auto gifts = EvaGiftProxy::Instance();
    const bool gift = open && gifts && gifts->CanShowGift();
    SetActive(lblEvaGift, gift);
    SetActive(lblChestTime, open && !gift);
    Layout();
}

void RightButtonList::SetEventButtonVisible(bool visible)
{
    auto events = ActivityProxy::Instance();
    SetActive(lblEvent, Tutored() && visible && events && events->mainActivity);
    Layout();
}

void RightButtonList::SetTopUpButtonVisible(bool visible)
{
    auto events = ActivityProxy::Instance();
    SetActive(lblTopUp, Tutored() && visible && events && events->topupActivity);
    Layout();
}

void RightButtonList::SetDailyIapButtonVisible(bool visible) { SetActive(lblDailyIapTime, Tutored() && visible && GameConfigGDS::daily_iap_switch()); }

void RightButtonList::SetIapRandomButtonVisible(bool visible)
{
    // With random gifts switched off the label is left as it is, which is hidden since Awake.
    if (GameConfigGDS::is_random_gift())
        SetActive(iapRandomLabel, Tutored() && visible);
}

// The throne label stays on only in the city: elsewhere a true argument still ends with it hidden.
// When it does come up, the contest label is made transparent so that the two do not show
// together, and the throne label starts from full alpha.
void RightButtonList::SetThroneWarButtonVisible(bool visible)
{
    if (!Tutored()) {
        SetActive(lblThroneWarTip, false);
    } else {
        SetActive(lblThroneWarTip, visible);
        if (visible && InCity()) {
            if (ShownSelf(lblThroneWarTip))
                SetAlpha(lblKVKTime, 0);
            UpdateThroneWarTime();
        } else if (visible) {
            SetActive(lblThroneWarTip, false);
        }
    }
    SetAlpha(lblThroneWarTip, 1);
}

// Hides the label whatever the argument. The next tick brings it back through refreshWarTime if a
// contest is running and the player is in the city.
void RightButtonList::SetKVKBbuttonVisible(bool)
{
    SetActive(lblKVKTime, false);
    SetAlpha(lblKVKTime, 1);
}

// The dragon button belongs to the map, so it is hidden in the city. Its eye sprite follows the
// dragon's type: type 2 gives "ico_dragoneye_2".
void RightButtonList::SetDragonTravalButtonVisible(bool visible)
{
    auto dragons = DragonProxy::Instance();
    auto dragon = dragons ? dragons->getTravalDragon() : nullptr;
    const bool show = Tutored() && !InCity() && visible && dragon;
    SetActive(lblDragonTraval, show);
    if (show)
        if (auto button = btnDragonEye.Get())
            button->SetNormalSprite("ico_dragoneye_" + std::to_string(dragon->DragonType()));
}

// Until the tutorial is complete no button is refreshed. Layout comes last because its rows depend
// on the visibility that the steps before it have set.
void RightButtonList::refreshAllTime()
{
    if (Tutored()) {
        RefreshOffer(iapTimeLabel, iapTexture, sprIAPEffect, false);
        RefreshOffer(eIapTimeLabel, eIapTexture, sprEIAPEffect, true);
        RefreshTopUp();
        RefreshEvent();
        RefreshChest();
        RefreshEvaGift();
        RefreshDaily();
        RefreshRandom();
        refreshWarTime();
        RefreshDragon();
    }
    Layout();
}

// Serves both offer icons, with second choosing the source and the matching refresh guard. The
// label and glow follow the picture alone, so the button appears only once OnIapChange has put one
// there.
void RightButtonList::RefreshOffer(const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UITexture>& picture,
    const engine::Weak<engine::UISprite>& glow, bool second)
{
    const bool shown = HasPicture(picture);
    SetActive(label, shown);
    SetActive(glow, shown);
    auto payment = PaymentProxy::Instance();
    const auto offer = !payment ? nullptr : second ? payment->getTopOneFromSecondIcon() : payment->getTopOneFromFirstIcon();
    // Without an offer the countdown runs to the next full hour, so an empty icon also leads to a
    // new list request when the hour ends.
    const int32_t left = offer ? PaymentProxy::toNextTime(offer->_iapGds) : Utils::getToNextHourSeconds();
    // One refresh at a time: the once-a-second tick sees the same end until the list comes.
    if (m_offerRefresh[second ? 1 : 0].Due(left <= 1, engine::Time::RealtimeSinceStartup()) && !IsInvoking(std::string(REFRESH_IAP)))
        Invoke(REFRESH_IAP, REFRESH_DELAY);
    SetText(label, Time(left));
}

// Shown only with at least one second left, in the city and on the map alike.
void RightButtonList::RefreshTopUp()
{
    auto events = ActivityProxy::Instance();
    if (!events)
        return;
    const auto& topUp = events->topupActivity;
    if (topUp && topUp->end_left_time() >= 1) {
        SetText(lblTopUp, Time(topUp->end_left_time()));
        SetActive(lblTopUp, true);
    } else {
        SetActive(lblTopUp, false);
    }
}

void RightButtonList::RefreshEvent()
{
    auto events = ActivityProxy::Instance();
    if (!events)
        return;
    const auto& event = events->mainActivity;
    // The city check comes before the check for an event, so that leaving the city hides the
    // button even when no event is known.
    if (!InCity()) {
        SetActive(lblEvent, false);
        return;
    }
    if (!event)
        return;
    // An ended event is hidden, and the activity list is requested in place of showing a countdown
    // at zero.
    if (event->end_left_time() < 1) {
        SetActive(lblEvent, false);
        if (auto net = NetProxy::Instance())
            net->OnGetActivityList();
        return;
    }
    SetText(lblEvent, Time(event->end_left_time()));
    SetActive(lblEvent, true);
}

void RightButtonList::RefreshChest()
{
    auto login = ActivityLoginProxy::Instance();
    auto gifts = EvaGiftProxy::Instance();
    const auto gold = login ? login->GetLoginBoxByType(LoginChestType::GOLD) : nullptr;
    const auto silver = login ? login->GetLoginBoxByType(LoginChestType::SILVER) : nullptr;
    const auto bronze = login ? login->GetLoginBoxByType(LoginChestType::BRONZE) : nullptr;
    // A list without its bronze chest has no state to show.
    if (!bronze || (gifts && gifts->CanShowGift())) {
        SetActive(lblChestTime, false);
        stopChestAnimation();
        return;
    }
    SetActive(lblChestTime, InCity());
    struct State {
        std::string text;
        bool pulse;
        std::string_view type;
    };
    // The first match wins: a free gold chest, then a free silver one, then the bronze chest's own
    // state. With gold not free, silver free and bronze at its limit, the button reads as free,
    // pulses and shows the silver chest. Only the last case shows a countdown.
    const State state = gold && gold->IsFreeOpen() ? State { ZR::Translate("common.free"), true, "gold" }
        : silver && silver->IsFreeOpen()            ? State { ZR::Translate("common.free"), true, "silver" }
        : bronze->IsReachMaxOpenCount()             ? State { ZR::Translate("common.max"), false, "bronze" }
        : bronze->IsCanOpen()                       ? State { ZR::Translate("common.open"), true, "bronze" }
                                                    : State { Time(bronze->LeftTime()), false, "bronze" };
    SetText(lblChestTime, state.text);
    if (state.pulse)
        playChestAnimation();
    else
        stopChestAnimation();
    if (auto picture = btnChest.Get()) {
        const std::string path = "Textures/LoginChest/" + std::string(state.type) + "chest";
        // The texture is loaded only when the chest type changes, not on every tick. This relies
        // on a loaded texture carrying its path as its name, such as
        // "Textures/LoginChest/silverchest".
        if (auto held = picture->MainTexture(); !held || held->Name() != path)
            picture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(path));
    }
}

void RightButtonList::RefreshEvaGift()
{
    auto gifts = EvaGiftProxy::Instance();
    if (!gifts || !gifts->giftVO) {
        SetActive(lblEvaGift, false);
        return;
    }
    // An expired gift is dropped from the proxy here, on whichever tick first sees it, and this
    // happens on the map too because the expiry check comes before the city check.
    if (gifts->giftVO->isExpire()) {
        gifts->SeedGift(nullptr);
        stopEvaGiftAnimation();
        SetActive(lblEvaGift, false);
    } else if (InCity()) {
        playEvaGiftAnimation();
        SetText(lblEvaGift, Time(gifts->giftVO->leftTime()));
        SetActive(lblEvaGift, true);
    } else {
        SetActive(lblEvaGift, false);
    }
}

void RightButtonList::RefreshDaily() { SetText(lblDailyIapTime, Time(Utils::getToNextDaySeconds())); }

void RightButtonList::RefreshRandom()
{
    auto payment = PaymentProxy::Instance();
    if (!GameConfigGDS::is_random_gift() || !payment)
        return;
    const auto& offers = payment->iapRandomList;
    const bool shown = HasPicture(iapRandomTexture) && !offers.empty() && InCity();
    SetActive(iapRandomLabel, shown);
    SetActive(sprIAPRandomEffect, shown);
    // The refresh does not depend on the button being visible, so the list is renewed on the map
    // as well. The time is widened to 64 bits before the subtraction: a refresh time of 1000 at
    // server time 999 leaves 1 and is due.
    if (!offers.empty() && offers.front() && m_randomRefresh.Due(int64_t { offers.front()->_nextRefreshTime } - Settings::ServerTime() <= 1, engine::Time::RealtimeSinceStartup())
        && !IsInvoking(std::string(REFRESH_RANDOM)))
        Invoke(REFRESH_RANDOM, REFRESH_DELAY);
    if (shown)
        SetText(iapRandomLabel, "");
}

// Decides which of the two war labels show, then whether they must alternate. The contest label is
// settled first, because the choice below reads both active flags.
void RightButtonList::refreshWarTime()
{
    auto contest = CrossKVKProxy::Instance();
    if (contest && InCity() && contest->IsKvKongoing(-1) && contest->endTime() > 0) {
        if (!ShownSelf(lblKVKTime)) {
            SetActive(lblKVKTime, true);
            // If the throne label is already up, the contest label starts transparent and waits
            // for the fade to bring it in. This is set only when the label appears, so later ticks
            // do not disturb a running fade.
            SetAlpha(lblKVKTime, ShownSelf(lblThroneWarTip) ? 0 : 1);
        }
        SetText(lblKVKTime, Time(contest->endTime()));
    } else {
        SetActive(lblKVKTime, false);
    }
    if (ShownSelf(lblThroneWarTip))
        UpdateThroneWarTime();
    if (ShownSelf(lblThroneWarTip) && ShownSelf(lblKVKTime)) {
        // Checked on every tick, since starting the timer again would keep putting off the first
        // fade.
        if (!IsInvoking(WAR_EFFECT))
            InvokeRepeating(WAR_EFFECT, WAR_EFFECT_DELAY, WAR_EFFECT_PERIOD);
        return;
    }
    // With at most one label left there is nothing to alternate. Both timers stop, and a label
    // caught in mid-fade, at 0.4 for instance, is put back to full alpha.
    CancelInvoke(WAR_EFFECT);
    CancelInvoke(WAR_EFFECT_REPEAT);
    for (const auto* label : { &lblThroneWarTip, &lblKVKTime })
        if (ShownSelf(*label) && AlphaOf(*label) != 1)
            SetAlpha(*label, 1);
}

// Shows how long the throne has been occupied only if the time is positive and the king has a real
// player id; otherwise the text says that the throne is open.
void RightButtonList::UpdateThroneWarTime()
{
    auto thrones = ThroneBattleProxy::Instance();
    if (!thrones)
        return;
    const auto& throne = thrones->GetThroneInfoByKid(ZRGameVO::kid);
    const bool held = throne.occupyTime() > 0 && throne.king && throne.king->playerId > 0;
    SetText(lblThroneWarTip, held ? Time(throne.occupyTime()) : ZR::Translate("common.throneopenstate"));
}

// Begins one change of labels. The repeating step counts as fading out while isReserve is false
// and as fading in once it is true.
void RightButtonList::RefreshWarEffect()
{
    isReserve = false;
    if (!IsInvoking(WAR_EFFECT_REPEAT))
        InvokeRepeating(WAR_EFFECT_REPEAT, 0, WAR_FADE_STEP);
}

// The shown label fades out step by step, then the other fades in to full.
void RightButtonList::RefreshWarEffectRepeat()
{
    float throne = AlphaOf(lblThroneWarTip), contest = AlphaOf(lblKVKTime);
    if (!isReserve) {
        // A visible throne label fades first and holds the contest at zero. When it is gone, that
        // zero selects the contest to fade in, while a contest alpha below zero selects the
        // throne.
        if (throne > 0) {
            contest = 0;
            throne -= WAR_FADE_STEP;
        } else if (contest == 0) {
            isReserve = true;
            contest = WAR_FADE_STEP;
        } else if (contest > 0) {
            throne = 0;
            contest -= WAR_FADE_STEP;
        } else {
            isReserve = true;
            contest = 0;
            throne = WAR_FADE_STEP;
        }
    } else {
        bool done = false;
        if (throne > 0) {
            throne += WAR_FADE_STEP;
            // The fade ends on the first step above 1, not on 1 itself, and only then does the
            // timer cancel itself.
            done = throne > 1;
        }
        if (contest > 0) {
            contest += WAR_FADE_STEP;
            done = done || contest > 1;
        }
        if (done)
            CancelInvoke(WAR_EFFECT_REPEAT);
    }
    SetAlpha(lblThroneWarTip, throne);
    SetAlpha(lblKVKTime, contest);
}

// Updates the time or hides the button when no dragon is travelling, but does not show it; that is
// left to SetDragonTravalButtonVisible.
void RightButtonList::RefreshDragon()
{
    auto dragons = DragonProxy::Instance();
    auto dragon = dragons ? dragons->getTravalDragon() : nullptr;
    if (dragon)
        SetText(lblDragonTraval, Time(dragon->travalTime()));
    else
        SetActive(lblDragonTraval, false);
}

void RightButtonList::playChestAnimation() { Pulse(btnChest, true); }

void RightButtonList::stopChestAnimation() { Pulse(btnChest, false); }

void RightButtonList::playEvaGiftAnimation() { Pulse(btnEvaGift, true); }

void RightButtonList::stopEvaGiftAnimation() { Pulse(btnEvaGift, false); }

// Handles the reply to an offer list request. The two icons use different pictures of their offers
// and remember their ids separately, so a change in one leaves the other's picture alone.
void RightButtonList::OnIapChange()
{
    auto payment = PaymentProxy::Instance();
    const auto first = payment ? payment->getTopOneFromFirstIcon() : nullptr;
    const auto second = payment ? payment->getTopOneFromSecondIcon() : nullptr;
    if (first)
        ShowOffer(iapTexture, sprIAPEffect, first, first->_iapGds.iap_pic_p, preIapID);
    else
        ClearOffer(iapTexture, preIapID);
    if (second)
        ShowOffer(eIapTexture, sprEIAPEffect, second, second->_iapGds.iap_pic_e, preEIapID);
    else
        ClearOffer(eIapTexture, preEIapID);
}

void RightButtonList::OnIapRandomChange()
{
    auto payment = PaymentProxy::Instance();
    // An empty list leaves the old picture in place; RefreshRandom hides the button in that case.
    if (!payment || payment->iapRandomList.empty() || !payment->iapRandomList.front())
        return;
    const auto& offer = payment->iapRandomList.front();
    ShowOffer(iapRandomTexture, sprIAPRandomEffect, offer, offer->_iapGds.iap_pic_p, preIapRandomID);
}

namespace {

// A reply for the list while it lives.
std::function<void()> Call(RightButtonList& list, void (RightButtonList::*method)())
{
    // The list must be owned by a shared pointer, or shared_from_this fails. Holding it weakly
    // means a pending reply does not keep a closed HUD alive.
    engine::Weak<RightButtonList> me(std::static_pointer_cast<RightButtonList>(list.shared_from_this()));
    return [me, method] {
        if (auto l = me.Get())
            (l.get()->*method)();
    };
}

}

void RightButtonList::timeRefreshIapList()
{
    if (auto net = NetProxy::Instance())
        net->OnIapList(Call(*this, &RightButtonList::OnIapChange), {}, 0, 0);
}

void RightButtonList::timeRefreshIapRandomList()
{
    if (!GameConfigGDS::is_random_gift())
        return;
    if (auto net = NetProxy::Instance())
        net->OnIapRandomList(Call(*this, &RightButtonList::OnIapRandomChange));
}

void RightButtonList::timeRefreshDailyList()
{
    if (auto net = NetProxy::Instance())
        net->OnDailyIapList();
}

void RightButtonList::OnIap()
{
    if (auto payment = PaymentProxy::Instance())
        payment->ShowPaymentView(IAPViewTypeConstants::GIFT, 0);
}

void RightButtonList::OnEIap()
{
    if (auto payment = PaymentProxy::Instance())
        payment->ShowPaymentView(IAPViewTypeConstants::GIFT_2, 0);
}

void RightButtonList::OnIapRandom() { ZRFrameManager::Open("iapRandomDialog", "iaprandomview"); }

void RightButtonList::OnClickDailyIap() { ZRFrameManager::Open("daily_iap_dialog", "daily_iap_view"); }

void RightButtonList::OnOpenChest() { ZRFrameManager::Open(WindowID::ACTIVITY_LOGIN_DIALOG, ContentID::ACTIVITY_LOGIN_CONTENT); }

void RightButtonList::OnOpenEvaGift()
{
    auto gifts = EvaGiftProxy::Instance();
    // The gift may have expired since the button was drawn, so it is checked again on the tap.
    if (gifts && gifts->giftVO)
        ZRFrameManager::Open(WindowID::EVAGIFT_DIALOG, ContentID::EVAGIFT_CONTENT, {}, WindowStyle::TRANSFORM_WINDOW);
}

void RightButtonList::OnOpenEvent() { ZRFrameManager::Open("activity_dialog", "activity_content"); }

void RightButtonList::OnOpenTopUp() { OpenEventDetails(false); }

void RightButtonList::OnClickKVK() { OpenEventDetails(true); }

// Opens an event window in two server steps: first the activity list, then the details of the
// chosen event. The callbacks capture no this, so they still work if the button list is destroyed
// while a reply is on its way.
void RightButtonList::OpenEventDetails(bool contest)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    net->OnGetActivityList({}, [contest](const std::optional<std::vector<std::shared_ptr<ZRClient::ActivityVO>>>& list) {
        ZRClient::ActivityPtr event;
        // The contest is the first cross event in the reply itself, so a failed reply ends here.
        // The top-up event is read from the proxy instead, after the reply has come, and does not
        // look at the list.
        if (contest) {
            if (!list)
                return;
            const auto found = std::find_if(list->begin(), list->end(), [](const auto& e) { return e && e->isCross(); });
            event = found == list->end() ? nullptr : *found;
        } else if (auto events = ActivityProxy::Instance()) {
            event = events->topupActivity;
        }
        // The proxy is fetched again because time has passed since the request, and it may be gone
        // by now.
        auto net = NetProxy::Instance();
        if (!event || !net)
            return;
        net->OnGetActivityInfoInstant(event->id, [event, contest](const std::shared_ptr<ZRView::Activity_PaymentDataVO>& details) {
            if (!details)
                return;
            // The window receives only the details, so the event is attached to them before it
            // opens.
            details->info = event;
            if (contest)
                ZRFrameManager::Open(WindowID::ACTIVITY_KVK_DIALOG, ContentID::ACTIVITY_PAYMENT_CONTENT, details);
            else
                ZRFrameManager::Open(WindowID::ACTIVITY_TOPUP_DIALOG, ContentID::ACTIVITY_TOPUP_CONTENT, details);
        });
    });
}

void RightButtonList::OnThroneWar()
{
    if (auto scenes = SceneProxy::Instance())
        scenes->GoToMap(ZRClient::MapVO::MIDDLE.x, ZRClient::MapVO::MIDDLE.y, -1, true, {});
}

void RightButtonList::OnOpenDragonDialog()
{
    auto dragons = DragonProxy::Instance();
    // Opens on the default dragon, not on the travelling one whose eye the button shows; without a
    // proxy it passes null.
    DragonProxy::OpenDragonDialog(dragons ? dragons->getDefaultDragon() : nullptr);
}
