/*
 * Loads a banner picture asynchronously and keeps the title and countdown hidden until the load
 * callback runs. Filling the row shows a busy indicator keyed by the asset name; the callback
 * hides it, starts a one-second timer and shows the labels. A tap travels up the scene as a named
 * message that ActivityNavigation receives.
 */
#include "game/events/activity/ActivityImageItem.h"
#include "content/bundles/Bundles.h"
#include "content/resources/ResourceManager.h"
#include "engine/ReferenceMap.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/events/activity/ActivityRows.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/widgets/ViewEvents.h"

void ActivityImageItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing.
    const auto* activity = std::any_cast<ZRClient::ActivityPtr>(&value);
    SetData(activity ? *activity : nullptr);
}

void ActivityImageItem::SetData(const ZRClient::ActivityPtr& activity)
{
    vo = activity;
    if (!vo)
        return;
    const std::string name = vo->asset_name;
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->Mask = true;
    busy->Depth = INDICATOR_DEPTH;
    NetIndicatorManager::Instance().ShowIndicator(name, busy);
    ViewEvents::SetActive(lblTime, false);
    ViewEvents::SetActive(lblTitle, false);
    auto self = std::static_pointer_cast<ActivityImageItem>(shared_from_this());
    // A row reused for another event gives back the earlier picture; the same name is kept. This
    // must run before m_asset is overwritten.
    if (!m_asset.empty() && m_asset != name)
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(m_asset, typeid(engine::Texture2D), self, true);
    m_asset = name;
    // The load may finish after the row is gone, so the callback holds it weakly.
    const engine::Weak<ActivityImageItem> row(self);
    ResourceManager::Instance().getBundleAssets(self, name, typeid(engine::Texture2D), [row, name](const ZR::AssetBundles::AssetObject& asset) {
        auto me = row.Get();
        if (!me)
            return;
        if (auto texture = asset.As<engine::Texture2D>())
            if (auto picture = me->image.Get())
                picture->SetMainTexture(std::move(texture));
        NetIndicatorManager::Instance().HideIndicator(name);
        me->UpdateTime();
        // A refilled row would otherwise run a second timer beside the first.
        me->CancelInvoke("UpdateTime");
        ViewEvents::SetActive(me->lblTime, true);
        ViewEvents::SetActive(me->lblTitle, true);
        if (me->vo)
            ViewEvents::SetText(me->lblTitle, me->vo->activity_name());
        me->InvokeRepeating("UpdateTime", 0, 1);
    }, "", false);
}

void ActivityImageItem::UpdateTime()
{
    if (auto label = lblTime.Get(); label && vo)
        ActivityRows::Countdown(*label, *vo, RUNNING_COLOUR);
}

void ActivityImageItem::OnClickItem()
{
    if (!vo)
        return;
    // The flag is written before the message goes out, because JumpViewFromImage reloads the menu
    // rows, which check tips_state again.
    if (vo->tips_state() == 0)
        engine::PlayerPrefs::SetInt(std::to_string(vo->id), 1);
    if (auto* o = Object())
        o->SendMessageUpwards("JumpViewFromImage", vo);
}

void ActivityImageItem::OnDestroy()
{
    // m_asset is empty if the row was given no event with a picture.
    if (!m_asset.empty())
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(m_asset, typeid(engine::Texture2D), std::static_pointer_cast<ActivityImageItem>(shared_from_this()), true);
    ViewListItem::OnDestroy();
}

const engine::MethodTable& ActivityImageItem::Methods() const
{
    // The strings must match the names passed to InvokeRepeating and CancelInvoke.
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityImageItem>(ViewListItem::Methods(),
        { { "UpdateTime", &ActivityImageItem::UpdateTime }, { "OnClickItem", &ActivityImageItem::OnClickItem } });
    return t;
}

void ActivityImageItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(image);
    map.Remap(lblTime);
    map.Remap(lblTitle);
    map.Remap(indicator);
}
