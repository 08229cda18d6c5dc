/*
 * Runs the city scene: it fills the slots with building views, moves the camera, tints the scene
 * by the hour and hands over to the map. Enter stores the city record, places the camera and shows
 * the buildings; when the zoom ends, tweenShowFinished starts EnterCity, which brings in the
 * dragon, colours, lights, troops and sky in timed steps. Leave zooms out and then swaps the city
 * for the map. currColor is the tint shared by the hourly ramp and by UpdateSlot. Callbacks hold
 * the city weakly, as it may be gone when they run.
 */
#include "game/city/City.h"
#include "content/GDSManager.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/map/TypeMaps.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/scene/CloudNotication.h"
#include "core/scene/ScreenInfo.h"
#include "core/utils/IdText.h"
#include "engine/Resources.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/BGLayer.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BigShip.h"
#include "game/city/BuildingFacatory.h"
#include "game/city/BuildingGoddess.h"
#include "game/city/BuildingLayer.h"
#include "game/city/CityMediator.h"
#include "game/city/CityProxy.h"
#include "game/city/DragonBuilding.h"
#include "game/city/DragonChest.h"
#include "game/city/HoleBuilding.h"
#include "game/events/wheel/WheelGameBuilding.h"
#include "game/events/wishtree/CityWishTree.h"
#include "game/city/MerchantBuilding.h"
#include "game/city/NightModeUtils.h"
#include "game/city/SkyLayer.h"
#include "game/city/Slot.h"
#include "game/city/TouchCamera.h"
#include "game/city/WallElement.h"
#include "game/city/WindmillBuilding.h"
#include "game/events/activity/ActivityBuilding.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/dragon/DragonProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/player/PlayerProxy.h"
#include "core/utils/Translate.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/screen/ZRScreen.h"
#include <algorithm>
#include <cmath>

namespace {

// Here: this unit is linked in wherever the city scene is, and its registration component
// makes the mediator from it.
const bool registered = ZR::MVC::RegisterAttribute::Register<City, CityMediator>();

bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}

const engine::MethodTable& City::Methods() const
{
    // setCityColorByHours and LerpCityColor are also the names passed as strings to
    // InvokeRepeating and CancelInvoke below; a rename has to change both places.
    static const engine::MethodTable table = engine::MethodTable::Of<City>(
        Component::Methods(), { { "ClickSlot", &City::ClickSlot },
                                { "ClickSlotCenter", &City::ClickSlotCenter },
                                { "OnMenuListCompleteShowMessage", &City::OnMenuListCompleteShowMessage },
                                { "OnUnLockSlots", &City::OnUnLockSlots },
                                { "setCityColorByHours", &City::setCityColorByHours },
                                { "LerpCityColor", &City::LerpCityColor } });
    return table;
}

void City::Awake()
{
    if (auto chest = dragonChest.Get(); chest && chest->Object())
        chest->Object()->SetActive(false);
    if (auto point = dragonPoint.Get())
        point->SetActive(false);
}

void City::OnEnable()
{
    // Made once and reused each time the city is enabled. The city owns the recognizer and the
    // recognizer owns these callbacks, so a strong reference to the city in them would form a
    // cycle and keep both alive.
    if (!m_drag) {
        m_drag = std::make_shared<engine::DragRecognizer>();
        engine::Weak<City> self(std::static_pointer_cast<City>(shared_from_this()));
        m_drag->OnDragStart = [self](engine::Vector2) {
            if (auto shown = self.Get())
                shown->OnDragStart();
        };
        m_drag->OnDragEnd = [self](engine::Vector2) {
            if (auto shown = self.Get())
                shown->OnDragEnd();
        };
    }
    engine::GestureRecognizer::Install(m_drag);
}

void City::OnDisable()
{
    if (m_drag)
        engine::GestureRecognizer::Remove(m_drag);
}

void City::ShowDragon(const std::shared_ptr<DragonVO>& dragon)
{
    if (!dragon)
        return;
    if (auto lair = dragonBuilding.Get())
        lair->Show(dragon);
}

void City::ShowDragonGift(const std::shared_ptr<DragonVO>& dragon)
{
    if (auto chest = dragonChest.Get())
        chest->Show(dragon);
}

// A slot's id is its object's name: "12" gives 12, and a name that is no number gives NO_SLOT.
int32_t City::SlotId(const engine::SceneObject& slot) { return ParseIdText<int32_t>(slot.Name()).value_or(NO_SLOT); }

std::shared_ptr<City> City::Of(const engine::SceneObject* object)
{
    // The object's own ancestors come first; the main game's city is the fallback, also for a null
    // object. The result can still be null.
    if (object)
        if (auto city = object->GetComponentInParent<City>())
            return city;
    auto game = MainGame::Instance();
    return game ? game->city.Get() : nullptr;
}

std::vector<std::shared_ptr<Slot>> City::SlotViews() const
{
    auto layer = buildings.Get();
    return layer ? layer->VisibleSlots() : std::vector<std::shared_ptr<Slot>> {};
}

std::vector<std::shared_ptr<engine::SceneObject>> City::Slots() const
{
    std::vector<std::shared_ptr<engine::SceneObject>> slots;
    for (const auto& slot : SlotViews())
        slots.push_back(slot->ObjectPtr());
    return slots;
}

std::shared_ptr<Slot> City::FindSlot(int32_t slotId) const
{
    auto layer = buildings.Get();
    return layer ? layer->FindSlot(slotId) : nullptr;
}

std::shared_ptr<BaseBuilding> City::ViewOf(const engine::SceneObject& slot)
{
    // The building the Slot holds takes precedence; the search after it covers direct children
    // only. Null means an empty slot, which callers have to allow for.
    if (auto holder = slot.GetComponent<Slot>())
        if (auto view = holder->Building())
            return view;
    for (const auto& child : slot.Children())
        if (auto view = child->GetComponent<BaseBuilding>())
            return view;
    return nullptr;
}

std::vector<std::shared_ptr<SpecialBuilding>> City::SpecialBuildings() const
{
    std::vector<std::shared_ptr<SpecialBuilding>> all;
    // Absent buildings are left out, so callers can use each entry without a null check, as
    // setCityColor does.
    const auto add = [&all](std::shared_ptr<SpecialBuilding> b) {
        if (b)
            all.push_back(std::move(b));
    };
    add(windmillBuilding.Get());
    add(holeBuilding.Get());
    add(wishTreeBuilding.Get());
    add(wheelGameBuilding.Get());
    add(activityBuilding.Get());
    add(merchantBuilding.Get());
    add(bigShip.Get());
    add(goddess.Get());
    return all;
}

bool City::ViewActive() const
{
    auto* object = Object();
    return object && object->ActiveInHierarchy();
}

void City::AdjustCamera()
{
    auto camera = cityCamera.Get();
    if (!camera)
        return;
    // The glide runs on the first load and on each entry until FTEComplete() holds. Otherwise the
    // camera jumps home at once, and OnAdjustCameraComplete is not raised.
    if (isFirstLoad || !PlayerProxy::FTEComplete()) {
        engine::Weak<City> self(std::static_pointer_cast<City>(shared_from_this()));
        camera->TweenCameraPos(ENTER_FROM, CAMERA_HOME, ENTER_GLIDE_TIME, [self] {
            if (auto c = self.Get())
                c->OnAdjustCameraComplete.Raise();
        });
        isFirstLoad = false;
        return;
    }
    camera->StopLoop();
    if (auto* object = camera->Object())
        object->SetPosition(CAMERA_HOME);
}

void City::Enter(const ZRClient::CityVO& shown)
{
    // Has to be read before AdjustCamera, which clears the flag; read later, the first entry would
    // start the zoom on top of the glide.
    const bool firstLoad = isFirstLoad;
    // Only the address is kept, so the record must outlive its use here. It is set before
    // ShowBuildings because GetBuildingState looks up the running jobs in it.
    city = &shown;
    AdjustCamera();
    ShowBuildings(shown.buildings);
    auto camera = cityCamera.Get();
    // On the first load the glide already moves the camera, so the ready steps start at once
    // instead of after a zoom from MaxZoom to NormalZoom. A missing camera takes the same way, so
    // entering still completes.
    if (firstLoad || !camera) {
        tweenShowFinished();
    } else {
        engine::Weak<City> self(std::static_pointer_cast<City>(shared_from_this()));
        engine::Weak<TouchCamera> weakCamera(camera);
        auto tween = engine::Tweens::Value(camera->MaxZoom(), camera->NormalZoom(), ZOOM_TIME, [weakCamera](float v) {
            if (auto c = weakCamera.Get())
                c->tweenUpdate(v);
        });
        tween->SetId(std::string(ZOOM_TWEEN_ID));
        tween->SetEase(engine::Ease::Linear);
        tween->SetTarget(Object());
        tween->OnComplete([self] {
            if (auto c = self.Get())
                c->tweenShowFinished();
        });
    }
    if (auto screen = ZRScreen::Instance())
        screen->HideTrans();
}

void City::tweenShowFinished()
{
    // Sent even when the city is not visible; only the timed steps below depend on that.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloudNotication>(CloudNotication::SHOW_CITY_READY, nullptr));
    if (!ViewActive())
        return;
    // Entering again before the last sequence has ended must not leave two of them running side by
    // side.
    StopCoroutine(m_entering);
    m_entering = StartCoroutine(EnterCity());
}

engine::Routine City::EnterCity()
{
    // The waits spread the work over time instead of doing it all at the moment of entry. The
    // default dragon is looked up after the first wait, so it is the one current then; ShowDragon
    // ignores a null one.
    co_await engine::WaitSeconds(ENTER_STEP_WAITS[0]);
    auto dragons = DragonProxy::Instance();
    const auto dragon = dragons ? dragons->getDefaultDragon() : nullptr;
    ShowDragon(dragon);
    ShowDragonGift(dragon);
    co_await engine::WaitSeconds(ENTER_STEP_WAITS[1]);
    initCityColor();
    co_await engine::WaitSeconds(ENTER_STEP_WAITS[2]);
    UpdateHospitalLights();
    co_await engine::WaitSeconds(ENTER_STEP_WAITS[3]);
    UpdateDrillGroundTroops();
    co_await engine::WaitSeconds(ENTER_STEP_WAITS[4]);
    InitSkyLayer();
}

void City::InitSkyLayer()
{
    if (!PlayerProxy::FTEComplete())
        return;
    if (auto weather = sky.Get())
        weather->playParticles();
}

void City::SetSmoke(bool on)
{
    for (const auto& effect : { wallsSmokeEffect.Get(), castleSmokeEffect.Get() })
        if (effect)
            effect->SetActive(on);
}

void City::Leave(std::function<void()> callback)
{
    // Kept in a member until the zoom ends; another Leave before that replaces it.
    callBack = std::move(callback);
    auto camera = cityCamera.Get();
    if (auto screen = ZRScreen::Instance())
        screen->ShowTrans();
    engine::Weak<City> self(std::static_pointer_cast<City>(shared_from_this()));
    const auto finish = [self] {
        auto c = self.Get();
        if (!c)
            return;
        // Animations are removed while the city is still active, then the city is hidden and the
        // map shown, and the caller's callback runs last, when the swap is complete.
        if (auto overlay = c->cityUI.Get())
            overlay->removeAllAnimation();
        if (auto* object = c->Object())
            object->SetActive(false);
        if (auto game = MainGame::Instance())
            if (auto map = game->map.Get(); map && map->Object())
                map->Object()->SetActive(true);
        // Moved into a local first, so a callback that calls Leave again can store a new one
        // without overwriting the function being run.
        if (auto done = std::move(c->callBack))
            done();
    };
    if (!camera) {
        finish();
        return;
    }
    engine::Weak<TouchCamera> weakCamera(camera);
    auto tween = engine::Tweens::Value(camera->Size(), camera->MaxZoom(), ZOOM_TIME, [weakCamera](float v) {
        if (auto c = weakCamera.Get())
            c->tweenUpdate(v);
    });
    tween->SetId(std::string(ZOOM_TWEEN_ID));
    tween->SetEase(engine::Ease::Linear);
    tween->SetTarget(Object());
    tween->OnComplete(finish);
}

ZRClient::BuildingState City::GetBuildingState(int64_t id) const
{
    if (!city)
        return ZRClient::BuildingState::NORMAL;
    // Only a busy job for this very building id counts, so a finished job still in the list leaves
    // the building NORMAL, as does having no city record yet.
    for (const auto& job : city->workers)
        if (job && job->buildingWorker && job->buildingWorker->b_id == id && job->isBusy())
            return ZRClient::BuildingState::Building;
    return ZRClient::BuildingState::NORMAL;
}

void City::ShowBuildings(const std::vector<ZRClient::BuildingPtr>& list)
{
    for (const auto& slot : SlotViews()) {
        const int32_t id = slot->Id();
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b && b->slot == id; });
        if (it == list.end()) {
            // A slot without a record goes through the same path with type -1, so a view of
            // another type left from before is removed.
            UpdateSlot(slot, -1, 0, ZRClient::BuildingState::NORMAL, false);
            continue;
        }
        const auto& record = *it;
        // The state is stored on the shared record as well as passed to the view, so other readers
        // of the record see it too.
        record->State = GetBuildingState(record->id);
        UpdateSlot(slot, record->type_id, record->level, record->State, record->CheckRequirements());
    }
}

void City::UpdateSlot(const std::shared_ptr<Slot>& slot, int32_t type_id, int32_t level, ZRClient::BuildingState state, bool showUpgradeIco)
{
    if (!slot)
        return;
    // A view of the same type is kept and only refreshed; any other is removed and made anew. A
    // farm going from level 3 to 4 keeps its view, while a wall doing the same is rebuilt.
    auto view = slot->Building();
    if (view && view->type_id == type_id) {
        // A wall's template depends on its level.
        if (auto wall = std::dynamic_pointer_cast<WallElement>(view); wall && wall->level != level) {
            slot->RemoveBuilding();
            view.reset();
        } else {
            showResourceUpAniBySlot(slot);
        }
    } else if (view || slot->Object()->ChildCount() > 0) {
        slot->RemoveBuilding();
        view.reset();
    }
    if (!view) {
        view = BuildingFacatory::CreateBuilding(type_id, level);
        if (!view)
            return;
        // Set before the view is used further: the resource animation reads it below, and the next
        // UpdateSlot compares it to decide whether the view can stay.
        view->type_id = type_id;
        slot->AddBuilding(view, true);
        TakeDrillGroundTroops(*view);
        if (auto overlay = cityUI.Get())
            overlay->ShowBuildingSleepAni(slot);
        showResourceUpAniBySlot(slot);
    }
    // From here kept and new views are treated alike. Tint and lights are applied here because the
    // colour ramp paints only while it runs, and a view made between two ramps would otherwise
    // miss the current tint.
    view->UpdateStatus(level, state);
    view->UpdateCityState();
    view->ShowUpgrade(showUpgradeIco);
    setBuildingColor(view, currColor);
    setBuildingLights(view, NightModeUtils::IsNightMode(NightModeUtils::LocalHour()));
}

void City::showResourceUpAniBySlot(const std::shared_ptr<Slot>& slot)
{
    auto view = slot ? slot->Building() : nullptr;
    if (!view)
        return;
    auto buffs = BuffProxy::Instance();
    if (view->type_id == static_cast<int32_t>(BuildingConstants::NONE) || !buffs)
        return;
    // The building's production buff: the one the shared table shows at it.
    for (const auto& buff : buffs->getAllPlayerBuffs())
        if (buff && Utils::BuffType2BuildingType(buff->type()) == view->type_id) {
            if (buff->itemId() > 0 && buff->status() == 1)
                if (auto overlay = cityUI.Get())
                    overlay->ShowResourceUpAni(slot);
            // The first buff that belongs to this building type decides, active or not, so the
            // animation is started at most once per call.
            return;
        }
}

void City::MoveCameraToPos(engine::Vector3 pos, float time, std::function<void()> done)
{
    auto camera = cityCamera.Get();
    auto* object = camera ? camera->Object() : nullptr;
    if (!object)
        return;
    const engine::Vector3 from = object->Position();
    // Only x and z follow the target; the camera keeps its height.
    const engine::Vector3 to { pos.x, from.y, pos.z };
    // Until FTEComplete() holds, the caller's time is replaced by one that grows with the ground
    // distance, held between TUTORIAL_MOVE_MIN and TUTORIAL_MOVE_MAX.
    if (!PlayerProxy::FTEComplete()) {
        const float distance = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.z - from.z) * (to.z - from.z));
        time = std::clamp(distance * TUTORIAL_MOVE_FACTOR, TUTORIAL_MOVE_MIN, TUTORIAL_MOVE_MAX);
    }
    engine::Weak<City> self(std::static_pointer_cast<City>(shared_from_this()));
    // The event needs a living city, but done runs either way. Without a camera the method has
    // returned above, and neither happens.
    camera->TweenCameraPos(from, to, time, [self, done = std::move(done)] {
        if (auto c = self.Get())
            c->OnMoveCameraComplete.Raise();
        if (done)
            done();
    });
}

engine::Vector3 City::GetMinCameraPosForVisibility(engine::Vector3 slotPos, float buildingOffset) const
{
    auto camera = cityCamera.Get();
    auto* object = camera ? camera->Object() : nullptr;
    auto view = camera ? TouchCamera::cachedCamera.Get() : nullptr;
    if (!object || !view)
        return slotPos;
    float s = 1;
    if (auto overlay = cityUI.Get())
        if (auto menu = overlay->circleMenu.Get())
            s = menu->LocalScale().x;
    // The offsets are the left, right, top and bottom edges of the menu around the slot, scaled as
    // the menu is and projected to screen pixels to see which of them leave the padded screen.
    const auto& b = MENU_BOUND_POINTS;
    const auto L = view->WorldToScreenPoint({ slotPos.x + s * (b[0] + buildingOffset), slotPos.y, slotPos.z });
    const auto R = view->WorldToScreenPoint({ slotPos.x + s * (b[1] + buildingOffset), slotPos.y, slotPos.z });
    const auto T = view->WorldToScreenPoint({ slotPos.x, slotPos.y, slotPos.z + s * (b[2] + buildingOffset) });
    const auto B = view->WorldToScreenPoint({ slotPos.x, slotPos.y, slotPos.z + s * (b[3] + buildingOffset) });
    const auto padding = ScreenInfo::UIScreenPaddingPixels();
    const float W = static_cast<float>(engine::Camera::ScreenWidth());
    const float H = static_cast<float>(engine::Camera::ScreenHeight());
    float dx = 0, dy = 0;
    // Each axis gets the smallest shift that brings the edge back inside, and 0 when it already
    // fits. If both sides stick out, the left and the bottom edge win.
    if (L.x < padding[0])
        dx = padding[0] - L.x;
    else if (R.x > W - padding[1])
        dx = (W - padding[1]) - R.x;
    if (B.y < padding[2])
        dy = padding[2] - B.y;
    else if (T.y > H - padding[3])
        dy = (H - padding[3]) - T.y;
    const float u = camera->UnitPerScreenPixel();
    const auto at = object->Position();
    // The camera moves against the wanted shift of the picture. With a left padding of 20 and an
    // edge at -30, dx is 50; at 0.01 units per pixel the camera goes 0.5 to the left, which moves
    // the slot 50 pixels to the right.
    return { at.x - dx * u, at.y, at.z - dy * u };
}

void City::initCityColor()
{
    // EnterCity comes here on every entry; the check keeps a second hourly timer from being added
    // to a running one.
    if (!IsInvoking("setCityColorByHours"))
        InvokeRepeating("setCityColorByHours", RAMP_TIME, HOUR_CHECK_PERIOD);
}

void City::setCityColorByHours()
{
    // Returns before currentHour is stored, so an hour that changes while the city is hidden is
    // picked up by the first check after it shows again.
    if (!ViewActive())
        return;
    const int32_t hour = NightModeUtils::LocalHour();
    if (hour == currentHour)
        return;
    currentHour = hour;
    // The ramp starts from the tint reached so far, so a new hour during an unfinished ramp causes
    // no jump.
    resColor = currColor;
    desColor = NightModeUtils::GetNightModeColorByHour(hour);
    // The share of the ramp done per tick: if RAMP_TIME were 0.1 and CHANGE_DURATION 2, it would
    // be 0.05, or 20 ticks. The old timer is cancelled below before the new one starts, or two
    // would advance the same ramp.
    deltaTime = RAMP_TIME / CHANGE_DURATION;
    tweenTime = 0;
    CancelInvoke("LerpCityColor");
    InvokeRepeating("LerpCityColor", RAMP_TIME, RAMP_TIME);
}

void City::LerpCityColor()
{
    if (!ViewActive())
        return;
    if (!Same(currColor, desColor)) {
        // Paints the tint of the previous tick, then advances it. The block below paints the final
        // colour, in the same tick in which it is reached.
        setCityColor(currColor);
        tweenTime += deltaTime;
        currColor = engine::Color::Lerp(resColor, desColor, engine::Mathf::Clamp01(tweenTime));
    }
    // Also true at once when the new hour has the same colour. Reaching the target stops the
    // timer, and only then do the lights switch, so they change after the tint.
    if (Same(currColor, desColor)) {
        setCityColor(currColor);
        CancelInvoke("LerpCityColor");
        setCityLights(NightModeUtils::IsNightMode(NightModeUtils::LocalHour()));
    }
}

void City::setCityColor(engine::Color c)
{
    if (auto background = bg.Get())
        background->SetColor(c);
    if (auto weather = sky.Get())
        weather->setColor(NightModeUtils::GetSpriteColorMax(c), c);
    for (const auto& slot : Slots())
        setBuildingColor(ViewOf(*slot), c);
    for (const auto& special : SpecialBuildings())
        special->UpdateColor(c);
}

void City::setBuildingColor(const std::shared_ptr<BaseBuilding>& view, engine::Color c)
{
    if (!view)
        return;
    view->UpdateColor(c);
    // The flags get the tint divided by m, which keeps its hue but takes out the darkening: with m
    // at 0.8, a tint of (0.4, 0.4, 0.8) gives them (0.5, 0.5, 1).
    const float m = NightModeUtils::GetSpriteColorMax(c);
    view->UpdateFlagColors({ c.r / m, c.g / m, c.b / m, 1 });
}

void City::setCityLights(bool night)
{
    for (const auto& slot : Slots())
        setBuildingLights(ViewOf(*slot), night);
}

void City::setBuildingLights(const std::shared_ptr<BaseBuilding>& view, bool night)
{
    if (!view)
        return;
    if (night)
        view->showLights();
    else
        view->hideLights();
}

void City::OnDragStart()
{
    // Building names are shown for the length of a drag; OnDragEnd hides them again.
    for (const auto& slot : Slots())
        if (auto view = ViewOf(*slot))
            view->ShowName();
}

void City::OnDragEnd()
{
    for (const auto& slot : Slots())
        if (auto view = ViewOf(*slot))
            view->HideName();
}

void City::OnUnLockSlots(int32_t index)
{
    // Nothing is sent until the player confirms. The dialog and the reply can both outlast the
    // city, so the callbacks carry a weak reference and the index by value.
    engine::Weak<City> self(std::static_pointer_cast<City>(shared_from_this()));
    ZRAlert::Show(ZR::Translate("confirm.notice.unlock.slots"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.confirm"),
        [self, index] {
            auto net = NetProxy::Instance();
            if (!net)
                return;
            // The reply seeds the city and shows the toast.
            net->OnUnLockFieldAreaSlot(index, [self] {
                auto c = self.Get();
                auto proxy = CityProxy::Instance();
                if (!c || !proxy)
                    return;
                // The locked slots are set up again first, because ShowBuildings walks only the
                // slots the layer reports as visible. The list comes from the proxy's city, which
                // the reply has just updated.
                if (auto layer = c->buildings.Get())
                    layer->InitAllLockedSlots();
                c->ShowBuildings(proxy->City.buildings);
            });
        },
        nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}
