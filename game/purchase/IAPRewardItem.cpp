/*
 * Draws one reward tile and opens the fitting detail when it is tapped. setItem parses the reward,
 * picks a loaded texture or a named sprite for the icon, writes the texts and then keeps either
 * itemVO or equipVO with rewardType; OnClickRewardItem relies on those three to choose between a
 * tip and the equipment dialog. Tiles can be refilled, so a fill sets or hides what an earlier
 * reward may have left, and m_fill ties a late texture to the fill that asked for it.
 */
#include "game/purchase/IAPRewardItem.h"
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/reward/RewardParseData.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/EquipmentDetailData.h"
#include "ui/widgets/UIItemTip.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <string>

namespace {

template <typename W>
void Show(const engine::Weak<W>& widget, bool on)
{
    if (auto w = widget.Get(); w && w->Object())
        w->Object()->SetActive(on);
}

template <typename W>
bool Shown(const engine::Weak<W>& widget)
{
    auto w = widget.Get();
    return w && w->Object() && w->Object()->ActiveSelf();
}

constexpr int32_t GOLD_ID = 6;

}

const engine::MethodTable& IAPRewardItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<IAPRewardItem>(ViewListItem::Methods(),
        { { "OnClickRewardItem", &IAPRewardItem::OnClickRewardItem }, { "UpdateOptionEffect", &IAPRewardItem::UpdateOptionEffect } });
    return t;
}

void IAPRewardItem::ShowEmpty()
{
    rewardType = 0;
    equipVO.reset();
    itemVO = nullptr;
    Show(sprite, false);
    Show(texture, false);
    ViewEvents::SetText(name, "");
    ViewEvents::SetText(count, "");
    Show(quality, false);
    Show(gemLevel, false);
}

void IAPRewardItem::setItem(std::span<const int32_t> reward, int index, bool isOption)
{
    // A picture requested by fill 4 that arrives after the tile moved on to fill 5 no longer
    // matches and is dropped.
    ++m_fill;
    if (auto b = bg.Get())
        b->SetSpriteName(std::string(index % 2 != 0 ? ODD_BG : EVEN_BG));
    Show(optionEffect, isOption);
    const RewardParseData d = reward.size() >= 3 ? Utils::getRewardParseData(reward) : RewardParseData {};
    if (reward.size() < 3 || !d.name) {
        ShowEmpty();
        // Set after ShowEmpty, which resets it to 0. A tap still opens nothing, as itemVO and
        // equipVO are empty.
        rewardType = d.type;
        return;
    }
    const int32_t kind = d.type;
    const int32_t id = reward[1];
    // A count worked out by the parser takes precedence over the raw amount in the reward.
    const int32_t amount = d.count.value_or(reward[2]);

    if (d.isTexture.value_or(false)) {
        Show(sprite, false);
        Show(texture, true);
        if (auto t = texture.Get()) {
            // The load may finish later, so the picture of the earlier reward is removed first.
            t->SetMainTexture(nullptr);
            // Mirrored in x for right-to-left languages; the plain scale is written too, so that a
            // reused tile does not stay mirrored after a language change.
            t->Object()->SetLocalScale(LanguageManager::isGameLangRTL() ? engine::Vector3 { -1, 1, 1 } : engine::Vector3 { 1, 1, 1 });
        }
        // Held weakly, so a pending load neither keeps the tile alive nor writes to one that is
        // gone.
        std::weak_ptr<IAPRewardItem> self = std::static_pointer_cast<IAPRewardItem>(shared_from_this());
        const uint64_t fill = m_fill;
        Utils::LoadRewardTexture(
            kind, d.icon,
            [self, fill](std::shared_ptr<engine::Texture> loaded) {
                auto tile = self.lock();
                if (!tile || tile->IsDestroyed() || tile->m_fill != fill)
                    return;
                if (auto t = tile->texture.Get())
                    t->SetMainTexture(std::move(loaded));
            },
            nullptr);
    } else {
        Show(texture, false);
        Show(sprite, true);
        if (auto s = sprite.Get()) {
            // An icon that is not a string gives an empty sprite name, which replaces the one from
            // the earlier reward.
            const auto* icon = std::any_cast<std::string>(&d.icon);
            s->SetSpriteName(icon ? *icon : std::string());
        }
    }
    rewardType = kind;

    // Gold shows no name: an amount such as 12000 goes on that line, and the caption takes the
    // place of the count.
    if (kind == RewardType::RESOURCE && id == GOLD_ID) {
        ViewEvents::SetText(name, ExtraMethods::FormatWithComma(amount));
        ViewEvents::SetText(count, "[9D1E0C]" + ZR::Translate("common.extragold"));
    } else {
        ViewEvents::SetText(name, *d.name);
        ViewEvents::SetText(count, "[242217]" + ExtraMethods::FormatWithComma(amount));
    }

    const auto equip = EquipProxy::Instance();
    const auto* item = std::any_cast<ItemPtr>(&d.item);
    if (kind == RewardType::ITEM && item && *item) {
        itemVO = *item;
        equipVO.reset();
        // Among items only materials and gems get a coloured frame; the others pass no texture and
        // SetQuality hides it.
        const bool frame = itemVO->IsMaterial() || itemVO->IsGem();
        SetQuality(frame ? ItemProxy::loadIcoBGTexture(*itemVO) : nullptr, frame, itemVO->quality());
    } else if (kind == RewardType::EQUIP && d.icon.has_value()) {
        // For equipment, d.icon holds the object that the quality lookup and the detail dialog
        // need, not just a picture.
        equipVO = d.icon;
        itemVO = nullptr;
        SetQuality(equip ? equip->loadIcoBGTexture() : nullptr, true, equip ? equip->equipQuality(equipVO) : 0);
    } else {
        equipVO.reset();
        itemVO = nullptr;
        Show(quality, false);
    }

    if (auto level = gemLevel.Get()) {
        // Decided by kind and id, so the level shows even when d.item held no record.
        const bool gem = kind == RewardType::ITEM && equip && equip->isGem(id);
        level->Object()->SetActive(gem);
        if (gem)
            level->SetText("+" + std::to_string(equip->getGemLevel(id)));
    }
}

void IAPRewardItem::SetQuality(std::shared_ptr<engine::Texture> frame, bool shown, int32_t qualityValue)
{
    auto q = quality.Get();
    if (!q)
        return;
    q->Object()->SetActive(shown);
    if (!shown)
        return;
    q->SetMainTexture(std::move(frame));
    q->SetColor(Utils::getQualityColor(qualityValue));
}

void IAPRewardItem::OnClickRewardItem()
{
    const auto equip = EquipProxy::Instance();
    if (rewardType == RewardType::ITEM) {
        if (!itemVO)
            return;
        if (equip && equip->isGem(itemVO->id())) {
            OpenEquipDetail(EquipmentDetailData::TYPE_REWARD_GEM, {}, itemVO);
            return;
        }
        auto t = texture.Get();
        if (!t || !t->Object())
            return;
        auto point = t->Object()->Position();
        // Lifts the tip's anchor by half the picture's scaled height: a height of 80 at a root
        // scale of 0.01 adds 0.4 world units.
        point.y += Utils::getChromeUIRootScale() * static_cast<float>(t->Height()) * 0.5f;
        engine::Camera* camera = engine::UICamera::CurrentCamera();
        // Keeps the camera found by layer alive while the raw pointer is used below.
        std::shared_ptr<engine::Camera> layerCamera;
        if (!camera) {
            // Called from code rather than a tap: the camera that draws the icon.
            layerCamera = engine::Camera::FindForLayer(t->Object()->Layer());
            camera = layerCamera.get();
        }
        if (!camera)
            return;
        const auto screen = camera->WorldToScreenPoint(point);
        UIItemTip::Show(itemVO->name(), itemVO->desc(), 0, screen.x, screen.y, screen.z, true, nullptr);
        return;
    }
    if (rewardType == RewardType::EQUIP && equipVO.has_value())
        OpenEquipDetail(EquipmentDetailData::TYPE_REWARD_EQUIP, equipVO, {});
}

void IAPRewardItem::OpenEquipDetail(int32_t type, std::any equip, std::any item)
{
    auto data = std::make_shared<EquipmentDetailData>();
    data->equipVO = std::move(equip);
    data->itemVO = std::move(item);
    data->type = type;
    ZRFrameManager::Open(WindowID::EQUIP_DETAIL_DIALOG, ContentID::EQUIP_DETAIL_CONTENT, data, WindowStyle::TRANSFORM_WINDOW);
}

void IAPRewardItem::UpdateOptionEffect()
{
    auto mark = optionEffect.Get();
    // The repeating call ends itself once the mark is hidden, so it has to be started again after
    // the mark is shown.
    if (!mark || !Shown(optionEffect)) {
        CancelInvoke("UpdateOptionEffect");
        return;
    }
    auto uv = mark->UVRect();
    uv.x = -effectTime;
    mark->SetUVRect(uv);
    // Each call moves the mark by 0.01 of its texture; at 1 it starts over from 0, about a hundred
    // calls a round.
    effectTime = std::clamp(effectTime + 0.01f, 0.f, 1.f);
    if (effectTime >= 1.f)
        effectTime = 0;
}

void IAPRewardItem::OnDestroy()
{
    CancelInvoke("UpdateOptionEffect");
    ViewListItem::OnDestroy();
}

void IAPRewardItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(sprite);
    map.Remap(texture);
    map.Remap(name);
    map.Remap(count);
    map.Remap(bg);
    map.Remap(quality);
    map.Remap(optionEffect);
    map.Remap(gemLevel);
}
