/*
 * Switches the lair between an egg with a countdown and a hatched dragon on its perch. Show stores
 * the dragon and UpdateStatus picks the state through DragonProxy. The model swap is deferred:
 * ShowDragon raises isShowDragon, Update waits until the perch is free, and LoadModel records the
 * type in preDragonType once the model stands. Transforming plays the hatching as a timed routine
 * and calls UpdateStatus in the middle of it to swap egg for dragon.
 */
#include "game/city/DragonBuilding.h"
#include "core/utils/Formatter.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/Layers.h"
#include "engine/input/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "game/city/City.h"
#include "game/city/DragonPoint.h"
#include "game/hud/effects/PathMoving3D.h"
#include "core/mvc/RegisterAttribute.h"
#include "game/city/DragonLairMediators.h"
#include "game/dragon/DragonProxy.h"
#include "game/player/PlayerProxy.h"
#include <string>
#include <utility>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<DragonBuilding, DragonBuildingMediator>();

void Active(const std::shared_ptr<engine::SceneObject>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

void Active(const engine::Weak<engine::SceneObject>& object, bool on) { Active(object.Get(), on); }

}

const engine::MethodTable& DragonBuilding::Methods() const
{
    // The repeating countdown is started and cancelled by name, so the string here must match the
    // one passed to InvokeRepeating and CancelInvoke.
    static const engine::MethodTable table = engine::MethodTable::Of<DragonBuilding>(BaseBuilding::Methods(), { { "updatetime", &DragonBuilding::updatetime } });
    return table;
}

void DragonBuilding::SetUp()
{
    (void)registered;
    SpecialBuilding::SetUp();
    Active(hand, false);
    if (auto* object = Object())
        object->SetActive(false);
}

std::shared_ptr<engine::SceneObject> DragonBuilding::PointObject() const
{
    auto city = City::Of(Object());
    return city ? city->dragonPoint.Get() : nullptr;
}

void DragonBuilding::Show(std::shared_ptr<DragonVO> shown)
{
    dragon = std::move(shown);
    auto* object = Object();
    if (!object)
        return;
    if (!dragon) {
        CancelInvoke("updatetime");
        object->SetActive(false);
        return;
    }
    object->SetActive(true);
    UpdateStatus();
}

void DragonBuilding::UpdateStatus()
{
    if (!dragon)
        return;
    if (DragonProxy::isShowEgg(dragon)) {
        ShowDragonEgg();
        return;
    }
    // A countdown still running would bring the countdown group or the hand back over the hatched
    // dragon.
    CancelInvoke("updatetime");
    ShowDragon();
}

void DragonBuilding::ShowDragonEgg()
{
    Active(PointObject(), false);
    Active(mesh, true);
    // The texture may arrive late. The weak reference lets the callback find out that the lair is
    // gone and drop the texture, and the egg is looked up then, not now.
    const engine::Weak<DragonBuilding> self(std::static_pointer_cast<DragonBuilding>(shared_from_this()));
    DragonProxy::loadEggTexture2D(
        dragon->DragonType(),
        [self](std::shared_ptr<engine::Texture> texture) {
            auto lair = self.Get();
            auto egg = lair ? lair->mesh.Get() : nullptr;
            if (auto renderer = egg ? egg->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr)
                if (auto material = renderer->Material())
                    material->SetMainTexture(std::move(texture));
        },
        this);
    // UpdateStatus can come here again during a countdown; cancelling first keeps a single repeat
    // running.
    CancelInvoke("updatetime");
    if (dragon->IsNotOpen()) {
        Active(hand, PlayerProxy::FTEComplete());
        Active(countDownGroup, false);
    } else {
        Active(hand, false);
        // The repeating call first: the first update may already end it.
        InvokeRepeating("updatetime", COUNTDOWN_PERIOD, COUNTDOWN_PERIOD);
        updatetime();
    }
    if (auto label = lblLevel.Get())
        label->SetText({});
}

void DragonBuilding::updatetime()
{
    if (!dragon) {
        CancelInvoke("updatetime");
        return;
    }
    // With 1 left the label still counts; at 0 or below the repeat ends, the hand takes the
    // countdown's place and the dragon is told through changePrepare.
    const int64_t left = dragon->bornTime();
    if (left < 1) {
        CancelInvoke("updatetime");
        Active(countDownGroup, false);
        Active(hand, true);
        dragon->changePrepare();
        return;
    }
    Active(countDownGroup, true);
    if (auto label = lblCountDown.Get())
        label->SetText(ZR::Translate("common.hatching") + ": " + Formatter::FormatTime(left, false));
}

void DragonBuilding::ShowDragon()
{
    Active(mesh, false);
    Active(hand, false);
    Active(countDownGroup, false);
    if (auto label = lblLevel.Get())
        label->SetText(ZR::FormatN0(int64_t { dragon->level }));
    auto point = PointObject();
    if (point && !point->ActiveSelf())
        point->SetActive(true);
    Perch();
    isShowDragon = true;
}

std::shared_ptr<DragonPoint> DragonBuilding::Perch()
{
    if (!dragonPoint.Get())
        if (auto point = PointObject())
            dragonPoint = point->GetComponent<::DragonPoint>();
    return dragonPoint.Get();
}

void DragonBuilding::Update()
{
    if (!isShowDragon)
        return;
    // preDragonType starts at -1, so a first dragon of type 2, say, counts as a change and loads.
    // The early return leaves isShowDragon raised, so the check repeats every frame until the
    // landing; with an unchanged type the flag just drops.
    if (dragon && dragon->DragonType() != preDragonType) {
        // Another dragon takes the perch only once this one has landed.
        if (auto point = dragonPoint.Get(); point && point->IsFlying())
            return;
        LoadModel();
    }
    isShowDragon = false;
}

void DragonBuilding::LoadModel()
{
    auto point = dragonPoint.Get();
    if (!point || !point->Object())
        return;
    // Copied into the callback, because dragon may be another one by the time the model arrives.
    const int32_t type = dragon->DragonType();
    const engine::Weak<::DragonPoint> weak(point);
    const engine::Weak<DragonBuilding> self(std::static_pointer_cast<DragonBuilding>(shared_from_this()));
    DragonProxy::loadDragonPrefab(type, point->ObjectPtr(), [weak, self, type](std::shared_ptr<engine::Template> model) {
        auto perch = weak.Get();
        auto mover = perch ? perch->dragonMoving.Get() : nullptr;
        auto holder = mover ? mover->moveObject.Get() : nullptr;
        // Without a model or a holder the old model stays, and preDragonType keeps the old type.
        if (!model || !holder)
            return;
        // The model goes, never the moving object that carries it.
        if (auto previous = perch->dragonAni.Get(); previous && previous->Object() != holder.get())
            engine::SceneObject::DestroyImmediate(previous->ObjectPtr());
        perch->dragonAni = {};
        auto copy = engine::SceneObject::Instantiate(*model, holder);
        copy->SetActive(true);
        copy->SetLayerRecursively(engine::Layers::NameToLayer("Dragon"));
        copy->ResetTransform();
        copy->SetLocalEulerAngles({ 0, 180, 0 });
        // Both ends of the tween equal the pose just set, so running it as it stands keeps the
        // model turned 180 degrees.
        if (auto turn = copy->GetComponent<engine::TweenRotation>()) {
            turn->From = { 0, 180, 0 };
            turn->To = { 0, 180, 0 };
        }
        perch->dragonAni = copy->GetComponentInChildren<engine::Animator>(true);
        if (auto lair = self.Get())
            lair->preDragonType = type;
    });
}

// A dragon that is not open goes to StartDragonFTE, an egg or prepared one with a born time to the
// egg handler, the rest to ClickHandler. Without a ClickHandler the tap does nothing at all, even
// for an egg.
void DragonBuilding::OpenDialog()
{
    if (!ClickHandler || !dragon)
        return;
    if (dragon->IsNotOpen()) {
        if (auto proxy = DragonProxy::Instance())
            proxy->StartDragonFTE();
        return;
    }
    if ((dragon->IsEgg() || dragon->IsPrePare()) && dragon->HasBornTime()) {
        if (OpenDragonEggHandler)
            OpenDragonEggHandler(dragon);
        return;
    }
    ClickHandler(dragon);
}

void DragonBuilding::ShowTransforming() { StartCoroutine(Transforming()); }

namespace {

void Collide(const std::shared_ptr<engine::SceneObject>& object, bool on)
{
    if (object)
        if (auto box = object->GetComponent<engine::Collider>())
            box->SetEnabled(on);
}

}

// The constants are times from the start, so each wait is the difference to the step before: 3,
// 1.2, 1.8, 2 and 1 seconds, 9 in all. Scene objects are fetched again after the waits, as they
// may have gone meanwhile.
engine::Routine DragonBuilding::Transforming()
{
    auto perch = Perch();
    const auto slot = perch ? perch->dragonSlot.Get() : nullptr;
    const auto point = PointObject();
    Active(hand, false);
    // Without colliders neither the perch nor the egg takes a tap while the show runs.
    Collide(slot, false);
    Collide(mesh.Get(), false);
    Active(eggGlowEffect, true);
    if (point) {
        // Set just before the point hides, so the dragon appears at the tween's starting size at 6
        // seconds and grows from there at 8.
        if (auto grow = point->GetComponent<engine::TweenScale>())
            point->SetLocalScale(grow->From);
        point->SetActive(false);
    }
    co_await engine::WaitSeconds(GLOW_OFF_AT);
    Active(eggGlowEffect, false);
    if (auto egg = mesh.Get())
        if (auto fade = egg->GetComponent<engine::TweenAlpha>())
            fade->PlayForward();
    co_await engine::WaitSeconds(BIRTH_AT - GLOW_OFF_AT);
    Active(dragonBirthEffect, true);
    co_await engine::WaitSeconds(HATCHED_AT - BIRTH_AT);
    // DragonProxy decides again here: once it no longer asks for an egg, this hides the mesh and
    // shows the dragon point.
    UpdateStatus();
    co_await engine::WaitSeconds(GROW_AT - HATCHED_AT);
    if (auto p = PointObject())
        if (auto grow = p->GetComponent<engine::TweenScale>())
            grow->PlayForward();
    Active(dragonBirthEffect, false);
    co_await engine::WaitSeconds(TAP_BACK_AT - GROW_AT);
    if (auto again = dragonPoint.Get())
        Collide(again->dragonSlot.Get(), true);
}

void DragonBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(mesh);
    map.Remap(countDownGroup);
    map.Remap(lblCountDown);
    map.Remap(lblLevel);
    map.Remap(hand);
    map.Remap(dragonPoint);
    map.Remap(eggGlowEffect);
    map.Remap(dragonBirthEffect);
}
