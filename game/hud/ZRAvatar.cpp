/*
 * Shows the player's corner of the HUD: portrait, level, experience ring, action and stamina bars,
 * VIP caption, skill point mark, and the buff and ash item icons. Callers push new values through
 * the setters. The ring and the skill mark move by repeating calls made by name, and Methods
 * registers both under the same constants. Awake must run before updateVIPActive, because it
 * records the label colours that an active VIP is drawn with.
 */
#include "game/hud/ZRAvatar.h"
#include "ui/widgets/ViewEvents.h"
#include "content/LanguageManager.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/purchase/VIPProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

namespace {

constexpr char UPDATE_EXP[] = "updateEXP";
constexpr char UPDATE_SKILL[] = "UpdateSkillStatus";

void SetBar(const engine::Weak<engine::UIProgressBar>& bar, float value)
{
    if (auto b = bar.Get())
        b->SetValue(value);
}

// The VIP caption's look, and its pulse tweens on only while VIP is active.
void StyleVipLabel(const engine::Weak<engine::UILabel>& label, bool active, engine::Color color, engine::Color effect)
{
    auto l = label.Get();
    if (!l)
        return;
    l->SetColor(active ? color : ZRAvatar::TEXT_COLOR_GRAY);
    l->SetEffectColor(active ? effect : ZRAvatar::TEXT_EFFECT_COLOR_GRAY);
    if (auto* o = l->Object()) {
        if (auto scale = o->GetComponent<engine::TweenScale>())
            scale->SetEnabled(active);
        if (auto colour = o->GetComponent<engine::TweenColor>())
            colour->SetEnabled(active);
    }
}

void Mirror(const engine::Weak<engine::UILabel>& label)
{
    auto l = label.Get();
    auto* o = l ? l->Object() : nullptr;
    if (!o)
        return;
    // The scale tween writes the scale itself, so its two ends are flipped as well; otherwise the
    // pulse would undo the mirroring. A pulse from 1 to 1.2 becomes -1 to -1.2. A second call
    // would flip the ends back, so each label is mirrored once.
    o->SetLocalScale({ -1, 1, 1 });
    if (auto scale = o->GetComponent<engine::TweenScale>()) {
        scale->From.x = -scale->From.x;
        scale->To.x = -scale->To.x;
    }
}

}

// 30 of 120 gives 0.25. A total of 0 or less gives an empty bar, and a current value above the
// total gives more than 1, as nothing is capped here.
float Share(double current, double total) { return total > 0 ? static_cast<float>(current / total) : 0.0f; }

void ZRAvatar::Awake()
{
    if (auto label = lblVIP.Get()) {
        label->SetText(ZR::Translate("common.vip"));
        // Read before updateVIPActive can turn the labels grey, since the original colours are
        // kept nowhere else in this class.
        vipColor = label->GetColor();
        vipEffectColor = label->EffectColor();
    }
    if (auto label = lblVIPNumber.Get()) {
        vipNumberColor = label->GetColor();
        vipNumberEffectColor = label->EffectColor();
    }
    if (LanguageManager::isGameLangRTL()) {
        Mirror(lblVIP);
        Mirror(lblVIPNumber);
    }
}

void ZRAvatar::SetAvatar(int32_t avatar)
{
    // The callback holds the picture weakly, so a texture that arrives after the picture is gone
    // is dropped.
    engine::Weak<engine::UITexture> target = avatarIco;
    PlayerProxy::loadIconTexture(avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto picture = target.Get())
            picture->SetMainTexture(std::move(texture));
    });
}

void ZRAvatar::SetLevel(int32_t level)
{
    if (auto label = lblLevel.Get())
        label->SetText(std::to_string(level));
}

void ZRAvatar::SetExp(int64_t current, int64_t total)
{
    auto player = PlayerProxy::Instance();
    // On a level-up the ring first runs on to full and starts over from 0, and only then eases to
    // the new share.
    isRound = player && player->isLevelUping;
    target_rate = Share(static_cast<double>(current), static_cast<double>(total));
    // The running call is cancelled first, so that two never drive the ring together.
    CancelInvoke(UPDATE_EXP);
    InvokeRepeating(UPDATE_EXP, 0, EXP_PERIOD);
}

void ZRAvatar::updateEXP()
{
    auto ring = player_exp.Get();
    if (!ring) {
        CancelInvoke(UPDATE_EXP);
        return;
    }
    if (isRound) {
        // The level-up lap moves by fixed steps. At full the ring drops to 0, and the next call
        // begins to ease towards the target.
        const float fill = ring->FillAmount() + EXP_ROUND_STEP;
        if (fill >= 1) {
            ring->SetFillAmount(0);
            isRound = false;
        } else
            ring->SetFillAmount(fill);
        return;
    }
    speed += EXP_EASE_STEP;
    const float fill = ring->FillAmount();
    // Closes a growing part of the remaining gap: at speed 0.5 a ring at 0.2 with a target of 0.6
    // moves to 0.4. The cap at 1 makes the last step land on the target instead of passing it.
    ring->SetFillAmount(fill + (target_rate - fill) * std::min(speed, 1.0f));
    if (speed >= 1) {
        CancelInvoke(UPDATE_EXP);
        speed = 0;
    }
}

void ZRAvatar::SetAction(int32_t current, int32_t total) { SetBar(sliderExp, Share(current, total)); }

void ZRAvatar::SetStamina(int64_t current, int64_t total) { SetBar(sliderStamina, Share(static_cast<double>(current), static_cast<double>(total))); }

void ZRAvatar::SetVIP(const std::string& text)
{
    if (auto label = lblVIPNumber.Get())
        label->SetText(text);
}

void ZRAvatar::updateVIPActive()
{
    const bool active = VIPProxy::isVipActive();
    ViewEvents::SetActive(objVIPFlag, active);
    StyleVipLabel(lblVIP, active, vipColor, vipEffectColor);
    StyleVipLabel(lblVIPNumber, active, vipNumberColor, vipNumberEffectColor);
}

void ZRAvatar::SetSkillStatus()
{
    auto player = PlayerProxy::Instance();
    // Both kinds of skill points count, added in 64 bits; without a player there are none and the
    // mark is hidden.
    const int64_t points = player ? static_cast<int64_t>(player->skillPointNormal()) + player->skillPointMonster() : 0;
    auto sprite = skillStatus.Get();
    if (points < 1) {
        CancelInvoke(UPDATE_SKILL);
        if (sprite && sprite->Object())
            sprite->Object()->SetActive(false);
        return;
    }
    // Started only when it is not running, so a refresh while points remain does not disturb the
    // fade.
    if (!IsInvoking(UPDATE_SKILL))
        InvokeRepeating(UPDATE_SKILL, 0, SKILL_PERIOD);
    if (sprite && sprite->Object())
        sprite->Object()->SetActive(true);
}

void ZRAvatar::UpdateSkillStatus()
{
    auto sprite = skillStatus.Get();
    if (!sprite)
        return;
    // Moves one step in the current direction. At either end the alpha is held to the limit and
    // the direction turns, so the mark swings between SKILL_MIN_ALPHA and 1.
    float alpha = sprite->Alpha() + (skillStatusColorUp ? SKILL_STEP : -SKILL_STEP);
    if (skillStatusColorUp && alpha >= 1) {
        alpha = 1;
        skillStatusColorUp = false;
    } else if (!skillStatusColorUp && alpha <= SKILL_MIN_ALPHA) {
        alpha = SKILL_MIN_ALPHA;
        skillStatusColorUp = true;
    }
    sprite->SetAlpha(alpha);
}

void ZRAvatar::SetBuffEffect()
{
    auto buffs = BuffProxy::Instance();
    const bool on = buffs && buffs->haveActiveItemBuffs();
    // One icon is the opposite of the other; without a buff proxy the off icon shows.
    ViewEvents::SetActive(buffOn, on);
    ViewEvents::SetActive(buffOff, !on);
}

void ZRAvatar::SetAshStatus()
{
    auto player = PlayerProxy::Instance();
    const bool advanced = player && player->IsExistFirstAttr(FIRST_ATTR::ADVANCED_ASH_ITEM);
    // Either item shows the icon, and the advanced one wins when the player has both.
    const bool shown = advanced || (player && player->IsExistFirstAttr(FIRST_ATTR::ASH_ITEM));
    auto picture = ashItem.Get();
    if (!picture)
        return;
    if (picture->Object())
        picture->Object()->SetActive(shown);
    if (!shown) {
        picture->SetMainTexture(nullptr);
        // Forgotten together with the picture, so that the same item is loaded again when it comes
        // back.
        preItemID = 0;
        return;
    }
    const int32_t id = advanced ? ItemProxy::ID_ADVANCED_ASH_ITEM : ItemProxy::ID_ASH_ITEM;
    if (id == preItemID)
        return;
    // Recorded before the load, so calls made while the picture is still on its way do not ask for
    // it again.
    preItemID = id;
    auto items = ItemProxy::Instance();
    if (!items)
        return;
    engine::Weak<engine::UITexture> target = picture;
    items->loadItemIconTexture2D(items->getGdsItemVO(id).icon, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto p = target.Get())
            p->SetMainTexture(std::move(texture));
    }, picture.get());
}

void ZRAvatar::OnClickAvatar()
{
    auto player = PlayerProxy::Instance();
    // Without a player the dialog still opens, with an empty argument.
    ZRFrameManager::Open(WindowID::PLAYER_INFO_VIEW_DIALOG, ContentID::PLAYER_INFO_VIEW, player ? std::any(player->getApiPlayerInfoVO()) : std::any(), WindowStyle::POP_BIG_WINDOW);
}

void ZRAvatar::OnClickVIP() { ZRFrameManager::Open(WindowID::VIPVIEW_DIALOG, ContentID::VIPVIEW_CONTENT, {}, WindowStyle::POP_BIG_WINDOW); }

void ZRAvatar::OnClickBuffs() { ZRFrameManager::Open(WindowID::PLAYER_BUFF_DIALOG, ContentID::PLAYER_BUFF, {}, WindowStyle::POP_WINDOW); }

void ZRAvatar::PlayCollectXPEffects()
{
    for (const auto& effect : collectXPEffects)
        if (auto tween = effect.Get()) {
            // Put back to the start first, so an effect that has already run to its end plays
            // again.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}

void ZRAvatar::PlayVipAnimation() { ViewEvents::SetActive(bomb_animation, true); }

const engine::MethodTable& ZRAvatar::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ZRAvatar>(Component::Methods(),
        { { UPDATE_EXP, &ZRAvatar::updateEXP }, { UPDATE_SKILL, &ZRAvatar::UpdateSkillStatus }, { "OnClickAvatar", &ZRAvatar::OnClickAvatar },
            { "OnClickVIP", &ZRAvatar::OnClickVIP }, { "OnClickBuffs", &ZRAvatar::OnClickBuffs } });
    return t;
}

void ZRAvatar::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(avatarIco);
    map.Remap(lblLevel);
    map.Remap(sliderExp);
    map.Remap(sliderStamina);
    map.Remap(lblVIP);
    map.Remap(lblVIPNumber);
    map.Remap(objVIPFlag);
    map.Remap(bomb_animation);
    map.Remap(skillStatus);
    for (auto& effect : collectXPEffects)
        map.Remap(effect);
    map.Remap(buffOn);
    map.Remap(buffOff);
    map.Remap(player_exp);
    map.Remap(ashItem);
}
