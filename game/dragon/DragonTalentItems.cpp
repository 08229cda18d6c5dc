/*
 * Shows a dragon's talents together with its step-up and evolution controls. Data runs downwards:
 * the page's SetData hands each talent to a DragonTalentItem, which passes it to the
 * DragonTalentViewItem that draws it, and the page then sets its own controls from the dragon.
 * Clicks run upwards as named messages, and the page answers its own clicks with a request, a
 * notification, a window or an alert. Between two SetData calls a cell follows its talent's times
 * through repeating calls that stop themselves once the time is up.
 */
#include "game/dragon/DragonTalentItems.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonItemToolTiip.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/dragon/DragonRows.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonTooltip.h"
#include "game/dragon/DragonVO.h"
#include "game/dragon/PictureWhileOpen.h"
#include "game/items/ItemProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <array>

namespace {

// These are the entries of DragonTalentID whose active state comes from a player state, plus
// INSTANT_HARVEST, which is never reported active. A talent that moves to or from an end time has
// to be changed here as well.
constexpr std::array<int32_t, 8> NO_COUNTDOWN { 610001, 620002, 620003, 630002, 630003, 640001, 640002, 650002 };

// Leaves the colour tag open so that a caller can append the remaining time in the same colour;
// the caller adds the closing "[-]".
std::string Activing() { return "[66FF71]" + ZR::Translate("common.dragontalent.activing"); }

}

bool DragonTalentViewItem::IsNoCountdown(int32_t talentId) { return std::find(NO_COUNTDOWN.begin(), NO_COUNTDOWN.end(), talentId) != NO_COUNTDOWN.end(); }

const engine::MethodTable& DragonTalentViewItem::Methods() const
{
    // Built on the first call and shared by all cells. Repeating calls and messages name a method
    // by string, so renaming one means changing its key and those strings together.
    static const engine::MethodTable table = engine::MethodTable::Of<DragonTalentViewItem>(ViewListItem::Methods(),
        {
            { "ClickUse", &DragonTalentViewItem::ClickUse },
            { "ClickGoto", &DragonTalentViewItem::ClickGoto },
            { "ShowTooltip", &DragonTalentViewItem::ShowTooltip },
            { "updateCooldownTime", &DragonTalentViewItem::updateCooldownTime },
            { "updateActiveTime", &DragonTalentViewItem::updateActiveTime },
            { "repeatShowUIItemTip", &DragonTalentViewItem::repeatShowUIItemTip },
        });
    return table;
}

void DragonTalentViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico);
    map.Remap(lockGroup);
    map.Remap(lblLockDesc);
    map.Remap(btnUse);
    map.Remap(lblUse);
    map.Remap(btnGoto);
    map.Remap(lblGoto);
    map.Remap(progress);
    map.Remap(lblTime);
    map.Remap(icoSelect);
}

// May be called again on a cell in use. With null the widgets keep what they show, and a running
// cooldown or active-time repeat ends itself at its next tick because it finds no talent.
void DragonTalentViewItem::SetData(const std::shared_ptr<DragonTalentVO>& talent)
{
    talentVO = talent;
    if (!talentVO)
        return;
    if (auto items = ItemProxy::Instance())
        items->loadItemIconTexture2D(talentVO->icoPath(), PictureWhileOpen(ico, shared_from_this()), this);
    if (talentVO->isLock()) {
        ViewEvents::SetActive(lockGroup, true);
        ViewEvents::SetText(lblLockDesc, talentVO->reqDesc());
        ViewEvents::SetActive(progress, false);
        ViewEvents::SetActive(btnGoto, true);
        ViewEvents::SetActive(btnUse, false);
        // Without a name this stops every repeat of the cell: cooldown, active time and tooltip
        // countdown. A cell reused for a locked talent would otherwise keep the repeats started
        // for the one before.
        CancelInvoke();
    } else {
        ViewEvents::SetText(lblLockDesc, talentVO->name());
        ViewEvents::SetActive(lockGroup, false);
        if (talentVO->CoolDownTime() >= 1) {
            ViewEvents::SetActive(progress, true);
            // A second SetData during a cooldown keeps the running repeat instead of starting
            // another beside it. The start delay is 0, so bar and time need not wait a full
            // interval for their first values.
            if (!IsInvoking("updateCooldownTime"))
                InvokeRepeating("updateCooldownTime", 0, 1);
        } else {
            ViewEvents::SetActive(progress, false);
            CancelInvoke("updateCooldownTime");
        }
        ViewEvents::SetActive(btnGoto, false);
        UpdateUseButton();
        if (talentVO->ActiveTime() >= 1) {
            if (!IsInvoking("updateActiveTime"))
                InvokeRepeating("updateActiveTime", 0, 1);
        } else {
            CancelInvoke("updateActiveTime");
        }
    }
    UpdateSelect();
}

// Either time alone disables the button: active 0 and cooldown 0 enable it, active 0 and cooldown
// 40 do not. The lock is not tested here, as SetData hides the button for a locked talent.
void DragonTalentViewItem::UpdateUseButton()
{
    if (auto button = btnUse.Get())
        button->SetIsEnabled(!(talentVO && (talentVO->ActiveTime() > 0 || talentVO->CoolDownTime() > 0)));
}

void DragonTalentViewItem::UpdateSelect()
{
    const auto mark = icoSelect.Get();
    if (!mark || !mark->Object())
        return;
    const bool active = talentVO && talentVO->ActiveTime() > 0;
    mark->Object()->SetActive(active);
    const auto tween = mark->Object()->GetComponent<engine::TweenAlpha>();
    if (!tween)
        return;
    // The tween's style doubles as the memory of whether the mark is already looping. Only a
    // change of state restarts the tween, so repeated refreshes during one active period do not
    // make it jump back to its beginning.
    if (active && tween->TweenStyle != engine::UITweener::Style::Loop) {
        tween->TweenStyle = engine::UITweener::Style::Loop;
        tween->ResetToBeginning();
        tween->PlayForward();
    } else if (!active && tween->TweenStyle == engine::UITweener::Style::Loop) {
        tween->TweenStyle = engine::UITweener::Style::Once;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void DragonTalentViewItem::updateCooldownTime()
{
    if (!talentVO || talentVO->CoolDownTime() < 1) {
        ViewEvents::SetActive(progress, false);
        UpdateUseButton();
        CancelInvoke("updateCooldownTime");
        return;
    }
    if (auto bar = progress.Get())
        bar->SetValue(talentVO->Percent());
    ViewEvents::SetText(lblTime, Formatter::FormatTime(talentVO->CoolDownTime(), false));
}

// Draws nothing while the talent stays active; the ticks only wait for the end, then refresh the
// button and the mark. If a cooldown is running by then, UpdateUseButton keeps the button
// disabled.
void DragonTalentViewItem::updateActiveTime()
{
    if (!talentVO || talentVO->ActiveTime() < 1) {
        UpdateUseButton();
        UpdateSelect();
        CancelInvoke("updateActiveTime");
    }
}

void DragonTalentViewItem::ClickUse()
{
    if (auto* o = Object())
        o->SendMessageUpwards("UseDragonTalent", talentVO);
}

void DragonTalentViewItem::ClickGoto()
{
    if (auto* o = Object())
        o->SendMessageUpwards("GotoDragonTalent", talentVO);
}

// Chooses between a tooltip reopened at each tick with the time left and one opened once. While
// active, 610002 starts the countdown, but 620002 is in NO_COUNTDOWN and gets the plain active
// text.
void DragonTalentViewItem::ShowTooltip()
{
    if (!talentVO)
        return;
    if (talentVO->ActiveTime() > 0 && !IsNoCountdown(talentVO->talent_id())) {
        // The callback is stored in the cell itself, so a shared pointer inside it would form a
        // cycle and keep the cell alive. The weak one lets the cell go and is tested before use.
        const engine::Weak<DragonTalentViewItem> self(std::static_pointer_cast<DragonTalentViewItem>(shared_from_this()));
        closeCallback = [self] {
            if (auto cell = self.Get())
                cell->CancelInvoke("repeatShowUIItemTip");
        };
        // A second tap while the countdown runs replaces the repeat instead of adding one.
        CancelInvoke("repeatShowUIItemTip");
        InvokeRepeating("repeatShowUIItemTip", 0, 1);
        return;
    }
    closeCallback = nullptr;
    // Active is tested before cooling down, so a talent that is both reads as active. With
    // neither, the status is empty and the tooltip text starts with the line break that
    // OpenTooltip adds.
    if (talentVO->ActiveTime() >= 1)
        status = Activing() + "[-]";
    else if (talentVO->CoolDownTime() < 1)
        status.clear();
    else
        status = "[66FF71]" + ZR::Translate("common.dragontalent.cooldowning") + "[-]";
    OpenTooltip();
}

void DragonTalentViewItem::repeatShowUIItemTip()
{
    if (!talentVO)
        return;
    status = Activing() + " " + Formatter::FormatTime(talentVO->ActiveTime(), false) + "[-]";
    OpenTooltip();
    // The tick that finds the time used up ends the countdown and lets ShowTooltip open the
    // tooltip again with the cooldown text or an empty status.
    if (talentVO->ActiveTime() < 1) {
        CancelInvoke("repeatShowUIItemTip");
        ShowTooltip();
    }
}

void DragonTalentViewItem::OpenTooltip()
{
    if (talentVO)
        DragonTooltip::ShowAbove(ico.Get().get(), talentVO->name(), status + "\n" + talentVO->desc(), closeCallback);
}

// Only the tooltip countdown stops here, as its next tick would open a tooltip for a disabled
// cell. The two time repeats are left until their time is up, a locked talent arrives or the cell
// is destroyed.
void DragonTalentViewItem::OnDisable()
{
    CancelInvoke("repeatShowUIItemTip");
    ViewListItem::OnDisable();
}

void DragonTalentViewItem::OnDestroy()
{
    CancelInvoke();
    ViewListItem::OnDestroy();
}

const engine::MethodTable& DragonTalentItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonTalentItem>(Component::Methods(), { { "OnClickItem", &DragonTalentItem::OnClickItem } });
    return table;
}

void DragonTalentItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(item);
    map.Remap(btnUse);
    map.Remap(lblUse);
}

void DragonTalentItem::SetData(int32_t, const std::shared_ptr<DragonTalentVO>& talent)
{
    vo = talent;
    if (auto cell = item.Get())
        cell->SetData(talent);
    ViewEvents::SetText(lblUse, ZR::Translate("common.use"));
    if (auto button = btnUse.Get())
        button->SetIsEnabled(talent && !talent->isLock() && talent->ActiveTime() <= 0 && talent->CoolDownTime() <= 0);
}

void DragonTalentItem::OnClickItem()
{
    // Sends the cell rather than the talent, because the page needs its button as well, to disable
    // it and give it back.
    if (auto* o = Object())
        o->SendMessageUpwards("OnClickTalent", std::static_pointer_cast<DragonTalentItem>(shared_from_this()));
}

const engine::MethodTable& DragonTalentPage::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonTalentPage>(Component::Methods(),
        { { "OnClickTalent", &DragonTalentPage::OnClickTalent }, { "OnClickEvolve", &DragonTalentPage::OnClickEvolve },
            { "OnClickStep", &DragonTalentPage::OnClickStep }, { "OnClickHelp", &DragonTalentPage::OnClickHelp },
            { "OnClickAddSoul", &DragonTalentPage::OnClickAddSoul } });
    return table;
}

void DragonTalentPage::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    for (auto& cell : itemList)
        map.Remap(cell);
    map.Remap(txSoulIcon);
    map.Remap(lblSoulCount);
    map.Remap(soulToolTip);
    map.Remap(btnAddSoul);
    map.Remap(soulSlider);
    map.Remap(lblStatus);
    map.Remap(goButtonGroup);
    map.Remap(btnEvolve);
    map.Remap(lblEvolve);
    map.Remap(lblEvolveTime);
    map.Remap(btnStep);
    map.Remap(lblStep);
}

void DragonTalentPage::SetData(const std::shared_ptr<DragonVO>& vo)
{
    dragon = vo;
    if (!dragon)
        return;
    const auto talents = dragon->TalentList();
    // A cell beyond the dragon's talents keeps what it shows.
    for (size_t i = 0; i < itemList.size() && i < talents.size(); ++i)
        if (auto cell = itemList[i].Get())
            cell->SetData(0, talents[i]);
    // The icon is requested only if the next step names an item and the texture widget still
    // exists; otherwise the old picture stays. The callback holds the widget weakly, so a texture
    // that arrives after the widget has gone is dropped.
    if (const auto item = dragon->NextStepNeedItem(); item && txSoulIcon.Get())
        if (const auto items = ItemProxy::Instance()) {
            const engine::Weak<engine::UITexture> picture = txSoulIcon;
            items->loadItemIconTexture2D(ItemProxy::getItemIconPath(ItemProxy::getItemIconName(item->id())),
                [picture](std::shared_ptr<engine::Texture> texture) {
                    if (auto p = picture.Get())
                        p->SetMainTexture(std::move(texture));
                },
                this);
        }
    if (auto tip = soulToolTip.Get())
        tip->SetData(dragon->soulStoreName(), dragon->soulStoreDesc());
    updateStatus();
}

// Tests four cases in order: final stage, evolution under way, last step reached, ordinary step.
// The order matters: a dragon in its final stage is not offered the evolve button even at the last
// step. The bar starts full, and only the ordinary step lowers it.
void DragonTalentPage::updateStatus()
{
    if (!dragon)
        return;
    const auto bar = soulSlider.Get();
    if (bar)
        bar->SetValue(1);
    const auto hideAll = [this](const std::string& status) {
        ViewEvents::SetText(lblSoulCount, "");
        ViewEvents::SetActive(btnAddSoul, false);
        ViewEvents::SetActive(goButtonGroup, false);
        ViewEvents::SetActive(lblStatus, true);
        ViewEvents::SetText(lblStatus, status);
    };
    if (dragon->hasMaxStage()) {
        hideAll(ZR::Translate("tip.dragon.evolve.final"));
        return;
    }
    if (dragon->stage_status == 1) {
        hideAll(ZR::Translate("tip.dragon.evolve.evolving", { { "dragon_name", dragon->name().Markup() }, { "next_stage", dragon->nextStageName() } }));
        return;
    }
    ViewEvents::SetActive(goButtonGroup, true);
    ViewEvents::SetActive(lblStatus, false);
    if (dragon->stage_step == DragonProxy::DRAGON_STEP_MAX) {
        ViewEvents::SetText(lblSoulCount, "");
        ViewEvents::SetActive(btnAddSoul, false);
        ViewEvents::SetActive(btnEvolve, true);
        if (auto b = btnEvolve.Get())
            b->SetIsEnabled(true);
        ViewEvents::SetText(lblEvolve, ZR::Translate("common.evolve"));
        ViewEvents::SetText(lblEvolveTime, Formatter::FormatTime(dragon->upgradeTime(), false));
        ViewEvents::SetActive(btnStep, false);
        return;
    }
    // One comparison drives the colour and both buttons. With 30 of 50 the count takes the 9D1E00
    // tag, the add button shows and step-up is disabled; with 50 of 50 all three flip.
    const int32_t have = dragon->soulStoreCount();
    const int32_t need = dragon->maxSoulStoreCount();
    ViewEvents::SetText(lblSoulCount, ZR::Translate("tip.dragon.evolve.requirements") + " " + (have < need ? "[9D1E00]" : "[9FDCB9]") + std::to_string(have)
            + "[-]/" + std::to_string(need));
    if (bar)
        bar->SetValue(static_cast<float>(dragon->stage_step) * 0.2f);
    ViewEvents::SetActive(btnAddSoul, have < need);
    ViewEvents::SetActive(btnEvolve, false);
    ViewEvents::SetActive(btnStep, true);
    ViewEvents::SetText(lblStep, ZR::Translate("common.stepup"));
    if (auto b = btnStep.Get())
        b->SetIsEnabled(have >= need);
}

void DragonTalentPage::OnClickEvolve()
{
    if (auto proxy = DragonProxy::Instance(); proxy && dragon)
        proxy->SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::DRAGON_STAGE_UPGRADE, dragon, 0));
}

void DragonTalentPage::OnClickStep()
{
    if (!dragon)
        return;
    // Disabled before the request goes out, so a second tap cannot send the step again while the
    // answer is pending. The next updateStatus that reaches an ordinary step sets the button anew
    // from the stone counts.
    if (auto b = btnStep.Get())
        b->SetIsEnabled(false);
    // A refused step gives the button back; the answer may come after the page has gone.
    const engine::Weak<engine::UIButton> button = btnStep;
    if (auto net = NetProxy::Instance())
        net->StepDragon(static_cast<int32_t>(DRAGON_ACTION::STEP), dragon, [button] {
            if (auto b = button.Get())
                b->SetIsEnabled(true);
        });
}

void DragonTalentPage::OnClickHelp()
{
    if (dragon)
        ZRFrameManager::Open(WindowID::DRAGON_STEP_HELP_DIALOG, ContentID::DRAGON_STEP_HELP, dragon, WindowStyle::TRANSFORM_BIG_WINDOW);
}

void DragonTalentPage::OnClickAddSoul()
{
    if (!dragon)
        return;
    // The text key is composed from the dragon's type: type 2 gives "dragon.2.help.soulstone", so
    // a new type needs its own entry.
    ZRAlert::Show(ZR::Translate("dragon." + std::to_string(dragon->dragon_type) + ".help.soulstone"), "", ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
}

void DragonTalentPage::OnClickTalent(const std::shared_ptr<DragonTalentItem>& cell)
{
    if (!cell || !cell->vo || !dragon)
        return;
    if (auto button = cell->btnUse.Get())
        button->SetIsEnabled(false);
    // Copies the weak reference to the button rather than the cell, so a pending request keeps
    // neither of them alive.
    const engine::Weak<engine::UIButton> button = cell->btnUse;
    if (auto proxy = DragonProxy::Instance())
        proxy->UseDragonTalent(cell->vo->talent_id(), dragon->id(), 0, dragon->dragon_type, [button] {
            if (auto b = button.Get())
                b->SetIsEnabled(true);
        });
}
