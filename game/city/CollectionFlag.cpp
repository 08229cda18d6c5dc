/*
 * Turns a press on the flag into its action. OnClick passes on to OnCollection only until the
 * tutorial is complete, and OnCollection either presses the help job or sends the building
 * upwards.
 */
#include "game/city/CollectionFlag.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include <any>

const engine::MethodTable& CollectionFlag::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<CollectionFlag>(Component::Methods(), { { "OnClick", &CollectionFlag::OnClick } });
    return table;
}

void CollectionFlag::OnClick()
{
    if (!PlayerProxy::FTEComplete())
        OnCollection();
}

void CollectionFlag::OnCollection()
{
    auto* object = Object();
    if (!object)
        return;
    // Returns even when there is no CityProxy, so a help flag never sends a building up.
    if (isHelp) {
        if (auto city = CityProxy::Instance())
            city->PressHelpJob(worker);
        return;
    }
    if (buildVO)
        object->SendMessageUpwards("OnCollectionClick", buildVO);
}

void CollectionFlag::SetPrecent(float percent)
{
    if (auto sprite = circle.Get())
        sprite->SetFillAmount(percent);
}

void CollectionFlag::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(circle);
    map.Remap(currentSlot);
}
