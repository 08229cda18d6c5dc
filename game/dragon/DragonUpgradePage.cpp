/*
 * Shows a dragon's stage, experience, properties and feeding choices, and plays the effects after
 * a feed. SetData fills the page from the dragon and ends in RefreshFeedButtons when feeding is
 * possible. A press goes through OnClickFeedRes or OnClickFeedGold to Feed, which asks DragonProxy
 * and on success reaches OnFed, where the gain in experience starts the floating number and
 * perhaps a crit label. RefreshFeedButtons also leaves behind the gold price that OnClickFeedGold
 * later spends, so it has to run before that press counts.
 */
#include "game/dragon/DragonUpgradePage.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/LanguageManager.h"
#include "content/tables/ItemConstants.h"
#include "core/reward/DisplayLookups.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonAbilityItems.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonVO.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::string_view READER = "DragonUpgradePage";

void SetText(const engine::Weak<engine::UILabel>& label, std::string text)
{
    if (auto l = label.Get())
        l->SetText(std::move(text));
}

// Switches the widget's whole scene object, not just the widget; a lost reference or a missing
// object is passed over. The overload below does the same for a plain object reference.
template <typename T>
void SetShown(const engine::Weak<T>& widget, bool on)
{
    if (auto w = widget.Get())
        if (auto o = w->Object())
            o->SetActive(on);
}

void SetShown(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

void SetButtonOn(const engine::Weak<engine::UIButton>& button, bool on)
{
    if (auto b = button.Get())
        b->SetIsEnabled(on);
}

// Takes the getter itself rather than its value, so that GameConfigOr does the reading and can
// turn to the fallback.
int32_t Config(int32_t (*read)(), int32_t fallback, std::string_view what) { return GameConfigOr(read, fallback, READER, what); }


}

const engine::MethodTable& DragonUpgradeInfo::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonUpgradeInfo>(Component::Methods(), { { "OnClick", &DragonUpgradeInfo::OnClick } });
    return table;
}

void DragonUpgradeInfo::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblUpgradeTitle);
    map.Remap(lblUpgrade1);
    map.Remap(lblUpgrade2);
    map.Remap(lblUpgrade3);
    map.Remap(lblUpgrade4);
}

// Fills the panel and then shows it; a null dragon changes nothing, so a hidden panel stays
// hidden.
void DragonUpgradeInfo::SetData(const std::shared_ptr<DragonVO>& dragon)
{
    if (!dragon)
        return;
    SetText(lblUpgradeTitle, ZR::Translate("common.dragonstage.desc", { { "dragontype", dragon->name().Markup() } }));
    // Stages 0 to 2 each show the level limit the dragon gives for them; stage 3 has no number and
    // gets the max text after the loop.
    const engine::Weak<engine::UILabel>* lines[] = { &lblUpgrade1, &lblUpgrade2, &lblUpgrade3 };
    for (int32_t s = 0; s < 3; ++s)
        SetText(*lines[s], ZR::Translate("common.dragonstage." + std::to_string(s)) + ": " + ZR::Translate("common.dragonlimitlevel") + " "
                + std::to_string(dragon->GetLevelByStage(s)));
    SetText(lblUpgrade4, ZR::Translate("common.dragonstage.3") + ": " + ZR::Translate("common.max"));
    Show();
}

void DragonUpgradeInfo::Show()
{
    if (auto o = Object())
        o->SetActive(true);
}

void DragonUpgradeInfo::Hide()
{
    if (auto o = Object())
        o->SetActive(false);
}

const engine::MethodTable& DragonUpgradePage::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonUpgradePage>(Component::Methods(),
        {
            { "OnClickFeedRes", &DragonUpgradePage::OnClickFeedRes },
            { "OnClickFeedGold", &DragonUpgradePage::OnClickFeedGold },
            { "OnClickAddXP", &DragonUpgradePage::OnClickAddXP },
            { "OnClickUpgradeInfo", &DragonUpgradePage::OnClickUpgradeInfo },
            { "OnXPEffectFinished", &DragonUpgradePage::OnXPEffectFinished },
        });
    return table;
}

// A widget reference added to the page needs its own line here, or it is left out of the
// remapping.
void DragonUpgradePage::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblStage);
    map.Remap(lblBaseProperty);
    map.Remap(btnUpgrade);
    map.Remap(lblUpgrade);
    map.Remap(effectUpgrade);
    map.Remap(btnInfo);
    map.Remap(info);
    map.Remap(skillItem);
    map.Remap(lblCurrentXP);
    map.Remap(xpSlider);
    map.Remap(btnAddXP);
    map.Remap(feedButtonGroup);
    map.Remap(btnFeedItem);
    map.Remap(btnFeedGold);
    map.Remap(btnFeedFree);
    map.Remap(lblFeedItem);
    map.Remap(lblFeedItemValue);
    map.Remap(lblFeedGold);
    map.Remap(lblFeedGoldValue);
    map.Remap(lblFeedFree);
    map.Remap(feedItemIcon);
    map.Remap(lblFeedFreeTimes);
    map.Remap(lblFeedTip);
    map.Remap(lblMax);
    map.Remap(critEffectTemp);
    map.Remap(progressEffect);
}

// Sets the texts that don't depend on the dragon; the crit word is kept for PlayCritEffect, which
// joins it with the multiple.
void DragonUpgradePage::Awake()
{
    SetText(lblFeedItem, ZR::Translate("common.feed"));
    SetText(lblFeedGold, ZR::Translate("common.feed"));
    SetText(lblUpgrade, ZR::Translate("common.evolve"));
    critEffectText = ZR::Translate("common.crit");
}

// Feeds left until the next multiple of ten, from 1 to 10: a total of 3 gives 7, while 0 and 10
// both give 10. Adding 10 before the second remainder keeps a negative total in that range too.
int32_t DragonUpgradePage::LeftTimes(int32_t total) { return 10 - (total % 10 + 10) % 10; }

// Starts from the configured must-crit number and adds 5 for each full ten feeds, up to the cap.
// With the fallbacks 100 and 10, a total of 25 gives 10 + 5 * 2 = 20. At the cap one ten is taken
// off, so 100 gives the same 55 as 99.
int32_t DragonUpgradePage::Crits(int32_t total)
{
    const int32_t upper = Config(&GameConfigGDS::dragon_feed_crit_multiple_upper, 100, "dragon_feed_crit_multiple_upper");
    const int32_t capped = std::min(total, upper);
    const int32_t tens = capped / 10 - (capped == upper ? 1 : 0);
    return Config(&GameConfigGDS::dragon_feed_must_crit_time, 10, "dragon_feed_must_crit_time") + 5 * std::max(tens, 0);
}

int32_t DragonUpgradePage::CritMultiple(int32_t gain)
{
    const int32_t base = Config(&GameConfigGDS::dragon_level_up_exp_base, 100, "dragon_level_up_exp_base");
    // A base of 0 (or below) would divide by nothing: no crit to show.
    if (base <= 0)
        return 0;
    // Whole multiples only: with a base of 100 a gain of 250 gives 2, while 199 gives 1 and so
    // counts as no crit.
    const int32_t multiple = gain / base;
    return multiple < 2 ? 0 : multiple;
}

// Steps for the label's final size: a multiple of 2 gives 1.5, 3 to 5 give 2 and 6 or more give
// 2.5.
float DragonUpgradePage::CritScale(int32_t multiple)
{
    if (multiple >= 6)
        return 2.5f;
    if (multiple >= 3)
        return 2.0f;
    return 1.5f;
}

void DragonUpgradePage::SetData(const std::shared_ptr<DragonVO>& dragonVO)
{
    // Stored even when null; the widgets then keep their old content, and the click handlers that
    // feed or add experience stop at their own check.
    dragon = dragonVO;
    if (!dragon)
        return;
    // Each refresh starts with the evolve button hidden and the info panel closed, whatever was
    // open before.
    SetShown(btnUpgrade, false);
    if (auto panel = info.Get())
        panel->Hide();

    std::string stage = ZR::Translate("common.stage") + ": " + dragon->stageName();
    if (dragon->stage_step > 0)
        stage += " +" + std::to_string(dragon->stage_step);
    SetText(lblStage, stage);

    // The bar counts within the current level, not from zero: with 1000 before it, a maximum of
    // 1500 and 1200 xp, it reads 200/500 and stands at 0.4. The subtraction is done in 64 bits so
    // it can't overflow.
    const int64_t low = dragon->preMaxXP();
    const int64_t span = static_cast<int64_t>(dragon->maxXP()) - low;
    const int64_t into = dragon->xp - low;
    SetText(lblCurrentXP, std::to_string(into) + "/" + std::to_string(span));
    // A level without a span (missing rows) shows an empty bar rather than dividing by 0.
    if (auto slider = xpSlider.Get())
        slider->SetValue(span != 0 ? static_cast<float>(into) / static_cast<float>(span) : 0.f);

    const auto items = ItemProxy::Instance();
    SetShown(btnAddXP, dragon->dragon_type == 0 && items && items->hasPlayerItemByType(static_cast<int32_t>(ItemTypeConstants::DRAGON_EXP_ADD)));

    // Feeding needs a level below both the number of level rows and the dragon's current limit;
    // reaching either one swaps the buttons for the max text.
    const bool canFeed = dragon->level < dragon->DragonGDSCount() && dragon->level < dragon->limitLevel();
    SetShown(feedButtonGroup, canFeed);
    SetShown(lblMax, !canFeed);
    if (!canFeed) {
        SetText(lblMax, ZR::Translate("tip.dragon.upgrade.max"));
        // Has to follow the earlier decision on this button, which looks only at the dragon's type
        // and the player's items and may have shown it.
        SetShown(btnAddXP, false);
    }

    // Name -> (value, suffix), in the order first met.
    std::vector<std::pair<std::string, std::pair<float, std::string>>> properties;
    // A pair is a property id and a value, merged by translated name. Without sum the first value
    // of a name stays; with sum a later one is added. Base values of 5 and 7 under one name keep
    // 5, and a step value of 2 then makes it 7. The suffix comes from the id met first.
    auto add = [&properties](const std::vector<float>& pair, bool sum) {
        if (pair.size() < 2)
            return;
        const auto id = static_cast<int32_t>(pair[0]);
        const auto name = Utils::getPropertyName(id);
        auto found = std::find_if(properties.begin(), properties.end(), [&](const auto& p) { return p.first == name; });
        if (sum && found != properties.end()) {
            found->second.first += pair[1];
            return;
        }
        if (found == properties.end())
            properties.push_back({ name, { pair[1], PropertyProxy::getPercent(id) != 0 ? "" : "%" } });
    };
    // Base effects go in before step effects, so that the steps find entries to add to; a name
    // found only among the steps gets an entry of its own.
    for (const auto& pair : dragon->effect())
        add(pair, false);
    for (const auto& pair : dragon->stepEffect())
        add(pair, true);
    std::string base = ZR::Translate("effect.dragon.leadership") + ": " + std::to_string(dragon->currSoldiers() + dragon->currStepSoldiers()) + "\n";
    // The sign is dropped because a plus is written in front: a value of -5 reads as +5.
    for (const auto& [name, value] : properties)
        base += name + ": +" + ZR::FloatText(std::fabs(value.first)) + value.second + "\n";
    SetText(lblBaseProperty, base);

    if (const auto lockSkill = dragon->GetLockSkillVO()) {
        if (auto row = skillItem.Get()) {
            SetShown(skillItem, true);
            row->SetData(lockSkill, true);
            // Written after the row's SetData, so that the unlock text is what remains in the name
            // label.
            SetText(row->name, ZR::Translate("common.unlock_at", { { "level", std::to_string(lockSkill->LockLevel()) } }));
        }
    } else {
        SetShown(skillItem, false);
    }

    // Reads the state set from canFeed above, so a dragon that can't be fed skips the buttons'
    // prices and counts.
    if (auto group = feedButtonGroup.Get(); group && group->ActiveSelf())
        RefreshFeedButtons();
}

void DragonUpgradePage::RefreshFeedButtons()
{
    // Turns back on the button that Feed switched off; after a successful feed this refresh does
    // it, as only the failure callback does so itself.
    SetButtonOn(btnFeedItem, true);
    SetButtonOn(btnFeedGold, true);
    SetButtonOn(btnFeedFree, true);
    const int32_t free = dragon->FoodFeedTimes();
    const int32_t used = dragon->feed_daily_count;
    const int32_t goldCount = dragon->feed_gold_daily_count;
    const int32_t itemCount = dragon->feed_item_daily_count;

    // Kept in the field so that OnClickFeedGold checks and sends the same price the label shows.
    feedGold = DragonProxy::getGoldConsume(goldCount);
    SetText(lblFeedGoldValue, ExtraMethods::FormatWithComma(feedGold));

    // Free feeds come first; once they are used up, the item button takes the free button's place.
    if (used < free) {
        SetShown(btnFeedItem, false);
        SetShown(btnFeedFree, true);
        SetText(lblFeedFree, ZR::Translate("common.feed"));
    } else {
        SetShown(btnFeedItem, true);
        SetShown(btnFeedFree, false);
        const auto feedItems = ItemProxy::getDragonFreeFeedItem();
        const int32_t itemId = feedItems.empty() ? 0 : feedItems.front();
        const auto items = ItemProxy::Instance();
        // The icon is loaded only when the item differs from the last one, as the page refreshes
        // often with the same item. The callback holds just the picture weakly, so it does nothing
        // once that is gone.
        if (itemId != preItemID && items) {
            preItemID = itemId;
            const engine::Weak<engine::UITexture> picture = feedItemIcon;
            items->loadItemIconTexture2D(ItemProxy::getItemIconPath(ItemProxy::getItemIconName(itemId) + "_s"),
                [picture](std::shared_ptr<engine::Texture> texture) {
                    if (auto p = picture.Get())
                        p->SetMainTexture(std::move(texture));
                },
                this);
        }
        const int32_t held = items && itemId != 0 ? items->getPlayerItemCount(itemId) : 0;
        // Reads as needed/held, for example 1/25.
        SetText(lblFeedItemValue,
            std::to_string(Config(&GameConfigGDS::dragon_feed_begin_item, 1, "dragon_feed_begin_item")) + "/" + ExtraMethods::FormatWithComma(held));
    }
    // With 5 free feeds and 3 used this shows 2/5; the lower bound of 0 covers a count above the
    // allowance.
    SetText(lblFeedFreeTimes, ZR::Translate("common.times.left") + " " + std::to_string(std::max(free - used, 0)) + "/" + std::to_string(free));
    // Free, item and gold feeds all count towards the crit hint.
    const int32_t total = used + goldCount + itemCount;
    SetText(lblFeedTip,
        ZR::Translate("tip.feed.dragon.crit", { { "left_times", std::to_string(LeftTimes(total)) }, { "crits", std::to_string(Crits(total)) } }));
}

void DragonUpgradePage::OnClickFeedRes()
{
    if (!dragon)
        return;
    // The opposite of the test in RefreshFeedButtons, and the two must stay in step so that the
    // button pressed matches the kind of feed sent. A free feed sends item 0 and gold 0.
    const bool itemFeed = dragon->feed_daily_count >= dragon->FoodFeedTimes();
    int32_t itemType = 0;
    if (itemFeed) {
        const auto feedItems = ItemProxy::getDragonFreeFeedItem();
        itemType = feedItems.empty() ? 0 : feedItems.front();
    }
    Feed(itemFeed ? btnFeedItem : btnFeedFree, 0, itemType);
}

void DragonUpgradePage::OnClickFeedGold()
{
    if (!dragon)
        return;
    const auto player = PlayerProxy::Instance();
    if (!player || !player->HasEnoughGold(feedGold, true))
        return;
    Feed(btnFeedGold, feedGold, 0);
}

// Callers make sure that a dragon is set, since it is read here without a check. The pressed
// button goes off before the request, so it can't be pressed again while waiting.
void DragonUpgradePage::Feed(const engine::Weak<engine::UIButton>& pressed, int32_t gold, int32_t itemType)
{
    const auto proxy = DragonProxy::Instance();
    if (!proxy)
        return;
    SetButtonOn(pressed, false);
    // Taken before the request, because OnFed works out the gain by comparing it with the dragon's
    // xp after the reply.
    const int32_t oldXP = dragon->xp;
    const engine::Weak<DragonUpgradePage> self(std::static_pointer_cast<DragonUpgradePage>(shared_from_this()));
    proxy->FeedDragonExp(
        dragon, gold, itemType,
        [self, oldXP] {
            if (auto page = self.Get())
                page->OnFed(oldXP);
        },
        [pressed] { SetButtonOn(pressed, true); });
}

void DragonUpgradePage::OnFed(int32_t oldXP)
{
    if (!dragon)
        return;
    const int32_t gain = dragon->xp - oldXP;
    if (gain != 0)
        PlayXPEffect(gain);
    // Called for a gain of 0 too; CritMultiple turns anything below twice the base into no effect.
    PlayCritEffect(gain);
}

void DragonUpgradePage::PlayXPEffect(int32_t gain)
{
    const auto label = progressEffect.Get();
    const auto object = label ? label->ObjectPtr() : nullptr;
    if (!object)
        return;
    object->SetActive(true);
    label->SetText("[66FF71]+" + std::to_string(gain));
    if (auto slider = xpSlider.Get())
        if (auto thumb = slider->Thumb.Get()) {
            // The number is moved under the slider's thumb in world space first, and its local x
            // is read only afterwards. Both ends of the move then get that x, so the tween can't
            // carry the number sideways away from the thumb.
            auto at = object->Position();
            at.x = thumb->Position().x;
            object->SetPosition(at);
        }
    const float x = object->LocalPosition().x;
    if (auto move = object->GetComponent<engine::TweenPosition>()) {
        move->From.x = x;
        move->To.x = x;
        move->PlayForward();
    }
    if (auto fade = object->GetComponent<engine::TweenAlpha>())
        fade->PlayForward();
}

void DragonUpgradePage::PlayCritEffect(int32_t gain)
{
    const int32_t multiple = CritMultiple(gain);
    const auto temp = critEffectTemp.Get();
    const auto original = temp ? temp->ObjectPtr() : nullptr;
    if (multiple == 0 || !original)
        return;
    // A copy plays the effect and the template stays unchanged, so crits in quick succession each
    // get their own label.
    auto copy = engine::SceneObject::Instantiate(*original, original->ParentPtr());
    copy->SetLocalPosition(original->LocalPosition());
    if (auto text = copy->GetComponent<engine::UILabel>())
        text->SetText(critEffectText + " x " + std::to_string(multiple));
    if (auto scale = copy->GetComponent<engine::TweenScale>()) {
        const float s = CritScale(multiple);
        // Right-to-left languages need the label mirrored, so x grows to a negative scale: a
        // multiple of 4 ends at -2, 2, 1. The start is made negative as well, or the label would
        // flip over on its way.
        if (LanguageManager::isGameLangRTL()) {
            scale->To = { -s, s, 1 };
            if (scale->From.x > 0)
                scale->From.x = -scale->From.x;
        } else {
            scale->To = { s, s, 1 };
        }
    }
    copy->SetActive(true);
}

// Rewinds both tweens and hides the number, so that the next PlayXPEffect starts from the
// beginning again.
void DragonUpgradePage::OnXPEffectFinished()
{
    const auto label = progressEffect.Get();
    const auto object = label ? label->ObjectPtr() : nullptr;
    if (!object)
        return;
    if (auto move = object->GetComponent<engine::TweenPosition>())
        move->ResetToBeginning();
    if (auto fade = object->GetComponent<engine::TweenAlpha>())
        fade->ResetToBeginning();
    object->SetActive(false);
}

void DragonUpgradePage::OnClickAddXP()
{
    if (!dragon)
        return;
    const engine::Weak<DragonUpgradePage> self(std::static_pointer_cast<DragonUpgradePage>(shared_from_this()));
    // The dragon of the click is held on its own, so the callback refreshes the page with that one
    // even if the field has changed since.
    const auto shown = dragon;
    auto data = ItemProxy::getAddDragonXPData(dragon, [self, shown] {
        auto page = self.Get();
        if (!page)
            return;
        page->SetData(shown);
        // Once the level's maximum is reached, the quick window closes; until then it stays open
        // for further items.
        if (shown->xp >= shown->maxXP())
            if (auto quick = QuickWindow::instance.Get())
                quick->Hide();
    });
    if (auto quick = Service<IQuickWindow>::Get())
        quick->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::move(data));
}

// Works as a switch: an open panel closes, a closed one is filled from the current dragon and
// shown.
void DragonUpgradePage::OnClickUpgradeInfo()
{
    const auto panel = info.Get();
    if (!panel)
        return;
    if (auto o = panel->Object(); o && o->ActiveSelf())
        panel->Hide();
    else
        panel->SetData(dragon);
}

// Hides only the effect; the evolve button itself is left as it is.
void DragonUpgradePage::hideEffectUpgradeButton() { SetShown(effectUpgrade, false); }
