/*
 * Hands collect effects to the collectors of the installed IChrome. Each call looks its collector
 * up afresh through Items() or Reses() and forwards its arguments, so nothing is cached here and
 * calls work as soon as the HUD provides a collector. A call made before that is dropped, not
 * queued for later.
 */
#include "core/widgets/CollectionEffects.h"
#include "core/services/IChrome.h"
#include "core/services/Service.h"

namespace Utils {

namespace {

// Null both without a chrome and while the chrome has no item collector, so callers need a single
// check.
IChrome::ICollectItemEffect* Items()
{
    const auto chrome = Service<IChrome>::Get();
    return chrome ? chrome->collectItemEffect() : nullptr;
}

IChrome::ICollectionEffect* Reses()
{
    const auto chrome = Service<IChrome>::Get();
    return chrome ? chrome->collectionEffect() : nullptr;
}

constexpr float kSize = COLLECT_ORTHOGRAPHIC_SIZE;

}

void collectionItems(engine::Vector3 position, std::shared_ptr<engine::Texture> texture, int32_t item_count)
{
    // The texture reference is passed on, not copied; without a collector it is simply released on
    // return.
    if (auto* e = Items())
        e->collectionItems(position, std::move(texture), item_count, kSize);
}

void collectionItems(engine::Vector3 position, engine::Vector3 targetPos, std::shared_ptr<engine::Texture> texture, int32_t item_count, float orthographicSize)
{
    // The one overload whose size comes from the caller instead of kSize.
    if (auto* e = Items())
        e->collectionItems(position, targetPos, std::move(texture), item_count, orthographicSize);
}

void collectionItems(engine::SceneObject* ico, int32_t item_count)
{
    if (auto* e = Items())
        e->collectionItems(ico, item_count, kSize);
}

void collectionItems(engine::SceneObject* ico, engine::Vector3 targetPos)
{
    if (auto* e = Items())
        e->collectionItems(ico, targetPos, kSize);
}

void collectionItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t item_count)
{
    if (auto* e = Items())
        e->collectionItems(position, targetPos, spriteName, item_count, kSize);
}

void collectionResItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t item_count)
{
    // Resource items fly through the item collector as well; Reses() serves only collectionReses
    // and collectionLove.
    if (auto* e = Items())
        e->collectionResItems(position, targetPos, spriteName, item_count, kSize);
}

void collectionBookMarkIco(engine::SceneObject* ico)
{
    if (auto* e = Items())
        e->collectionBookMarkIco(ico, kSize);
}

void collectionEquipment(engine::SceneObject* ico, int32_t quality)
{
    if (auto* e = Items())
        e->collectionEquipment(ico, quality, kSize);
}

void collectionReses(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName)
{
    // This collector takes no orthographic size, so kSize plays no part here.
    if (auto* e = Reses())
        e->collectionReses(position, targetPos, spriteName);
}

void collectionLove(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName)
{
    if (auto* e = Reses())
        e->collectionLove(position, targetPos, spriteName);
}

}
