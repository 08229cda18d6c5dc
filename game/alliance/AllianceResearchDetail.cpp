/*
 * Runs the page of one research. The mediator stores the record it was opened with and passes it
 * to initData, at creation and again on two notifications; initData works out the level and then
 * shows one of four states: top level reached, research ready or running, donation open, or
 * donation locked. Two repeating timers belong to the last two states, and the countdown leads
 * back into initData when it ends. A donation click sends a request whose reply plays the reward
 * and crit effects, so those callbacks must cope with a page that is gone by then.
 */
#include "game/alliance/AllianceResearchDetail.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/CostRecords.h"
#include "core/constants/ColorConstants.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "content/LanguageManager.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceResearchItem.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/player/PlayerProxy.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <map>
#include <string>

namespace {

// Initialising this constant performs the registration that ties the view to its mediator; the
// value itself carries no further meaning.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceResearchDetail, AllianceResearchDetailMediator>();

namespace R = AllianceResearchRules;
using Status = AllianceResearchProxy::ALLIANCE_TECH_STATUS;

// The method table and the timer calls must use the same names, because the timers find their
// method by string.
constexpr const char* UPDATE_DONATE_COUNT = "updateDonateCount";
constexpr const char* UPDATE_DONATE_COUNTDOWN = "updateDonateCountdownTime";

// Below 0 the donation state has not come yet: no count to show.
std::string CountText(int32_t count) { return count < 0 ? std::string() : std::to_string(count) + "/" + std::to_string(AllianceResearchProxy::MAX_DONATE_COUNT); }

// Only an exact 0 turns the label red. A count below 0, not known yet, gives an empty text in the
// green colours.
void SetCount(const engine::Weak<engine::UILabel>& label, int32_t count)
{
    auto l = label.Get();
    if (!l)
        return;
    l->SetText(CountText(count));
    const bool none = count == 0;
    l->SetColor(none ? ColorConstants::COST_RED_COLOR_TINT : ColorConstants::COST_GREEN_COLOR_TINT);
    l->SetEffectColor(none ? ColorConstants::COST_RED_COLOR_OUTLINE : ColorConstants::COST_GREEN_COLOR_OUTLINE);
}

void EnableButton(const engine::Weak<engine::UIButton>& button, bool on)
{
    if (auto b = button.Get())
        b->SetIsEnabled(on);
}

// The order is points, fund, loyalty, and labels are matched by index. The loop stops at the
// shorter of the two lists, so a page with two labels shows points and fund only.
void SetRewards(const std::vector<engine::Weak<engine::UILabel>>& labels, const R::Gain& gain)
{
    const std::string texts[] = { ExtraMethods::FormatWithComma(gain.points), ExtraMethods::FormatWithComma(gain.fund),
        ExtraMethods::FormatWithComma(gain.loyalty) };
    for (size_t i = 0; i < labels.size() && i < std::size(texts); ++i)
        ViewEvents::SetText(labels[i], texts[i]);
}

}

const engine::MethodTable& AllianceResearchDetail::Methods() const
{
    // Built once, on the first call, and then shared by all instances. Methods reached by name,
    // such as the timer targets and OnRewardEffectFinished, have to be listed here.
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceResearchDetail>(ZRContent::Methods(), {
        { UPDATE_DONATE_COUNT, &AllianceResearchDetail::updateDonateCount },
        { UPDATE_DONATE_COUNTDOWN, &AllianceResearchDetail::updateDonateCountdownTime },
        { "OnClickResDonate", &AllianceResearchDetail::OnClickResDonate },
        { "OnClickGoldDonate", &AllianceResearchDetail::OnClickGoldDonate },
        { "OnClickResearch", &AllianceResearchDetail::OnClickResearch },
        { "OnClickRecommend", &AllianceResearchDetail::OnClickRecommend },
        { "OnRewardEffectFinished", &AllianceResearchDetail::OnRewardEffectFinished },
        { "OnDonateEffectFinished", &AllianceResearchDetail::OnDonateEffectFinished },
    });
    return t;
}

// Lists the weak scene references of this class by type, since a braced list needs one element
// type. A new weak field has to be added here too; currVO and nextVO are plain data and stay out.
void AllianceResearchDetail::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    for (auto* w : { &thisRank, &thisRankValue, &nextRank, &nextRankValue, &recommendDonate, &desc, &resValue, &goldValue, &resCount, &goldCount,
             &resGet, &goldGet, &donateCountdownLbl, &donateCountdownTime, &donateEffectTemp, &rewardFund, &rewardLoyalty, &progressEffect })
        map.Remap(*w);
    for (auto* b : { &recommendBtn, &researchBtn, &resDonateBtn, &goldDonateBtn })
        map.Remap(*b);
    for (auto* o : { &donateGo, &donateCountdownGo, &rewardEffect })
        map.Remap(*o);
    for (auto* list : { &resRewards, &goldRewards })
        for (auto& l : *list)
            map.Remap(l);
    map.Remap(allianceResearchItem);
    map.Remap(resIcon);
}

void AllianceResearchDetail::Awake()
{
    (void)registered;
    ZRContent::Awake();
    // These captions do not depend on the record, so they are set once here and initData deals
    // only with what changes.
    ViewEvents::SetText(desc, ZR::Translate("toaster.research.alliance.recovery_time"));
    ViewEvents::SetText(thisRank, ZR::Translate("this.rank") + ":");
    ViewEvents::SetText(nextRank, ZR::Translate("next.rank") + ":");
    ViewEvents::SetText(resGet, ZR::Translate("common.reward") + ":");
    ViewEvents::SetText(goldGet, ZR::Translate("common.reward") + ":");
    ViewEvents::SetText(donateCountdownLbl, ZR::Translate("research.alliance.donate_countdown"));
    // Kept as a string because DonateEffect builds a fresh label text from it for each crit.
    donateEffectText = ZR::Translate("common.crit");
}

void AllianceResearchDetail::OnDestroy()
{
    // The timers call into this view, so they are stopped before the base class tears it down.
    CancelInvoke();
    ZRContent::OnDestroy();
}

// Reply callbacks capture this weak handle instead of a raw this, so the page may close while a
// request is under way and the callback can notice it.
engine::Weak<AllianceResearchDetail> AllianceResearchDetail::Self()
{
    return engine::Weak<AllianceResearchDetail>(std::static_pointer_cast<AllianceResearchDetail>(shared_from_this()));
}

// Falls back to normal when the proxy or the record is absent, so callers that need either still
// test for it themselves.
int32_t AllianceResearchDetail::Status() const
{
    auto proxy = AllianceResearchProxy::Instance();
    return proxy && currVO ? proxy->getStatus(currVO->id, currVO->Type()) : Status::normal;
}

// Can be called again at any time with the same record: each state sets its widgets and timers
// anew. A null record or an absent proxy leaves the page as it was.
void AllianceResearchDetail::initData(const std::shared_ptr<ZRClient::AllianceResearchVO>& record)
{
    auto proxy = AllianceResearchProxy::Instance();
    if (!proxy || !record)
        return;
    currVO = record;
    auto* object = Object();
    // The cell works out the level inside setData, so it is read only after that call. Without a
    // cell the proxy is asked directly.
    if (auto cell = allianceResearchItem.Get()) {
        auto parent = cell->Object() && cell->Object()->Parent() ? cell->Object()->Parent()->shared_from_this() : nullptr;
        cell->initUI(parent);
        cell->setData(parent, record, true);
        level = cell->level;
    } else {
        level = proxy->getAllianceResearchLevel(record->id, record->Type());
    }
    const bool open = level < currVO->MaxLevel();
    // nextVO is the level that donations work towards. At level 0 that is the given record itself;
    // at level 3 of 5 it is the record for level 4; at 5 of 5 there is no further level and the
    // given record stands in.
    nextVO = open && level >= 1 ? proxy->getResearchVO(currVO->id, level + 1) : currVO;

    // Entry 0 of the effect selects the unit and entry 1 holds the value. The unit is taken from
    // currVO once and used for both lines.
    const std::string unit = R::unitType(static_cast<int32_t>(ZRClient::AllianceResearchVO::At(currVO->Effect(), 0)));
    const auto valueOf = [&unit](const ZRClient::AllianceResearchVO& vo) { return R::ValueText(unit, ZRClient::AllianceResearchVO::At(vo.Effect(), 1)); };
    ViewEvents::SetActive(thisRankValue, true);
    ViewEvents::SetActive(nextRankValue, open);
    ViewEvents::SetActive(nextRank, open);
    if (open) {
        // At level 0 no effect is in force yet, so the line shows a zero with the unit, and the
        // record's own value appears as the next rank.
        ViewEvents::SetText(thisRankValue, level == 0 ? "0" + unit : valueOf(*currVO));
        ViewEvents::SetText(nextRankValue, valueOf(*nextVO));
    } else {
        ViewEvents::SetText(thisRankValue, valueOf(*currVO));
    }

    const int32_t status = Status();
    auto player = PlayerProxy::Instance();
    // Positions 4 and up may recommend, and only while the research is still in its normal status
    // with a level left to reach.
    const bool mayRecommend = open && player && player->alliancePos() > 3 && status == Status::normal;
    ViewEvents::SetActive(recommendBtn, mayRecommend);
    if (mayRecommend)
        ViewEvents::SetText(recommendDonate, ZR::Translate(proxy->getRecommendID() == currVO->id ? "common.cancel" : "common.recommended"));

    // The cases are tested in order: top level first, then status, then the donation lock. Each
    // branch also cancels the timers it does not use, because a refresh can move the page from any
    // state to another.
    if (!open) {
        ViewEvents::SetActive(donateGo, false);
        ViewEvents::SetActive(researchBtn, false);
        ViewEvents::SetActive(donateCountdownGo, false);
        CancelInvoke(UPDATE_DONATE_COUNT);
        CancelInvoke(UPDATE_DONATE_COUNTDOWN);
        return;
    }
    // Both statuses show the button, but it can be pressed only while the research waits to be
    // started, not while it runs.
    if (status == Status::research || status == Status::researching) {
        ViewEvents::SetActive(donateGo, false);
        ViewEvents::SetActive(researchBtn, true);
        EnableButton(researchBtn, status == Status::research);
        ViewEvents::SetActive(donateCountdownGo, false);
        CancelInvoke(UPDATE_DONATE_COUNT);
        CancelInvoke(UPDATE_DONATE_COUNTDOWN);
        return;
    }
    if (R::isUnlocked()) {
        ViewEvents::SetActive(donateGo, true);
        ViewEvents::SetActive(researchBtn, false);
        ViewEvents::SetActive(donateCountdownGo, false);
        CancelInvoke(UPDATE_DONATE_COUNTDOWN);
        // The IsInvoking test keeps a refresh from stacking a second timer on the running one. The
        // first call comes at once, then one every 5 seconds.
        if (object && !IsInvoking(UPDATE_DONATE_COUNT))
            InvokeRepeating(UPDATE_DONATE_COUNT, 0, 5);
        FillDonation();
        return;
    }
    ViewEvents::SetActive(donateGo, false);
    ViewEvents::SetActive(researchBtn, false);
    ViewEvents::SetActive(donateCountdownGo, true);
    CancelInvoke(UPDATE_DONATE_COUNT);
    // Same guard as for the count timer, but with a tick each second, as the remaining time is
    // shown.
    if (object && !IsInvoking(UPDATE_DONATE_COUNTDOWN))
        InvokeRepeating(UPDATE_DONATE_COUNTDOWN, 0, 1);
}

// Costs and gains come from nextVO, the level being paid for, while the points so far are looked
// up for currVO at the present level.
void AllianceResearchDetail::FillDonation()
{
    auto proxy = AllianceResearchProxy::Instance();
    if (!proxy || !nextVO || !currVO)
        return;
    const auto& resource = nextVO->DonationResource();
    ViewEvents::SetText(resValue, ExtraMethods::FormatWithComma(R::DonationCost(nextVO.get(), TYPE_RES)));
    if (auto icon = resIcon.Get())
        icon->SetSpriteName(ResourceManager::Instance().GetResourceIco(ZRClient::AllianceResearchVO::At(resource, 0)));
    ViewEvents::SetText(goldValue, ExtraMethods::FormatWithComma(R::DonationCost(nextVO.get(), TYPE_GOLD)));
    SetCount(resCount, proxy->getResDonateCount());
    SetCount(goldCount, proxy->getGoldDonateCount());
    const int32_t current = R::getCurrentPoints(currVO->id, currVO->Type(), level);
    // The single rate of 1 stands for one donation without a crit, so the labels promise the plain
    // gain.
    SetRewards(resRewards, R::DonationGain(nextVO.get(), TYPE_RES, current, { 1 }));
    SetRewards(goldRewards, R::DonationGain(nextVO.get(), TYPE_GOLD, current, { 1 }));
}

// Timer target that reads the counts from the proxy again, so a change there shows up without a
// full refresh.
void AllianceResearchDetail::updateDonateCount()
{
    auto proxy = AllianceResearchProxy::Instance();
    if (!proxy)
        return;
    ViewEvents::SetText(resCount, CountText(proxy->getResDonateCount()));
    ViewEvents::SetText(goldCount, CountText(proxy->getGoldDonateCount()));
}

void AllianceResearchDetail::updateDonateCountdownTime()
{
    auto proxy = AllianceResearchProxy::Instance();
    const int32_t unlock = proxy ? proxy->getDonateCountdown() : -1;
    // The proxy gives a point in time, not a duration. With an unlock at 1000 and a server time of
    // 940 the label shows 60 seconds; from 1000 on the result is held at 0. An absent proxy gives
    // -1 and so 0 too.
    const int64_t left = std::max<int64_t>(static_cast<int64_t>(unlock) - Settings::ServerTime(), 0);
    ViewEvents::SetText(donateCountdownTime, Formatter::FormatTime(left, false));
    if (left <= 0) {
        // The cancel has to come before initData: if donations are still locked, initData starts
        // the timer again only when none is running.
        CancelInvoke(UPDATE_DONATE_COUNTDOWN);
        initData(currVO);
    }
}

void AllianceResearchDetail::OnClickResDonate()
{
    auto proxy = AllianceResearchProxy::Instance();
    // Without the donation state nothing is known to buy or to give.
    if (!proxy || Status() != Status::normal || proxy->getResDonateCount() < 0)
        return;
    // With 0 donations left the click offers to buy more; with 1 or more it donates.
    if (proxy->getResDonateCount() < 1)
        buyDonateCount(TYPE_RES, resDonateBtn);
    else
        donateOnce(TYPE_RES, resDonateBtn);
}

void AllianceResearchDetail::OnClickGoldDonate()
{
    // Only gold donations need a castle level. This test comes first, so its message appears even
    // when the donation state is not known yet.
    if (!R::isCastleLevelEnough()) {
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.research.alliance.castle_level_not_enough", { { "lev", std::to_string(R::goldDonationCastleLevel()) } }),
                "common_tanhao", 0);
        return;
    }
    auto proxy = AllianceResearchProxy::Instance();
    if (!proxy || Status() != Status::normal || proxy->getGoldDonateCount() < 0)
        return;
    if (proxy->getGoldDonateCount() < 1)
        buyDonateCount(TYPE_GOLD, goldDonateBtn);
    else
        donateOnce(TYPE_GOLD, goldDonateBtn);
}

// The button is disabled before the alert opens and comes back through enable, which is handed to
// the alert and to both outcomes of the request, and is called directly when there is no net
// proxy.
void AllianceResearchDetail::buyDonateCount(int32_t kind, const engine::Weak<engine::UIButton>& button)
{
    EnableButton(button, false);
    const int32_t price = R::buyDonatePrice();
    // Captures a copy of the weak button and not the view, so it still works as a plain no-op
    // after the page is gone.
    const auto enable = [button] { EnableButton(button, true); };
    const auto confirm = [kind, enable] {
        if (auto net = NetProxy::Instance())
            net->AllianceResearchBuyCount(kind, enable, enable);
        else
            enable();
    };
    ZRAlert::ShowStyle(ZR::Translate("toaster.research.alliance.buy_donate", { { "num", std::to_string(price) } }), ZR::Translate("common.notice"),
        ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, ExtraMethods::FormatWithComma(price), confirm,
        ResourceManager::Instance().GetResourceIco(static_cast<int32_t>(ResourceConstants::GOLD)), enable, "", "",
        static_cast<int32_t>(engine::UILabel::Alignment::Center));
}

void AllianceResearchDetail::donateOnce(int32_t kind, const engine::Weak<engine::UIButton>& button)
{
    auto net = NetProxy::Instance();
    if (!net || !currVO || !nextVO)
        return;
    // Blocks a second click while the request is under way; both reply callbacks turn the button
    // on again.
    EnableButton(button, false);
    // Read before sending and captured by value, so the gain shown later is computed from the
    // points before this donation, even if the proxy's points have risen by then.
    const int32_t current = R::getCurrentPoints(currVO->id, currVO->Type(), level);
    const auto self = Self();
    net->AllianceResearchDonate(kind, currVO->id, nextVO->level, 0, [self, button, kind, current](const std::vector<int32_t>& rates) {
        auto view = self.Get();
        if (!view)
            return;
        EnableButton(button, true);
        view->showDonateSuccessToaster(kind, current, rates);
        view->playDonateEffects(rates);
    }, [self, button] {
        if (self.Get())
            EnableButton(button, true);
    });
}

void AllianceResearchDetail::OnClickResearch()
{
    auto net = NetProxy::Instance();
    if (!net || !currVO || !nextVO)
        return;
    // Only one of the two callbacks below is filled. The empty one leaves the button disabled, and
    // the next initData sets it by the new status.
    EnableButton(researchBtn, false);
    const auto self = Self();
    const auto button = researchBtn;
    net->AllianceResearchResearching(currVO->id, nextVO->level, {}, [self, button] {
        if (self.Get())
            EnableButton(button, true);
    });
}

void AllianceResearchDetail::OnClickRecommend()
{
    auto net = NetProxy::Instance();
    auto proxy = AllianceResearchProxy::Instance();
    if (!net || !proxy || !currVO)
        return;
    EnableButton(recommendBtn, false);
    const auto self = Self();
    const auto button = recommendBtn;
    const auto enable = [self, button] {
        if (self.Get())
            EnableButton(button, true);
    };
    // The last number is a switch: 0 withdraws the recommendation when this research already holds
    // it, 1 sets it. This matches the caption chosen in initData.
    net->AllianceResearchSetRecommend(currVO->id, proxy->getRecommendID() == currVO->id ? 0 : 1, enable, enable);
}

namespace {
// Every tween of the object from its start, played forward.
void PlayTweens(engine::SceneObject& object)
{
    // The rewind is needed because an earlier donation may have left the tween at its end or
    // midway.
    for (const auto& tween : object.GetComponents<engine::UITweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Rewinds and then disables the tweens, so the object is back at its start and does not move until
// PlayTweens runs. Null is accepted.
void ResetTweens(engine::SceneObject* object)
{
    if (!object)
        return;
    for (const auto& tween : object->GetComponents<engine::UITweener>()) {
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
}
}

void AllianceResearchDetail::showDonateSuccessToaster(int32_t kind, int32_t currentPoints, const std::vector<int32_t>& rates)
{
    // The rates of the reply go into the gain, so the numbers shown include crits, unlike the
    // preview in FillDonation.
    const auto gain = R::DonationGain(nextVO.get(), kind, currentPoints, rates);
    if (auto reward = rewardEffect.Get()) {
        reward->SetActive(true);
        ViewEvents::SetText(rewardFund, "[66FF71]+" + std::to_string(gain.fund));
        ViewEvents::SetText(rewardLoyalty, "[66FF71]+" + std::to_string(gain.loyalty));
        PlayTweens(*reward);
        // The move's end tells the effect is over.
        if (auto move = reward->GetComponent<engine::TweenPosition>())
            move->SetOnFinished(std::static_pointer_cast<engine::Component>(shared_from_this()), "OnRewardEffectFinished");
    }
    // This part is independent of the reward block above: either widget may be absent. The label
    // has no end callback of its own; OnRewardEffectFinished hides it together with the reward.
    auto effect = progressEffect.Get();
    if (!effect)
        return;
    auto object = effect->ObjectPtr();
    object->SetActive(true);
    effect->SetText("[66FF71]+" + std::to_string(gain.points));
    // Rises straight up from the donation bar's thumb.
    auto cell = allianceResearchItem.Get();
    auto bar = cell ? cell->donatingProgress.Get() : nullptr;
    if (auto thumb = bar ? bar->Thumb.Get() : nullptr) {
        // Only x is taken from the thumb; the label keeps its own y and z.
        auto at = object->Position();
        at.x = thumb->Position().x;
        object->SetPosition(at);
    }
    // The tween works in local coordinates, so x is read back after the world position was set.
    // With a local x of 120 both ends get 120 and the movement has no sideways part. It must
    // precede PlayTweens, which jumps to From.
    if (auto move = object->GetComponent<engine::TweenPosition>()) {
        move->From.x = object->LocalPosition().x;
        move->To.x = object->LocalPosition().x;
    }
    PlayTweens(*object);
}

void AllianceResearchDetail::OnRewardEffectFinished()
{
    // The temporary shared pointer lives until the end of this statement, so the raw pointer stays
    // valid during the call.
    ResetTweens(rewardEffect.Get().get());
    if (auto effect = progressEffect.Get())
        ResetTweens(effect->Object());
    ViewEvents::SetActive(rewardEffect, false);
    ViewEvents::SetActive(progressEffect, false);
}

// Three steps: a multiplier of 2 gives 1.5, 3 to 5 give 2.0, and 6 or more give 2.5.
float AllianceResearchDetail::CritScale(int32_t multiplier) { return multiplier < 3 ? 1.5f : multiplier < 6 ? 2.0f : 2.5f; }

void AllianceResearchDetail::playDonateEffects(const std::vector<int32_t>& rates)
{
    int32_t index = 0;
    // The index grows only for crits, so plain donations leave no gap in the sequence. Rates 1, 2,
    // 1, 5 start two effects: x 2 at once and x 5 after 0.3 seconds.
    for (int32_t rate : rates)
        if (rate > 1)
            StartCoroutine(DonateEffect(index++, rate));
}

engine::Routine AllianceResearchDetail::DonateEffect(int32_t index, int32_t multiplier)
{
    co_await engine::WaitSeconds(static_cast<float>(index) * 0.3f);
    // Looked up after the wait, as the template may have vanished in the meantime.
    auto temp = donateEffectTemp.Get();
    if (!temp)
        co_return;
    auto original = temp->ObjectPtr();
    auto parent = original->Parent() ? original->Parent()->shared_from_this() : nullptr;
    // A copy for each crit lets several labels overlap, each with its own text and tween, while
    // the template stays unchanged.
    auto copy = engine::SceneObject::Instantiate(*original, parent);
    copy->SetLocalPosition(original->LocalPosition());
    copy->SetName("donateEffect" + std::to_string(index));
    if (auto label = copy->GetComponent<engine::UILabel>())
        label->SetText(donateEffectText + " x " + std::to_string(multiplier));
    const float s = CritScale(multiplier);
    copy->SetActive(true);
    auto scale = copy->GetComponent<engine::TweenScale>();
    // Without a scale tween the copy takes its end size directly.
    if (!scale) {
        copy->SetLocalScale({ s, s, 1 });
        co_return;
    }
    scale->To = { s, s, 1 };
    // Mirrored languages draw the label mirrored.
    if (LanguageManager::isGameLangRTL()) {
        // From may already be negative in the template, so it is flipped only when positive. To
        // was just set to a positive scale and is always flipped: 2.0 becomes -2.0.
        if (scale->From.x > 0)
            scale->From.x = -scale->From.x;
        scale->To.x = -scale->To.x;
    }
    engine::Weak<AllianceResearchDetail> self = Self();
    // The callback is stored in the copy's own tween, so a shared pointer here would form a cycle
    // and keep the copy alive. The view is held weakly for the same kind of reason.
    std::weak_ptr<engine::SceneObject> made = copy;
    scale->SetOnFinished([self, made] {
        if (auto view = self.Get())
            view->OnDonateEffectFinished(made.lock());
    });
    // Follows the changes to From and To, so the rewind starts at the adjusted scale.
    scale->ResetToBeginning();
    scale->PlayForward();
}

void AllianceResearchDetail::OnDonateEffectFinished(const std::shared_ptr<engine::SceneObject>& effect)
{
    // Null arrives when the copy was destroyed before its tween ended, as the weak pointer then
    // locks to nothing.
    if (effect)
        engine::SceneObject::Destroy(effect);
}

void AllianceResearchDetailMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The stored
    // type must match exactly; otherwise the page gets no title and no content.
    const auto* record = std::any_cast<std::shared_ptr<ZRClient::AllianceResearchVO>>(&data);
    allianceResearchVO = record ? *record : nullptr;
    if (!allianceResearchVO)
        return;
    auto proxy = AllianceResearchProxy::Instance();
    if (proxy)
        SetTitle(proxy->getResearchName(allianceResearchVO->id));
    // Its reply refreshes the view through "alliance_research_change".
    if (auto net = NetProxy::Instance(); proxy && !proxy->contribute && net)
        net->AllianceResearchGetDonate();
    // Fills the page right away with what is known, without waiting for the donation state
    // requested above.
    Refresh();
}

ZR::MVC::NotificationInterests AllianceResearchDetailMediator::ListNotificationInterests()
{
    // Both events lead to the same full refresh, because a finished job and a changed research can
    // each move the page to another state.
    return {
        { WorkerNotication::WORKER_FINISH, [this](const ZR::MVC::NotificationPtr&) { Refresh(); } },
        { DefaultNotication::ALLIANCE_RESEARCH_CHANGE, [this](const ZR::MVC::NotificationPtr&) { Refresh(); } },
    };
}

void AllianceResearchDetailMediator::Refresh()
{
    if (auto view = View())
        view->initData(allianceResearchVO);
}
