/*
 * Runs the wheel of prizes, from asking the server for its state to paying out a spin. The
 * mediator requests the first state and initData shows it; infoVO holds what is on screen. A spin
 * starts the wheel before the answer is known, keeps the reply in result, steers the wheel to the
 * winning slice and shows the prize when it stops. Only then does the reply's state replace
 * infoVO, so the slices do not change under a turning wheel. Replies can arrive after the screen
 * has closed, so the callbacks hold the view weakly and check it.
 */
#include "game/events/wheel/WheelGame.h"
#include "content/sound/SoundConstants.h"
#include "content/sound/SoundManager.h"
#include "core/constants/ColorConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "core/widgets/CollectionEffects.h"
#include "core/widgets/LabelLayout.h"
#include "engine/MethodTable.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/wheel/ChipBalanceNotification.h"
#include "game/events/wheel/WheelPanel.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "game/items/ObtainViewVO.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/popup/TopWindow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/RewardVO.h"
#include "ui/widgets/TweenNumber.h"
#include "ui/widgets/UIHelpContent.h"
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// Runs while the program loads, before any window asks for this content, and ties the view to its
// mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<WheelGame, WheelGameMediator>();

constexpr char TOAST_ICON[] = "common_tanhao";
constexpr engine::Vector3 HELP_AT { 300, -190, 0 };
constexpr int32_t PRICE_WIDTH = 100, PRICE_GAP = 5;
// Seconds to wait before asking for the new day's state, before the state behind a prize is shown,
// before refreshed slices appear, and between the "no balance" toast and the purchase window.
constexpr float REFRESH_DATA_DELAY = 1.5f, REWARD_DELAY = 0.5f, REFRESH_DELAY = 0.8f, BUY_DELAY = 0.1f;
constexpr char OBTAIN_DIALOG[] = "obtain_dialog";
constexpr char OBTAIN_CONTENT[] = "obtain_content";
constexpr char OBTAIN_STYLE[] = "transformwindow";

// Switches a scene object itself, or the object a component sits on. A reference that is empty or
// already gone is skipped, so callers need no checks of their own.
template <typename T>
void Active(const engine::Weak<T>& c, bool on)
{
    if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
        if (auto o = c.Get())
            o->SetActive(on);
    } else if (auto component = c.Get(); component && component->Object()) {
        component->Object()->SetActive(on);
    }
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void Enable(const engine::Weak<engine::UIButton>& button, bool on)
{
    if (auto b = button.Get())
        b->SetIsEnabled(on);
}

// A slice is a list of numbers whose first entry is -1 for the jackpot. For other slices the
// second is the item id and the third the count. An empty slice is no jackpot.
bool IsJackpot(const std::vector<int32_t>& slice) { return !slice.empty() && slice[0] == -1; }

void PlaySound(std::string_view name)
{
    if (auto* sounds = SoundManager::Find())
        sounds->PlaySound(name);
}

}

// Links names to methods for the calls made by string, such as Invoke, InvokeRepeating and
// IsInvoking in this class. A delayed method must be listed here under exactly the name used
// there. The table is built once and extends that of ZRContent.
const engine::MethodTable& WheelGame::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<WheelGame>(ZRContent::Methods(),
        { { "onClickSpin", &WheelGame::onClickSpin }, { "onClickSlice", &WheelGame::onClickSlice }, { "onClickAddBalance", &WheelGame::onClickAddBalance },
            { "onClickRefresh", &WheelGame::onClickRefresh }, { "onClickHelp", &WheelGame::onClickHelp }, { "OnJackpotChange", &WheelGame::OnJackpotChange },
            { "onJackpotChangedFinish", &WheelGame::onJackpotChangedFinish }, { "wheelSpinStarted", &WheelGame::wheelSpinStarted },
            { "wheelSpinFinished", &WheelGame::wheelSpinFinished }, { "updateFreeNextTime", &WheelGame::updateFreeNextTime },
            { "refreshTimeLefttime", &WheelGame::refreshTimeLefttime }, { "refreshData", &WheelGame::refreshData },
            { "afterRewardInitData", &WheelGame::afterRewardInitData }, { "delayShowBuyBalance", &WheelGame::delayShowBuyBalance },
            { "afterRefresh", &WheelGame::afterRefresh } });
    return table;
}

void WheelGame::Awake()
{
    if (auto* object = Object())
        UIHelpContent::CopyUnder(*object, helpContent, HELP_AT);
    UIHelpContent::SetTexts(helpContent, helpButton, ZR::Translate("wheelgame.name"), ZR::Translate("wheelgame.help.content"));
    // Wraps the help panel's callback: the one already set is copied out first and still runs,
    // then the figure moves back in. The weak reference keeps the panel from holding the view
    // alive.
    if (auto help = helpContent.Get()) {
        engine::Weak<WheelGame> self(Self());
        auto shown = help->callback;
        help->callback = [self, shown] {
            if (shown)
                shown();
            if (auto view = self.Get(); view && view->npcTween.Get())
                view->npcTween.Get()->PlayForward();
        };
    }
    SetText(lbl2ndJackpotCount, "2 x");
    // The labels are wired up but not their buttons, so a button is looked for on the object
    // directly above its label. A missing label, parent or button gives null, which Enable and
    // Active later skip.
    auto buttonAbove = [](const engine::Weak<engine::UILabel>& label) -> std::shared_ptr<engine::UIButton> {
        auto l = label.Get();
        auto* parent = l && l->Object() ? l->Object()->Parent() : nullptr;
        return parent ? parent->GetComponent<engine::UIButton>() : nullptr;
    };
    secJackpotBtn = buttonAbove(lbl2ndJackpotCount);
    spinBtn = buttonAbove(lblSpinName);
    freeBtn = buttonAbove(lblFree);
    if (auto value = lblJackpotValue.Get(); value && value->Object())
        jackpotTweenNumber = value->Object()->GetComponent<TweenNumber>();
    if (auto number = jackpotTweenNumber.Get()) {
        engine::Weak<WheelGame> self(Self());
        // Each step of the running number redraws the jackpot label with commas, through
        // OnJackpotChange.
        engine::EventDelegate::Add(number->onChange, [self] {
            if (auto view = self.Get())
                view->OnJackpotChange();
        });
    }
    SetText(lblJackpotName, ZR::Translate("wheelgame.jackpot"));
    SetText(lblSpinName, ZR::Translate("wheelgame.spin"));
    SetText(lblFreeSpin, ZR::Translate("wheelgame.spin"));
    SetText(lblFree, ZR::Translate("common.free"));
    SetText(lblTip, ZR::Translate("tip.wheelgame.refresh"));
    SetText(lblSpinBalance, ExtraMethods::FormatWithComma(COST_BALANCE));
    Active(lblNextTime, false);
    if (auto npc = npcTween.Get())
        npc->PlayForward();
}

// Stops the pending timers, then gives the window its close button back. That button belongs to
// the window and not to this content, and a screen destroyed in mid-spin would leave it switched
// off.
void WheelGame::OnDestroy()
{
    CancelInvoke();
    auto w = window.Get();
    auto head = w ? w->head.Get() : nullptr;
    if (head)
        Enable(head->closeButton, true);
    ZRContent::OnDestroy();
}

// Tells whether the slices on screen differ from the new ones, which decides if ShowSlices clears
// the wheel first. With nothing held yet the answer is yes.
bool WheelGame::isRewardsChanged(const ZRServer::WheelGameInfoVO& vo) const
{
    if (!infoVO)
        return true;
    const auto& held = infoVO->player_pokers;
    for (size_t i = 0; i < held.size(); ++i) {
        if (i >= vo.player_pokers.size())
            return true;
        const auto& a = held[i];
        const auto& b = vo.player_pokers[i];
        // Compares the first three numbers of a slice. A missing number reads as 0 but still
        // differs from a real 0 because the lengths are compared as well: {5, 12} and {5, 12, 0}
        // count as changed.
        for (size_t k = 0; k < 3; ++k)
            if ((k < a.size() ? a[k] : 0) != (k < b.size() ? b[k] : 0) || (k < a.size()) != (k < b.size()))
                return true;
    }
    return false;
}

// Makes vo the state on screen and redraws everything from it. It serves the first load, the daily
// reload, a refresh and the end of a spin, so it must bear being called again while its clocks are
// running.
void WheelGame::initData(const ZRServer::WheelGameInfoVO& vo)
{
    // The old jackpot and the comparison must be taken before infoVO is replaced; afterwards the
    // new state would be compared with itself.
    const int32_t held = infoVO ? infoVO->player_jackpot : 0;
    const bool changed = isRewardsChanged(vo);
    infoVO = std::make_shared<ZRServer::WheelGameInfoVO>(vo);
    setJackpotTweenNumber(held, vo.player_jackpot);
    setHorseRaceLamp();
    setChipBalance(vo.chip_balance);
    setSecondJackpot();
    // Starts from the paid button; updateFreeNextTime, started below without delay, swaps in the
    // free one if a free spin is due.
    Active(freeBtn, false);
    Active(spinBtn, true);
    Utils::ConnectLabelAndIco(PRICE_WIDTH, spSpinBalanceIcon.Get().get(), lblSpinBalance.Get().get(), PRICE_GAP);
    // A clock that still runs is left alone, since a second start would make it tick twice a
    // second. updateFreeNextTime cancels itself once a spin is free, so a later state has to start
    // it again.
    for (const char* clock : { "updateFreeNextTime", "refreshTimeLefttime" })
        if (!IsInvoking(clock))
            InvokeRepeating(clock, 0, 1);
    StartCoroutine(ShowSlices(changed));
}

// Counts the jackpot from its old to its new value and shows the difference beside it, green with
// a plus or red with a minus.
void WheelGame::setJackpotTweenNumber(int32_t from, int32_t to)
{
    // Widened before subtracting, so that two far-apart 32-bit values cannot overflow.
    const int64_t d = static_cast<int64_t>(to) - from;
    // An old value of 0 is what initData passes when no state was held, so the first load shows no
    // difference.
    if (auto label = lblJackpotChanged.Get(); label && from != 0 && d != 0) {
        label->SetText(d > 0 ? "+" + std::to_string(d) : std::to_string(d));
        label->SetColor(d > 0 ? ColorConstants::COST_GREEN_COLOR_TINT : ColorConstants::COST_RED_COLOR_TINT);
        Active(lblJackpotChanged, true);
        if (auto* object = label->Object()) {
            for (auto tween : { std::static_pointer_cast<engine::UITweener>(object->GetComponent<engine::TweenPosition>()),
                     std::static_pointer_cast<engine::UITweener>(object->GetComponent<engine::TweenAlpha>()) })
                if (tween) {
                    tween->ResetToBeginning();
                    tween->PlayForward();
                }
        }
    }
    if (auto number = jackpotTweenNumber.Get()) {
        // One second for each full thousand of difference, between 0.2 and 2 seconds. The division
        // drops the rest: going from 12000 to 10500 takes 1 second, a change of 300 gives 0 and is
        // raised to 0.2, and 5000 is cut to 2.
        const float seconds = std::clamp(static_cast<float>(std::llabs(d) / 1000), 0.2f, 2.f);
        number->set(from, to, seconds);
        number->play();
    }
}

void WheelGame::OnJackpotChange()
{
    if (auto number = jackpotTweenNumber.Get())
        SetText(lblJackpotValue, ExtraMethods::FormatWithComma(number->Value));
}

void WheelGame::onJackpotChangedFinish() { Active(lblJackpotChanged, false); }

// Joins the jackpot winners into one line, with spaces after each. Without winners the text is
// empty and Update leaves the label where it is.
void WheelGame::setHorseRaceLamp()
{
    std::string text;
    if (infoVO)
        for (const auto& winner : infoVO->jackpot_players)
            text += ZR::Translate("wheelgame.winner", { { "player", winner.player_name.Markup() }, { "count", std::to_string(winner.jackpot) } }) + "   ";
    SetText(lblHorseRaceLamp, text);
}

// Moves the line of winners to the left by LAMP_STEP on each call and brings it in again from the
// right once it has left the strip.
void WheelGame::Update()
{
    auto label = lblHorseRaceLamp.Get();
    auto strip = panelHorseRaceLamp.Get();
    if (!label || !strip || label->Text().empty() || !label->Object())
        return;
    auto at = label->Object()->LocalPosition();
    const float half = static_cast<float>(label->Width() / 2);
    const float clip = strip->BaseClipRegion().z;
    at.x -= LAMP_STEP;
    // The label's position is its middle and z is the strip's width. With a strip of 400 and a
    // label of 300, the text is out of sight below -200 - 150 = -350 and starts again at 350, just
    // beyond the right edge.
    if (at.x + half < -clip / 2)
        at.x = clip / 2 + half;
    label->Object()->SetLocalPosition(at);
}

// Shows the chip balance and fits the box around it. It does not touch infoVO; updateChipBalance
// and initData see to that.
void WheelGame::setChipBalance(int32_t chips)
{
    auto label = lblCurrBalance.Get();
    auto bg = spAddBalanceBG.Get();
    auto add = spAddBalanceBtn.Get();
    if (label)
        label->SetText(ExtraMethods::FormatWithComma(chips));
    // Has to follow the new text, as the label's width depends on it. The add button stays put and
    // the rest is lined up to its left.
    if (label && bg && add && label->Object() && bg->Object() && add->Object()) {
        bg->SetWidth(label->Width() + 24);
        // With the button at x 200 and 60 wide, and a label of 76, the box becomes 100 wide and
        // its middle goes to 200 - 50 - 20 = 130. An icon 30 wide then goes to 130 - 50 - 10 = 70.
        const float x = add->Object()->LocalPosition().x - static_cast<float>(bg->Width() / 2) - static_cast<float>(add->Width() / 3);
        for (auto* o : { bg->Object(), label->Object() }) {
            auto p = o->LocalPosition();
            o->SetLocalPosition({ x, bg->Object()->LocalPosition().y, p.z });
        }
        if (auto icon = spAddBalanceIcon.Get(); icon && icon->Object()) {
            auto p = icon->Object()->LocalPosition();
            icon->Object()->SetLocalPosition({ x - static_cast<float>(bg->Width() / 2) - static_cast<float>(icon->Width() / 3), p.y, p.z });
        }
    }
    auto panel = wheelPanel.Get();
    // During a spin the reply waiting in result will be shown at its end. Without this line it
    // would bring back the balance from before this update.
    if (panel && panel->isSpin() && result.info)
        result.info->chip_balance = chips;
}

// True once at least two slices are jackpots; false while no state is held.
bool WheelGame::isTwoJackpots() const
{
    if (!infoVO)
        return false;
    return std::count_if(infoVO->player_pokers.begin(), infoVO->player_pokers.end(), IsJackpot) >= 2;
}

void WheelGame::setSecondJackpot()
{
    const bool two = isTwoJackpots();
    Active(go2ndJackpotDouble, two);
    Active(go2ndJackpotSingle, !two);
    Active(lbl2ndJackpotCount, !two);
}

// Offers the second jackpot slice. If the wheel has two already, a toast says so; otherwise a
// confirmed notice closes this window and opens the payment view.
void WheelGame::onClickSlice()
{
    if (isTwoJackpots()) {
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.wheelgame.jackpot.doubled"), TOAST_ICON, 0);
        return;
    }
    engine::Weak<WheelGame> self(Self());
    ZRAlert::Show(ZR::Translate("alert.notice.wheelgame.second_reward"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT, ZR::Translate("common.confirm"),
        [self] {
            // The view may have gone while the notice was open. Then there is no window to hide,
            // but the payment view still opens.
            auto view = self.Get();
            auto w = view ? view->window.Get() : nullptr;
            if (auto frames = ZRFrameManager::Instance(); frames && w)
                frames->Hide(w->id);
            if (auto payment = PaymentProxy::Instance())
                payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
        },
        nullptr, "", ZRAlert::ALIGN_CENTER);
}

// Checks once a second whether a spin is free: either free spins are held or the waiting time is
// over. With the next free time at 1000, server time 999 leaves 1 second and the paid button
// stays; at 1000 nothing is left and the buttons swap.
void WheelGame::updateFreeNextTime()
{
    if (!infoVO)
        return;
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(infoVO->player_next_free_time) - Settings::ServerTime());
    if (left < 1 || infoVO->player_free_spin > 0) {
        // Its work is done until the next state arrives, and initData starts it again then.
        CancelInvoke("updateFreeNextTime");
        Active(freeBtn, true);
        Active(spinBtn, false);
    }
}

void WheelGame::refreshTimeLefttime()
{
    const int32_t s = Utils::getToNextDaySeconds();
    SetText(lblNextRefreshTime, ZR::Translate("common.system.refresh") + " " + Formatter::FormatTime(s, false));
    // With one second left, the delay of 1.5 puts the request about half a second into the new
    // day, so that it does not fetch the old day's slices.
    if (s <= 1)
        Invoke("refreshData", REFRESH_DATA_DELAY);
}

void WheelGame::refreshData()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    engine::Weak<WheelGame> self(Self());
    net->getWheelGameInfo([self](const ZRServer::WheelGameInfoVO& vo) {
        if (auto view = self.Get())
            view->initData(vo);
    });
}

// Fills the wheel slice by slice, with a pause of SLICE_STEP between them. Changed slices are
// hidden first and appear one after another; unchanged ones stay visible while they are filled
// again.
engine::Routine WheelGame::ShowSlices(bool changed)
{
    if (changed) {
        for (const auto& marker : jackpots)
            Active(marker, false);
        for (const auto& item : rewardListItems)
            Active(item, false);
    }
    for (size_t i = 0; i < jackpots.size(); ++i) {
        // Checked anew on each turn, because another initData can replace infoVO during the pause.
        // The loop also ends at the shortest of markers, slices and reward items.
        if (!infoVO || i >= infoVO->player_pokers.size() || i >= rewardListItems.size())
            break;
        const auto slice = infoVO->player_pokers[i];
        if (IsJackpot(slice)) {
            Active(jackpots[i], true);
            Active(rewardListItems[i], false);
            if (auto marker = jackpots[i].Get())
                if (auto fade = marker->GetComponent<engine::TweenAlpha>()) {
                    fade->ResetToBeginning();
                    fade->PlayForward();
                }
        } else if (auto item = rewardListItems[i].Get(); item && slice.size() >= 3) {
            Active(jackpots[i], false);
            Active(rewardListItems[i], true);
            auto number = item->lblNumber.Get();
            // Remembers where the count label stands, so that it can be put back there after
            // SetData has filled the item.
            const auto kept = number && number->Object() ? number->Object()->LocalPosition() : engine::Vector3 {};
            auto reward = std::make_shared<ZRClient::RewardVO>();
            auto items = ItemProxy::Instance();
            // An item the catalogue does not know keeps only its count: no icon, name or
            // description is set.
            if (auto record = items ? items->getGdsItemRecord(slice[1]) : nullptr) {
                reward->item_ico = record->getIcoPath();
                reward->itemName = record->name();
                reward->itemDesc = record->desc();
                reward->item = std::make_shared<ZRClient::ItemVO>(slice[1], slice[2]);
            }
            reward->itemCount = slice[2];
            item->SetData(reward);
            if (number && number->Object()) {
                number->Object()->SetLocalPosition(kept);
                // A count of 1 is not written out.
                number->Object()->SetActive(slice[2] > 1);
            }
            if (auto fade = item->Object()->GetComponent<engine::TweenAlpha>()) {
                fade->ResetToBeginning();
                fade->PlayForward();
            }
        }
        co_await engine::WaitSeconds(SLICE_STEP);
    }
}

// Spins if a free spin is held or the chips cover COST_BALANCE. Otherwise a toast explains the
// refusal and the purchase window follows a moment later.
void WheelGame::onClickSpin()
{
    if (!infoVO)
        return;
    if (infoVO->player_free_spin > 0 || infoVO->chip_balance >= COST_BALANCE) {
        Spin();
        return;
    }
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate("toaster.wheelgame.nobalance"), TOAST_ICON, 0);
    Invoke("delayShowBuyBalance", BUY_DELAY);
}

// Locks the spin buttons and sets the wheel turning before the request goes out. OnSpinReply or
// OnSpinFailed later gives it a slice to stop on, and wheelSpinFinished takes over from there.
void WheelGame::Spin()
{
    SetSpinButtons(false);
    if (auto panel = wheelPanel.Get())
        panel->StartSpin(SPIN_UNTIL_REPLY);
    PlaySound(SoundConstants::WHEELGAME_SPIN);
    auto net = NetProxy::Instance();
    if (!net)
        return;
    engine::Weak<WheelGame> self(Self());
    net->playWheelGame(
        [self](const ZRServer::PlayWheelGameVO& reply) {
            if (auto view = self.Get())
                view->OnSpinReply(reply);
        },
        [self] {
            if (auto view = self.Get())
                view->OnSpinFailed();
        });
}

int32_t WheelGame::WinningIndex(const ZRServer::PlayWheelGameVO& reply) const { return WinningIndex(reply.poker, reply.is_jackpot); }

// Finds the slice on screen that shows the given win, or -1 if there is none. A jackpot takes the
// first jackpot slice; any other win must match in item id and count. A win of {3, 40, 5} matches
// a slice {1, 40, 5}, as the first number only has to be positive in the slice. Slices without a
// reward item to draw them are left out.
int32_t WheelGame::WinningIndex(const std::vector<int32_t>& poker, int32_t isJackpot) const
{
    if (!infoVO)
        return -1;
    const auto& slices = infoVO->player_pokers;
    for (size_t i = 0; i < slices.size() && i < rewardListItems.size(); ++i) {
        const auto& s = slices[i];
        if (isJackpot == 1 ? IsJackpot(s) : s.size() >= 3 && poker.size() >= 3 && s[0] > 0 && s[1] == poker[1] && s[2] == poker[2])
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Keeps the reply for the end of the spin and sends the wheel to the winning slice.
void WheelGame::OnSpinReply(const ZRServer::PlayWheelGameVO& reply)
{
    // Searched in infoVO, the slices the player sees. The reply's own player_pokers are the state
    // after the spin and wait in result.info.
    const int32_t index = WinningIndex(reply);
    auto info = std::make_shared<ZRServer::WheelGameInfoVO>();
    info->player_jackpot = reply.player_jackpot;
    info->chip_balance = reply.chip_balance;
    info->player_pokers = reply.player_pokers;
    info->player_free_spin = reply.player_free_spin;
    info->player_next_free_time = reply.player_next_free_time;
    info->jackpot_players = reply.jackpot_players;
    result = { info, reply.poker, index, reply.is_jackpot, false };
    if (index >= 0) {
        if (auto panel = wheelPanel.Get())
            panel->StartSpin(index);
        return;
    }
    // The slices shown are not the server's: the wheel turns on while its state is asked,
    // rather than stopping on a slice of another item and flying that.
    auto net = NetProxy::Instance();
    if (!net) {
        // The index stays -1, so the wheel stops on the first slice but the prize is shown in a
        // dialog.
        if (auto panel = wheelPanel.Get())
            panel->StartSpin(0);
        return;
    }
    result.asking = true;
    engine::Weak<WheelGame> self(Self());
    net->getWheelGameInfo(
        [self](const ZRServer::WheelGameInfoVO& vo) {
            if (auto view = self.Get())
                view->OnStateAfterUnmatchedWin(vo);
        },
        [self] {
            if (auto view = self.Get())
                view->OnStateAfterUnmatchedWinFailed();
        });
}

// Takes the fresh state and looks for the win again. If the question was settled in the meantime,
// the state is shown and the wheel is left alone.
void WheelGame::OnStateAfterUnmatchedWin(const ZRServer::WheelGameInfoVO& vo)
{
    const bool asking = result.asking;
    // Must come before WinningIndex, which searches the slices held in infoVO.
    initData(vo);
    if (!asking)
        return;
    result.asking = false;
    result.info = std::make_shared<ZRServer::WheelGameInfoVO>(vo);
    result.index = WinningIndex(result.poker, result.is_jackpot);
    // If the new slices do not hold the win either, the wheel stops on slice 0 while result.index
    // stays -1, and wheelSpinFinished shows the prize in a dialog.
    if (auto panel = wheelPanel.Get())
        panel->StartSpin(std::max(result.index, 0));
}

// Lets the wheel stop without the state. The win stays in result with index -1, so it is still
// shown and the reply's state still applied.
void WheelGame::OnStateAfterUnmatchedWinFailed()
{
    if (!result.asking)
        return;
    result.asking = false;
    if (auto panel = wheelPanel.Get())
        panel->StartSpin(0);
}

void WheelGame::OnSpinFailed()
{
    if (auto panel = wheelPanel.Get())
        panel->StartSpin(0);
    // With no result, wheelSpinFinished finds nothing to pay out and just unlocks the buttons.
    result = {};
}

void WheelGame::wheelSpinStarted()
{
    SetWindowControls(false);
    // Lets the refresh icon finish its current turn and rest, instead of looping on beside the
    // wheel.
    if (auto turn = trRefreshButton.Get())
        turn->TweenStyle = engine::UITweener::Style::Once;
}

// Pays out when the wheel has stopped: a dialog and a sound for the jackpot, icons flying from the
// winning slice for an item, or a dialog for an item without a slice. With no result it only
// unlocks the buttons.
void WheelGame::wheelSpinFinished()
{
    try {
        if (result.info && result.poker.size() >= 3) {
            if (result.is_jackpot == 1) {
                auto jackpot = std::make_shared<ZRClient::ItemVO>(ItemProxy::ID_JACKPOT, result.poker[2]);
                auto obtain = std::make_shared<ZRView::ObtainViewVO>(std::vector<ItemPtr> { jackpot }, true, true, true, nullptr, nullptr,
                    ZR::Translate("wheelgame.jackpot"), "");
                if (auto frames = ZRFrameManager::Instance())
                    frames->Show(OBTAIN_DIALOG, OBTAIN_CONTENT, std::any(obtain), OBTAIN_STYLE);
                PlaySound(SoundConstants::WHEELGAME_JACKPOT);
            } else if (result.index >= 0 && static_cast<size_t>(result.index) < rewardListItems.size()) {
                auto item = rewardListItems[static_cast<size_t>(result.index)].Get();
                auto icon = item ? item->ico_item.Get() : nullptr;
                Utils::collectionItems(icon ? icon->Object() : nullptr, result.poker[2]);
            } else {
                ShowPrize(result.poker);
            }
            // Emptied so that a second call cannot show the same prize again. result.info stays,
            // since afterRewardInitData still needs it, and the spin buttons stay locked until
            // then.
            result.poker.clear();
            Invoke("afterRewardInitData", REWARD_DELAY);
        } else {
            SetSpinButtons(true);
        }
        SetWindowControls(true);
        if (auto turn = trRefreshButton.Get()) {
            // A tween played once has come to its end, so setting the style is not enough and it
            // has to be enabled again.
            turn->TweenStyle = engine::UITweener::Style::Loop;
            turn->SetEnabled(true);
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("WheelGame: the spin's end: ") + e.what());
    }
}

// Shows an item in the obtain dialog. It reads the second and third number unchecked, so poker
// needs at least three; wheelSpinFinished tests that.
void WheelGame::ShowPrize(const std::vector<int32_t>& poker)
{
    auto prize = std::make_shared<ZRClient::ItemVO>(poker[1], poker[2]);
    auto obtain = std::make_shared<ZRView::ObtainViewVO>(std::vector<ItemPtr> { prize }, true, true, true, nullptr, nullptr, ZR::Translate("wheelgame.name"), "");
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(OBTAIN_DIALOG, OBTAIN_CONTENT, std::any(obtain), OBTAIN_STYLE);
}

// Puts the reply's state on screen. result is cleared only afterwards, as initData reads from it,
// and the buttons open last, so a new spin starts from the new state.
void WheelGame::afterRewardInitData()
{
    if (result.info)
        initData(*result.info);
    result = {};
    SetSpinButtons(true);
}

void WheelGame::SetSpinButtons(bool enabled)
{
    Enable(secJackpotBtn, enabled);
    Enable(spinBtn, enabled);
    Enable(freeBtn, enabled);
}

// Blocks or restores the close button, the refresh button and the tap on the window's mask
// together, so that a turning wheel is neither closed nor given other slices through them.
void WheelGame::SetWindowControls(bool enabled)
{
    auto w = window.Get();
    auto head = w ? w->head.Get() : nullptr;
    if (head)
        Enable(head->closeButton, enabled);
    Enable(btnRefresh, enabled);
    if (w)
        w->ChangeMaskClickEvent(enabled);
}

// Asks for new slices and plays the refresh animations once they arrive. The state waits in
// refreshed and is shown after REFRESH_DELAY, so that the slices change behind the animation.
void WheelGame::onClickRefresh()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    engine::Weak<WheelGame> self(Self());
    net->refreshWheelGameInfo([self](const ZRServer::WheelGameInfoVO& vo) {
        auto view = self.Get();
        if (!view)
            return;
        for (const auto& weak : view->refreshAnimations)
            if (auto o = weak.Get())
                for (auto tween : { std::static_pointer_cast<engine::UITweener>(o->GetComponent<engine::TweenPosition>()),
                         std::static_pointer_cast<engine::UITweener>(o->GetComponent<engine::TweenScale>()) })
                    if (tween) {
                        tween->ResetToBeginning();
                        tween->PlayForward();
                    }
        for (const auto& marker : view->jackpots)
            if (auto o = marker.Get(); o && o->ActiveSelf())
                if (auto sprite = o->GetComponent<engine::UISprite>())
                    sprite->SetEnabled(false);
        view->refreshed = std::make_shared<ZRServer::WheelGameInfoVO>(vo);
        view->Invoke("afterRefresh", REFRESH_DELAY);
    });
}

void WheelGame::afterRefresh()
{
    for (const auto& marker : jackpots)
        if (auto o = marker.Get())
            if (auto sprite = o->GetComponent<engine::UISprite>())
                sprite->SetEnabled(true);
    // Moving leaves refreshed empty. If two refreshes came close together, the first call shows
    // the later state and the second finds nothing to do.
    if (auto vo = std::move(refreshed))
        initData(*vo);
}

// Moves the figure out of the way and opens the window with the items that add chips; the callback
// given to it brings the figure back.
void WheelGame::onClickAddBalance()
{
    if (auto npc = npcTween.Get())
        npc->PlayReverse();
    auto top = TopWindow::instance.Get();
    if (!top)
        return;
    engine::Weak<WheelGame> self(Self());
    top->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(ItemProxy::getAddBalanceItemData()),
        [self] {
            if (auto view = self.Get(); view && view->npcTween.Get())
                view->npcTween.Get()->PlayForward();
        },
        true);
}

// Gives the delayed call from onClickSpin a name of its own in the method table.
void WheelGame::delayShowBuyBalance() { onClickAddBalance(); }

void WheelGame::onClickHelp()
{
    UIHelpContent::Open(helpContent, helpButton);
    // The figure comes back through the callback wrapped in Awake.
    if (auto npc = npcTween.Get())
        npc->PlayReverse();
}

// Sets the title and asks for the first state. Until the answer arrives the view has no infoVO,
// and its methods that need one do nothing.
void WheelGameMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("wheelgame.name"));
    auto net = NetProxy::Instance();
    if (!net)
        return;
    engine::Weak<WheelGame> view(m_view);
    net->getWheelGameInfo([view](const ZRServer::WheelGameInfoVO& vo) {
        if (auto v = view.Get())
            v->initData(vo);
    });
}

void WheelGameMediator::updateChipBalance(int32_t chips)
{
    auto view = m_view.Get();
    if (!view)
        return;
    view->setChipBalance(chips);
    // onClickSpin checks the balance in infoVO, so changing the label alone would let it decide on
    // the old amount.
    if (view->infoVO)
        view->infoVO->chip_balance = chips;
}

ZR::MVC::NotificationInterests WheelGameMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // Added to the base class's interests, not put in their place. The handler holds this as a
    // plain pointer, so it must not be called after the mediator is gone. A notification of
    // another type under the same name is ignored.
    interests.emplace_back(ChipBalanceNotification::UPDATE_CHIP_BALANCE, [this](const ZR::MVC::NotificationPtr& n) {
        if (auto chips = std::dynamic_pointer_cast<ChipBalanceNotification>(n))
            updateChipBalance(chips->chip_balance);
    });
    return interests;
}
