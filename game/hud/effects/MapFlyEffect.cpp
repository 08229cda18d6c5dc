/*
 * Shows map gains on the HUD as amount texts and sends the matching icons to their counters. Items
 * travel as a notification, while resources go to the collection effect and to PlayFlyText. Delays
 * run as coroutines on this component, which look up the HUD again when they wake. If the HUD, the
 * template or the collection effect is absent, that piece is skipped.
 */
#include "game/hud/effects/MapFlyEffect.h"
#include "core/mvc/Facade.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "game/hud/Chrome.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/hud/effects/CollectionEffect.h"
#include "game/hud/effects/FlyEffect.h"
#include "game/hud/effects/MapFlyText.h"
#include "net/records/RewardRecords.h"

namespace {

std::shared_ptr<CollectionEffect> HudCollection()
{
    const auto hud = FlyEffect::HUD();
    return hud ? hud->resourceCollectEffect.Get() : nullptr;
}

}

std::string MapFlyEffect::GetSpriteName(int64_t type)
{
    // Type 5 and unlisted types give an empty name.
    switch (type) {
    case 1: return "ico_food";
    case 2: return "ico_wood";
    case 3: return "ico_stone";
    case 4: return "ico_ore";
    case 6: return "ico_gold";
    default: return {};
    }
}

std::shared_ptr<MapFlyText> MapFlyEffect::Create(engine::Vector3 pos)
{
    const auto hud = FlyEffect::HUD();
    engine::SceneObject* root = hud ? hud->Object() : nullptr;
    if (!flyText || !root)
        return nullptr;
    auto object = engine::SceneObject::Instantiate(*flyText, root->shared_from_this());
    // The local reset clears what the template carried; the world position must come after it, or
    // the text would sit at the HUD root's origin.
    object->SetLocalPosition({});
    object->SetLocalRotation(engine::Quaternion::Identity());
    object->SetLocalScale(engine::Vector3::One());
    object->SetPosition(pos);
    object->SetActive(true);
    return object->GetComponent<MapFlyText>();
}

void MapFlyEffect::PlayExploreAnim(engine::Vector3 position, const std::shared_ptr<ZRServer::ApiReceiveRewardsVO>& reward, const std::vector<Gain>& diffs,
    const ZR::IdCounts& diffItems)
{
    if (reward && reward->inventory)
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<OpenRewardsEffectNotication>(position.x, position.y, position.z, *reward, diffItems));
    const auto collection = HudCollection();
    // The icons of all gains start in this call, but the texts are staggered: three gains show
    // theirs after 0, 0.5 and 1 s. A missing collection effect does not stop the texts.
    for (size_t k = 0; k < diffs.size(); ++k) {
        if (collection)
            collection->collectionExplore(position, diffs[k]);
        PlayFlyText(position, diffs[k], static_cast<int32_t>(k));
    }
}

void MapFlyEffect::PlayFlyText(engine::Vector3 position, Gain entry, int32_t index)
{
    // Amounts past 32 bits are shown whole.
    StartCoroutine(Play(position, entry[1], GetSpriteName(entry[0]), nullptr, index));
}

void MapFlyEffect::PlayCollectResAnim(engine::Vector3 position, Gain m_diff, float orthographicSize)
{
    PlayFlyText(position, m_diff, 0);
    StartCoroutine(delayCollectResAnim(position, m_diff, orthographicSize, COLLECT_DELAY));
}

// The parameters are taken by value because the coroutine outlives the caller's arguments;
// references could dangle after the wait.
engine::Routine MapFlyEffect::Play(engine::Vector3 resPos, int64_t num, std::string s_name, std::shared_ptr<engine::Texture> texture, int32_t index)
{
    co_await engine::WaitSeconds(TEXT_STAGGER * static_cast<float>(index));
    if (auto text = Create(resPos))
        text->Play(num, s_name, texture);
}

engine::Routine MapFlyEffect::delayCollectResAnim(engine::Vector3 position, Gain m_diff, float orthographicSize, float delay)
{
    co_await engine::WaitSeconds(delay);
    // Looked up after the wait, so a HUD that went away meanwhile is not used.
    if (auto collection = HudCollection())
        collection->collectionExplore(position, m_diff, orthographicSize);
}
