#include "game/player/PlayerAvatarView.h"
#include "content/I18n.h"
#include "content/bundles/Bundles.h"
#include "core/utils/InvariantNumber.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/items/ItemProxy.h"
#include "game/player/AvatarRenderOrder.h"
#include "game/player/PlayerProxy.h"
#include <fmt/format.h>

namespace {

void Active(const engine::Weak<engine::SceneObject>& object, bool active)
{
    if (auto o = object.Get())
        o->SetActive(active);
}

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void BarActive(const engine::Weak<engine::UIProgressBar>& bar, bool active)
{
    if (auto b = bar.Get())
        if (auto* o = b->Object())
            o->SetActive(active);
}

std::string Of(int64_t current, int64_t total) { return ZR::FormatN0(current) + "/" + ZR::FormatN0(total); }

// A translation with "{0}" and "{1}" in it; a text that is no format shows as it is.
std::string FormatTwo(const std::string& text, const std::string& first, const std::string& second)
{
    try {
        return fmt::format(fmt::runtime(text), first, second);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}

void PlayerAvatarView::Awake()
{
    Text(lblMessage, ZR::I18N::I18n::T("common.message"));
    Text(lblAlliance, ZR::I18N::I18n::T("common.alliance"));
    Text(lblSkills, ZR::I18N::I18n::T("common.skills"));
    Text(lblSendGift, ZR::I18N::I18n::T("common.grantgift.tab"));
}

void PlayerAvatarView::SetOwn(bool own)
{
    isOwn = own;
    for (const auto* ownOnly : { &btnSkills, &btnChangeAvatar, &btnAddStamina, &btnAddAction })
        Active(*ownOnly, own);
    BarActive(staminaBar, own);
    BarActive(actionBar, own);
    BarActive(expBar, own);
    Active(btnAlliance, !own);
    Active(btnMessage, !own);
    UpdateSendGift();
}

void PlayerAvatarView::UpdateSendGift()
{
    const auto items = ItemProxy::Instance();
    Active(btnSendGift, !isOwn && items && items->isPlayerItem(GIFT_ITEM));
}

void PlayerAvatarView::SetData(const std::shared_ptr<ZRServer::ApiPlayerInfoVO>& info)
{
    playerInfo = info;
    if (!info)
        return;
    if (auto bar = expBar.Get())
        bar->SetValue(info->totalEXP > 0 ? static_cast<float>(static_cast<double>(info->currentEXP) / static_cast<double>(info->totalEXP)) : 0.f);
    Text(expLabel, FormatTwo(ZR::I18N::I18n::T("common.exp.value"), ZR::FormatN0(info->currentEXP), ZR::FormatN0(info->totalEXP)));
    if (isOwn)
        UpdateProperty();
    Text(levelLabel, ZR::I18N::I18n::T("common.lv") + std::to_string(info->level));
    if (info->avatar != preAvatar)
        LoadAvatar(info->avatar);
    const auto player = PlayerProxy::Instance();
    Active(Avatar_more_points, isOwn && player && (player->skillPointNormal() > 0 || player->skillPointMonster() > 0));
}

void PlayerAvatarView::UpdateProperty()
{
    const auto player = PlayerProxy::Instance();
    if (!player || !isOwn)
        return;
    const int32_t stamina = player->CurrentStamina();
    const int32_t staminaMax = player->TotalStamina();
    Text(staminaLabel, Of(stamina, staminaMax));
    if (auto bar = staminaBar.Get())
        bar->SetValue(staminaMax > 0 ? static_cast<float>(stamina) / static_cast<float>(staminaMax) : 0.f);
    Active(btnAddStamina, stamina < staminaMax);
    const int32_t action = player->CurrentAction();
    const int32_t actionMax = player->TotalAction();
    Text(actionLabel, Of(action, actionMax));
    if (auto bar = actionBar.Get())
        bar->SetValue(actionMax > 0 ? static_cast<float>(action) / static_cast<float>(actionMax) : 0.f);
}

void PlayerAvatarView::OnPlayerStatusChange()
{
    const auto player = PlayerProxy::Instance();
    if (!player || !playerInfo)
        return;
    playerInfo->avatar = player->Avatar();
    playerInfo->name = player->Name();
    playerInfo->level = player->Level();
    if (playerInfo->avatar != preAvatar)
        LoadAvatar(playerInfo->avatar);
}

void PlayerAvatarView::Show(bool visible)
{
    if (auto* o = Object())
        o->SetActive(visible);
}

bool PlayerAvatarView::IsShown() const
{
    const auto* o = Object();
    return o && o->ActiveInHierarchy();
}

void PlayerAvatarView::ReleaseAvatar()
{
    if (preAvatar != 0)
        if (auto place = Avatar_avatar.Get(); place && place->Object())
            ZR::AssetBundles::Bundles::Instance().UnloadAsset(std::string(PlayerProxy::ANIMATED_AVATAR_KEY_PREFIX) + std::to_string(preAvatar),
                typeid(engine::Template), ZR::AssetBundles::AssetOwner(place->Object()->ParentPtr()));
    if (auto old = avatar.Get())
        engine::SceneObject::DestroyImmediate(old);
    avatar = {};
}

void PlayerAvatarView::LoadAvatar(int32_t number)
{
    ReleaseAvatar();
    preAvatar = number;
    avatarRenderQueue = 0;
    engine::Weak<PlayerAvatarView> me(std::static_pointer_cast<PlayerAvatarView>(shared_from_this()));
    PlayerProxy::LoadHeroAvatarAnimated(number, indictor.Get(), Avatar_avatar.Get(), AVATAR_AT, AVATAR_SCALE,
        [me, number](const std::shared_ptr<engine::SceneObject>& animation) {
            auto view = me.Get();
            if (!view || view->preAvatar != number) {
                engine::SceneObject::DestroyImmediate(animation);
                return;
            }
            view->avatar = animation;
            view->avatarRenderQueue = 0;
        },
        std::string(INDICATOR), std::string(LAYER));
}

void PlayerAvatarView::LateUpdate()
{
    if (!IsShown())
        return;
    auto animation = avatar.Get();
    OrderAvatarRenderQueue(animation.get(), avatarWidget.Get().get(), avatarRenderQueue);
}

void PlayerAvatarView::OnDestroy() { ReleaseAvatar(); }
