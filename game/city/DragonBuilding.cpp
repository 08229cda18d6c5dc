#include "game/city/DragonBuilding.h"
#include "core/utils/Formatter.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/city/City.h"
#include "game/dragon/DragonProxy.h"
#include "game/player/PlayerProxy.h"
#include <string>
#include <utility>

namespace {

void Active(const std::shared_ptr<engine::SceneObject>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

void Active(const engine::Weak<engine::SceneObject>& object, bool on) { Active(object.Get(), on); }

}

const engine::MethodTable& DragonBuilding::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonBuilding>(BaseBuilding::Methods(), { { "updatetime", &DragonBuilding::updatetime } });
    return table;
}

void DragonBuilding::SetUp()
{
    SpecialBuilding::SetUp();
    Active(hand, false);
    if (auto* object = Object())
        object->SetActive(false);
}

std::shared_ptr<engine::SceneObject> DragonBuilding::DragonPoint() const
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
    CancelInvoke("updatetime");
    ShowDragon();
}

void DragonBuilding::ShowDragonEgg()
{
    Active(DragonPoint(), false);
    Active(mesh, true);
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
    if (auto point = DragonPoint(); point && !point->ActiveSelf())
        point->SetActive(true);
}

void DragonBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(mesh);
    map.Remap(countDownGroup);
    map.Remap(lblCountDown);
    map.Remap(lblLevel);
    map.Remap(hand);
}
