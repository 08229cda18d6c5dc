/*
 * Fills a reward row and answers a tap on it. SetData stores the reward, advances the fill counter
 * and hands over to one of three fillers, for an item, a piece of equipment or a configured
 * sprite; then it sets the count and the first-kill mark. Icons arrive through a callback tied to
 * that counter. ShowTooltip later reads the stored reward to choose between the detail dialog and
 * the tooltip, so what it explains is what the row was last given.
 */
#include "ui/widgets/RewardListItem.h"
#include "content/I18n.h"
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/services/IEquipDisplay.h"
#include "core/services/IItemDisplay.h"
#include "core/services/IZRFrameShow.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/widgets/EquipmentDetailData.h"
#include "ui/widgets/UIItemTip.h"
#include <string>

namespace {

void SetActive(engine::SceneObject* o, bool active)
{
    if (o)
        o->SetActive(active);
}

template <typename W>
engine::SceneObject* ObjectOf(const engine::Weak<W>& widget)
{
    // The pointer returned does not own the object; callers use it at once and do not keep it.
    auto w = widget.Get();
    return w ? w->Object() : nullptr;
}

void HideGemLevel(engine::SceneObject* gemLevel) { SetActive(gemLevel, false); }

}

const engine::MethodTable& RewardListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<RewardListItem>(ViewListItem::Methods(), {
        { "ShowTooltip1", &RewardListItem::ShowTooltip1 },
        { "ShowTooltip", &RewardListItem::ShowTooltip },
    });
    return t;
}

void RewardListItem::Awake() { SetActive(ObjectOf(lblDesc), false); }

void RewardListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The cast matches the exact stored type. A RewardVO held by value is copied into a new shared
    // one, so the row does not depend on the caller's value.
    if (const auto* reward = std::any_cast<RewardPtr>(&value))
        SetData(*reward);
    else if (const auto* copy = std::any_cast<ZRClient::RewardVO>(&value))
        SetData(std::make_shared<ZRClient::RewardVO>(*copy));
    else {
        vo = nullptr;
        // With no reward the widgets are left as they were, but the count still moves on, so an
        // icon requested earlier is dropped when it arrives.
        ++m_fill;
    }
}

void RewardListItem::SetData(const RewardPtr& reward)
{
    vo = reward;
    // Must come before the fillers below, since IconSetter captures the number of the current
    // fill.
    ++m_fill;
    auto* row = Object();
    if (!vo || !row)
        return;
    auto gemLevel = row->Find(GEM_LEVEL_CHILD);
    // An item wins over equipment if both are set. ShowTooltip tests them in the same order, which
    // keeps the tap in step with the picture.
    if (vo->item.has_value())
        ShowItem(gemLevel.get());
    else if (vo->equip.has_value())
        ShowEquip(gemLevel.get());
    else
        ShowConfigured(gemLevel.get());

    if (auto number = lblNumber.Get()) {
        number->SetText(std::to_string(vo->itemCount));
        // Only -1 hides the label; a count of 0 is shown as "0".
        number->Object()->SetActive(vo->itemCount != -1);
    }
    auto mark = firstreward.Get();
    auto markLabel = lblFirstblood.Get();
    if (mark && markLabel) {
        mark->SetActive(vo->isFirst);
        markLabel->SetText(ZR::I18N::I18n::T("common.firstblood"));
    }
}

void RewardListItem::ShowItem(engine::SceneObject* gemLevel)
{
    const auto items = IItemDisplay::Instance();
    const auto facts = items ? items->itemFacts(vo->item) : std::nullopt;
    auto icon = ico_item.Get();
    // Cleared before the load, so a recycled row does not show the former picture while the new
    // one is on its way, or if no facts are found.
    if (icon)
        icon->SetMainTexture(nullptr);
    if (items && facts)
        items->loadItemIconTexture2D(facts->icoPath, IconSetter(), this);
    FlipForRtl(ObjectOf(ico_item));

    if (auto quality = qualityTexture.Get()) {
        quality->SetMainTexture(items ? items->loadIcoBGTexture(vo->item) : nullptr);
        quality->SetColor(Utils::getQualityColor(facts ? facts->quality : 0));
    }

    const auto equip = IEquipDisplay::Instance();
    if (gemLevel && facts && equip && equip->isGem(facts->id)) {
        gemLevel->SetActive(true);
        // A gem of level 3 reads "+3".
        if (auto label = gemLevel->GetComponentInChildren<engine::UILabel>(true))
            label->SetText("+" + std::to_string(equip->getGemLevel(facts->id)));
    } else {
        HideGemLevel(gemLevel);
    }
    SetActive(ObjectOf(configReward), false);
}

void RewardListItem::ShowEquip(engine::SceneObject* gemLevel)
{
    const auto equip = IEquipDisplay::Instance();
    if (auto icon = ico_item.Get())
        icon->SetMainTexture(nullptr);
    if (equip)
        equip->loadEquipIconTexture2D(vo->equip, IconSetter(), this);
    FlipForRtl(ObjectOf(ico_item));
    if (auto quality = qualityTexture.Get()) {
        quality->SetMainTexture(equip ? equip->loadIcoBGTexture() : nullptr);
        quality->SetColor(Utils::getQualityColor(equip ? equip->equipQuality(vo->equip) : 0));
    }
    HideGemLevel(gemLevel);
    SetActive(ObjectOf(configReward), false);
}

void RewardListItem::ShowConfigured(engine::SceneObject* gemLevel)
{
    if (auto icon = ico_item.Get())
        icon->SetMainTexture(nullptr);
    if (auto quality = qualityTexture.Get())
        quality->SetMainTexture(nullptr);
    HideGemLevel(gemLevel);
    // This sprite stands in for the icon, whose texture was cleared above; the other two fillers
    // switch it off again.
    if (auto sprite = configReward.Get()) {
        sprite->Object()->SetActive(true);
        sprite->SetSpriteName(vo->item_ico);
        FlipForRtl(sprite->Object());
    }
}

void RewardListItem::FlipForRtl(engine::SceneObject* picture)
{
    // In other languages scale and position are left untouched. The values set below are absolute,
    // so filling a row again does not mirror it back.
    if (!LanguageManager::isGameLangRTL())
        return;
    if (picture)
        picture->SetLocalScale({ -1, 1, 1 });
    if (auto* number = ObjectOf(lblNumber)) {
        auto p = number->LocalPosition();
        number->SetLocalPosition({ RTL_NUMBER_X, p.y, p.z });
    }
}

std::function<void(std::shared_ptr<engine::Texture>)> RewardListItem::IconSetter()
{
    std::weak_ptr<RewardListItem> self = std::static_pointer_cast<RewardListItem>(shared_from_this());
    // Example: a load started in fill 4 finishes after the row was refilled as 5; the numbers
    // differ and the texture is discarded. The weak reference also lets the row die while a load
    // is running.
    const uint64_t fill = m_fill;
    return [self, fill](std::shared_ptr<engine::Texture> texture) {
        auto row = self.lock();
        if (!row || row->IsDestroyed() || row->m_fill != fill)
            return;
        if (auto icon = row->ico_item.Get())
            icon->SetMainTexture(std::move(texture));
    };
}

void RewardListItem::ShowTooltip(bool isChangeWidth)
{
    if (!vo)
        return;
    // Without an item, only equipment has something to open; a configured reward ignores the tap.
    if (!vo->item.has_value()) {
        if (vo->equip.has_value())
            OpenEquipDetail(EquipmentDetailData::TYPE_REWARD_EQUIP, vo->equip, {});
        return;
    }
    const auto items = IItemDisplay::Instance();
    const auto facts = items ? items->itemFacts(vo->item) : std::nullopt;
    const auto equip = IEquipDisplay::Instance();
    if (facts && equip && equip->isGem(facts->id)) {
        OpenEquipDetail(EquipmentDetailData::TYPE_REWARD_GEM, {}, vo->item);
        return;
    }

    auto icon = ico_item.Get();
    auto* row = Object();
    if (!icon || !row)
        return;
    // The top centre of the icon, from wherever its pivot puts its origin.
    auto point = icon->Object()->Position();
    const float s = Utils::getChromeUIRootScale();
    const auto k = row->LocalScale();
    const auto pivot = icon->PivotOffset();
    // Horizontally, only pivots 0 and 1 need moving, by half the width; anything between counts as
    // centred. Vertically, a pivot of 0 adds the full height, one between 0 and 1 adds half, and 1
    // is already the top. With height 80 and a combined scale of 0.5, pivot 0 adds 40 and pivot
    // 0.5 adds 20.
    if (pivot.x == 0)
        point.x += static_cast<float>(icon->Width() / 2) * s * k.x;
    else if (pivot.x == 1)
        point.x -= static_cast<float>(icon->Width() / 2) * s * k.x;
    if (pivot.y == 0)
        point.y += static_cast<float>(icon->Height()) * s * k.y;
    else if (pivot.y < 1)
        point.y += static_cast<float>(icon->Height() / 2) * s * k.y;

    engine::Camera* camera = engine::UICamera::CurrentCamera();
    // Declared outside the branch so that it owns the found camera until the function ends; the
    // raw pointer used below does not.
    std::shared_ptr<engine::Camera> layerCamera;
    if (!camera) {
        // Called from code rather than a tap: the camera that draws the icon.
        layerCamera = engine::Camera::FindForLayer(icon->Object()->Layer());
        camera = layerCamera.get();
    }
    if (!camera)
        return;
    const auto screen = camera->WorldToScreenPoint(point);
    UIItemTip::Show(vo->itemName, vo->itemDesc, 0, screen.x, screen.y, screen.z, isChangeWidth, nullptr);
}

void RewardListItem::OpenEquipDetail(int32_t type, std::any equip, std::any item)
{
    const auto frames = IZRFrameShow::Instance();
    if (!frames)
        return;
    // One of the two records is passed empty by each caller; the type tells the dialog which look
    // to take.
    auto data = std::make_shared<EquipmentDetailData>();
    data->equipVO = std::move(equip);
    data->itemVO = std::move(item);
    data->type = type;
    frames->Show(std::string(WindowID::EQUIP_DETAIL_DIALOG), std::string(ContentID::EQUIP_DETAIL_CONTENT), data,
        std::string(WindowStyle::TRANSFORM_WINDOW));
}

void RewardListItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first. A widget reference added to this class needs
    // its own line here too.
    ViewListItem::RemapReferences(map);
    map.Remap(firstreward);
    map.Remap(lblFirstblood);
    map.Remap(ico_item);
    map.Remap(lblNumber);
    map.Remap(lblDesc);
    map.Remap(qualityTexture);
    map.Remap(configReward);
}
