/*
 * Runs the tap on a building outside the slots: the highlight starts first, then the city's camera
 * moves, and OpenDialog follows from the move's callback. LateUpdate advances the highlight and
 * releases it when finished.
 */
#include "game/city/SpecialBuilding.h"
#include "game/city/City.h"
#include "game/hud/effects/FadeInAndOut.h"

void SpecialBuilding::AddHitEffect(bool loop)
{
    if (auto slot = renderSlot()) {
        if (!hitEffect)
            hitEffect = std::make_shared<FadeInAndOut>();
        hitEffect->AddHightLight(slot, loop);
    }
    auto* object = Object();
    auto city = City::Of(object);
    if (!object || !city)
        return;
    const auto target = city->GetMinCameraPosForVisibility(object->Position(), 0);
    // Held weakly, so a building destroyed during the glide opens no dialog.
    engine::Weak<SpecialBuilding> self(std::static_pointer_cast<SpecialBuilding>(shared_from_this()));
    city->MoveCameraToPos(target, CAMERA_MOVE_TIME, [self] {
        if (auto building = self.Get())
            building->OpenDialog();
    });
}

void SpecialBuilding::RemoveHightLight()
{
    if (hitEffect)
        hitEffect->RemoveHightLight();
    hitEffect.reset();
}

void SpecialBuilding::LateUpdate()
{
    if (!hitEffect)
        return;
    hitEffect->Update();
    if (hitEffect->finished())
        RemoveHightLight();
}
