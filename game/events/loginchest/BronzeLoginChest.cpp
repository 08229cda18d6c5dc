/*
 * Draws the three chest widgets of the login dialog and reports a click on one to the view above
 * it. Bronze counts down to its next opening, while silver and gold show a key count and stay
 * openable. SetBronzeData is the common first step: it stores the chest, sets its name and starts
 * the "UpdateUI" timer, and silver and gold then put their own texts over it. The chest animation
 * is one looping sequence held in chain, started and stopped as the state changes.
 */
#include "game/events/loginchest/BronzeLoginChest.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "ui/widgets/ViewEvents.h"

namespace {
constexpr int32_t SILVER_KEY = 40907;
constexpr int32_t GOLD_KEY = 40908;

// A missing proxy or an item the player does not have both count as zero.
int32_t HeldCount(int32_t id)
{
    auto items = ItemProxy::Instance();
    const auto held = items ? items->getPlayerItemVO(id) : nullptr;
    return held ? held->count : 0;
}
}

const engine::MethodTable& BronzeLoginChest::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<BronzeLoginChest>(
        Component::Methods(), { { "UpdateUI", &BronzeLoginChest::UpdateUI }, { "OnOpenChest", &BronzeLoginChest::OnOpenChest } });
    return t;
}

void BronzeLoginChest::Awake()
{
    ViewEvents::SetText(lblBtnOpen, ZR::Translate("common.open"));
    ViewEvents::SetActive(openGroup, true);
    // Nothing to open until a chest is given.
    Utils::disabledButton(btnOpen.Get().get());
}

void BronzeLoginChest::OnDestroy() { StopChestEffect(); }

void BronzeLoginChest::SetBronzeData(const ZRClient::LoginChestPtr& vo)
{
    chest = vo;
    // An empty chest stops timer and animation and locks the button, so nothing runs on for a
    // chest that was taken away.
    if (!chest) {
        CancelInvoke("UpdateUI");
        StopChestEffect();
        Utils::disabledButton(btnOpen.Get().get());
        return;
    }
    ViewEvents::SetText(lblName, ZR::Translate("common." + chest->ChestName() + ".chest"));
    // The direct call shows the right state at once. The timer starts after it, because UpdateUI
    // may cancel the timer itself; a chest that needs no countdown ends it again on the next tick.
    UpdateUI();
    CancelInvoke("UpdateUI");
    InvokeRepeating("UpdateUI", 0, 1);
}

void BronzeLoginChest::SetData(const ZRClient::LoginChestPtr& vo) { SetBronzeData(vo); }

void BronzeLoginChest::UpdateUI()
{
    if (!chest) {
        CancelInvoke("UpdateUI");
        return;
    }
    ViewEvents::SetText(lblStatus, ZR::Translate("dialogs.loginchest.bronzedesc",
                                       { { "count", std::to_string(chest->OpenCount()) }, { "max", std::to_string(chest->OpenMaxCount()) } }));
    // The limit is tested before IsCanOpen, so a used up chest shows the maximum text whatever its
    // timer says.
    if (chest->IsReachMaxOpenCount()) {
        CancelInvoke("UpdateUI");
        Utils::disabledButton(btnOpen.Get().get());
        ViewEvents::SetText(lblBtnOpen, ZR::Translate("common.max"));
        StopChestEffect();
    } else if (chest->IsCanOpen()) {
        ViewEvents::SetText(lblBtnOpen, ZR::Translate("common.open"));
        CancelInvoke("UpdateUI");
        Utils::enabledButton(btnOpen.Get().get());
        PlayChestEffect();
    } else {
        // The only state that keeps the timer: each second redraws the time left until IsCanOpen
        // turns true, and that tick enables the button and ends the countdown.
        Utils::disabledButton(btnOpen.Get().get());
        ViewEvents::SetText(lblBtnOpen, Formatter::FormatTime(chest->LeftTime(), true));
        StopChestEffect();
    }
}

void BronzeLoginChest::OnOpenChest()
{
    // The message climbs the scene tree to ActivityLoginView, which lists "OpenChest" in its
    // method table.
    if (chest && Object())
        Object()->SendMessageUpwards("OpenChest", chest);
}

void BronzeLoginChest::PlayChestEffect()
{
    auto picture = texChest.Get();
    // A chain that exists is already playing. Without this test a repeated UpdateUI would start a
    // second sequence on the same picture.
    if (!picture || !picture->Object() || chain)
        return;
    auto target = picture->ObjectPtr();
    chain = engine::Tweens::NewSequence();
    // One round grows the picture, tilts it, turns it back, shrinks it to normal size and rests.
    // The steps run one after another and end where they began, so the loop has no jump.
    chain->Append(engine::Tweens::Scale(target, { EFFECT_SCALE, EFFECT_SCALE, EFFECT_SCALE }, EFFECT_SCALE_SECONDS))
        .Append(engine::Tweens::LocalRotate(target, { 0, 0, EFFECT_ANGLE }, EFFECT_TURN_SECONDS))
        .Append(engine::Tweens::LocalRotate(target, { 0, 0, 0 }, EFFECT_TURN_SECONDS))
        .Append(engine::Tweens::Scale(target, { 1, 1, 1 }, EFFECT_SCALE_SECONDS))
        .AppendInterval(EFFECT_REST_SECONDS);
    // Ties the sequence to the picture's object, the same one StopChestEffect hands to Kill.
    chain->SetTarget(target.get());
    chain->SetLoops(-1);
    chain->Play();
}

void BronzeLoginChest::StopChestEffect()
{
    auto picture = texChest.Get();
    if (picture && picture->Object()) {
        // The tweens are killed before scale and rotation are reset, since a running one would
        // overwrite them. The reset is needed because a sequence can be stopped halfway through a
        // step.
        engine::Tweens::Kill(picture->Object());
        picture->Object()->SetLocalScale({ 1, 1, 1 });
        picture->Object()->SetLocalEulerAngles({ 0, 0, 0 });
    }
    if (chain)
        chain->Kill();
    // An empty chain is what allows PlayChestEffect to start again.
    chain.reset();
}

void SilverLoginChest::SetData(const ZRClient::LoginChestPtr& vo)
{
    SetBronzeData(vo);
    if (!chest)
        return;
    UpdateItemCount();
    ViewEvents::SetText(lblStatus, ZR::Translate("dialogs.loginchest.silverdesc"));
    // Has to follow UpdateItemCount, because the positions depend on the width of the count text.
    AdjustImg();
}

void SilverLoginChest::UpdateUI()
{
    // SetBronzeData starts the timer for every chest, but this one has no countdown, so the first
    // call ends it.
    CancelInvoke("UpdateUI");
    if (!chest)
        return;
    // The button stays enabled even without a free opening; only its text and the animation tell
    // the two cases apart.
    Utils::enabledButton(btnOpen.Get().get());
    if (chest->IsFreeOpen()) {
        ViewEvents::SetText(lblBtnOpen, ZR::Translate("common.freeopen"));
        PlayChestEffect();
    } else {
        ViewEvents::SetText(lblBtnOpen, ZR::Translate("common.open"));
        StopChestEffect();
    }
}

int32_t SilverLoginChest::ItemCount() const { return HeldCount(SILVER_KEY); }

void SilverLoginChest::UpdateItemCount() { ViewEvents::SetText(lblCount, "X " + std::to_string(ItemCount())); }

void SilverLoginChest::AdjustImg()
{
    auto label = lblCount.Get();
    auto key = imgKey.Get();
    if (!label || !key || !label->Object() || !key->Object())
        return;
    const auto at = label->Object()->LocalPosition();
    // With a label 40 wide and a key 30 wide, the label moves to KEY_LABEL_X - 20 and the key a
    // further (40 + 30) / 2 = 35 to the left. If both are centred on their positions, they then
    // sit edge to edge.
    const float x = KEY_LABEL_X - static_cast<float>(label->Width()) / 2;
    label->Object()->SetLocalPosition({ x, at.y, at.z });
    const auto keyAt = key->Object()->LocalPosition();
    key->Object()->SetLocalPosition({ x - static_cast<float>(label->Width() + key->Width()) / 2, keyAt.y, keyAt.z });
}

void GoldLoginChest::SetData(const ZRClient::LoginChestPtr& vo)
{
    // Silver's setup writes its own status text, so the gold text must be set after it.
    SilverLoginChest::SetData(vo);
    if (chest)
        ViewEvents::SetText(lblStatus, ZR::Translate("dialogs.loginchest.golddesc"));
}

int32_t GoldLoginChest::ItemCount() const { return HeldCount(GOLD_KEY); }
