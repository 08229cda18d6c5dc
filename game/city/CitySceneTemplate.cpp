#include "game/city/CitySceneTemplate.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/render/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Layers.h"
#include "engine/ui/UICamera.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingLayer.h"
#include "game/city/CastleFireFlag.h"
#include "game/city/City.h"
#include "game/city/CityBlockArea.h"
#include "game/city/CityFlag.h"
#include "game/city/CityScenery.h"
#include "game/city/CollectionFlag.h"
#include "game/city/FreeCollection.h"
#include "game/city/InCityUI.h"
#include "game/city/ShakeDetector.h"
#include "game/city/Slot.h"
#include "game/city/TouchCamera.h"
#include "game/city/UnlockFlag.h"
#include "game/hud/CityWorkerBar.h"
#include "game/hud/MenuList.h"
#include "game/quest/TutorialCitySlotTargetMarker.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/troops/TroopCollectAnimation.h"
#include <string>

namespace CitySceneTemplate {

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;

// The ground the camera may show, and how far one screen pixel moves it.
constexpr float MAP_WIDTH = 4000, MAP_HEIGHT = 2000, PIXEL_PER_UNIT = 0.02f;
constexpr float CAMERA_HEIGHT = 30;
// Inner slots stand in rows of six; below them each field area is a row of its five slots,
// areas 1 to 3 on the left and 4 to 6 on the right, all within the ground the camera shows.
constexpr int32_t PER_ROW = 6, AREAS_PER_COLUMN = 3;
constexpr float SLOT_STEP = 4, FIELD_TOP = -6, LEFT_FIELDS = -20, RIGHT_FIELDS = 4;
// A locked area's cover lies over its row; its unlock flag floats above it.
constexpr float BLOCK_HEIGHT = 0.5f, FLAG_HEIGHT = 1.5f, FLAG_SIZE = 2;
constexpr float MENU_SCALE = 0.01f;
constexpr std::string_view IN_CITY_UI_LAYER = "InCityUI";

template <typename T>
std::shared_ptr<CollectionFlag> Flag(const std::shared_ptr<CityFlag>& holder, const char* name)
{
    auto o = engine::SceneObject::Create(name, holder->ObjectPtr());
    o->AddComponent<engine::BoxCollider>();
    auto ring = engine::SceneObject::Create("circle", o)->AddComponent<engine::UISprite>();
    auto flag = o->AddComponent<T>();
    flag->circle = ring;
    return flag;
}

std::shared_ptr<CityWorkerBar> Bar(const Obj& parent)
{
    auto o = engine::SceneObject::Create("bar", parent);
    auto bar = o->AddComponent<CityWorkerBar>();
    bar->slider = engine::SceneObject::Create("slider", o)->AddComponent<engine::UISlider>();
    bar->lblTime = engine::SceneObject::Create("time", o)->AddComponent<engine::UILabel>();
    bar->ico = engine::SceneObject::Create("ico", o)->AddComponent<engine::UISprite>();
    o->SetActive(false);
    return bar;
}

std::shared_ptr<TroopCollectAnimation> Rise(const Obj& parent)
{
    auto o = engine::SceneObject::Create("rise", parent);
    auto rise = o->AddComponent<TroopCollectAnimation>();
    rise->troopTex = engine::SceneObject::Create("tex", o)->AddComponent<engine::UITexture>();
    rise->troopCount = engine::SceneObject::Create("count", o)->AddComponent<engine::UILabel>();
    rise->tweenPosition = o->AddComponent<engine::TweenPosition>();
    rise->tweenAlpha = o->AddComponent<engine::TweenAlpha>();
    o->SetActive(false);
    return rise;
}

std::shared_ptr<TouchCamera> CameraUnder(const Obj& city)
{
    auto o = engine::SceneObject::Create("CityCamera", city);
    o->SetPosition({ 0, CAMERA_HEIGHT, 0 });
    o->SetLocalEulerAngles({ 90, 0, 0 });
    auto camera = o->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    TouchCamera::cachedCamera = camera;
    o->AddComponent<engine::BoxCollider>();
    auto touch = o->AddComponent<TouchCamera>();
    touch->mapWidth = MAP_WIDTH;
    touch->mapHeight = MAP_HEIGHT;
    touch->pixelPerUnit = PIXEL_PER_UNIT;
    return touch;
}

std::shared_ptr<InCityUI> OverlayUnder(const Obj& city, const std::shared_ptr<MenuList>& menu)
{
    auto o = engine::SceneObject::Create("InCityUI", city);
    o->SetActive(false);
    auto overlay = o->AddComponent<InCityUI>();
    auto holder = engine::SceneObject::Create("flag", o)->AddComponent<CityFlag>();
    holder->helpFlag = Flag<CollectionFlag>(holder, "helpFlag");
    holder->helpFlag.Get()->isHelp = true;
    holder->freeFlag = Flag<FreeCollection>(holder, "freeFlag");
    TutorialHighlightTargetMarker::Place(*holder->freeFlag.Get()->Object(), "FreeBuild");
    holder->foodPrefab = Flag<CollectionFlag>(holder, "foodPrefab");
    holder->troopFlag = Flag<CollectionFlag>(holder, "troopFlag");
    TutorialHighlightTargetMarker::Place(*holder->troopFlag.Get()->Object(), "CollectTroopsButton");
    holder->trapFlag = Flag<CollectionFlag>(holder, "trapFlag");
    holder->equipFlag = Flag<CollectionFlag>(holder, "equipFlag");
    holder->hospitalFlag = Flag<CollectionFlag>(holder, "hospitalFlag");
    holder->castleFireFlag = Flag<CastleFireFlag>(holder, "castleFireFlag");
    overlay->flag = holder;
    overlay->workeBarPrefab = Bar(o);
    overlay->TroopCollectingAni = Rise(o);
    if (menu)
        overlay->circleMenu = menu->ObjectPtr();
    // Like the radial menu, the flags lie on the ground facing the city camera and take
    // their taps through it.
    o->SetLocalEulerAngles({ 90, 0, 0 });
    o->SetLayerRecursively(engine::Layers::NameToLayer(IN_CITY_UI_LAYER));
    o->SetActive(true);
    return overlay;
}

// The radial menu lies on the ground over the slots, its units a hundredth of the city's,
// and takes its taps through the city camera.
void LayMenuOnGround(const Obj& city, MenuList& menu, const std::shared_ptr<TouchCamera>& camera)
{
    auto plane = engine::SceneObject::Create("menuPlane", city);
    plane->SetLocalEulerAngles({ 90, 0, 0 });
    auto* object = menu.Object();
    if (!object)
        return;
    object->SetParent(plane, false);
    object->SetLocalScale({ MENU_SCALE, MENU_SCALE, MENU_SCALE });
    const int layer = engine::Layers::NameToLayer(IN_CITY_UI_LAYER);
    plane->SetLayerRecursively(layer);
    if (camera && camera->Object())
        camera->Object()->AddComponent<engine::UICamera>()->EventReceiverMask = 1 << layer;
}

// Where a field area's row starts.
engine::Vector3 FieldRow(int32_t area)
{
    const int32_t column = (area - 1) / AREAS_PER_COLUMN, row = (area - 1) % AREAS_PER_COLUMN;
    return { column == 0 ? LEFT_FIELDS : RIGHT_FIELDS, 0, FIELD_TOP - SLOT_STEP * static_cast<float>(row) };
}

// The slots the first-time tutorial builds on, by the names its steps give them.
constexpr std::pair<int32_t, std::string_view> TUTORIAL_SLOTS[] { { 101, "LoggingcampSlot" }, { 6, "BarracksSlot" }, { 102, "FarmSlot" } };

void AddSlot(BuildingLayer& layer, int32_t id, float x, float z)
{
    auto o = engine::SceneObject::Create(std::to_string(id), layer.ObjectPtr());
    o->SetPosition({ x, 0, z });
    layer.slotList.emplace_back(o->AddComponent<Slot>());
    o->AddComponent<TutorialCitySlotTargetMarker>();
    for (const auto& [slot, name] : TUTORIAL_SLOTS)
        if (slot == id)
            o->AddComponent<TutorialSlotTargetMarker>()->ID = name;
}

// The field areas that carry unlock flags: a cover over each area's row that tells, when
// tapped, the castle level that opens it, with its glow, and the flag that asks to unlock
// the area once that level is reached. The flag takes its taps through the city camera.
void AddBlockedAreas(BuildingLayer& layer)
{
    const int inCityUI = engine::Layers::NameToLayer(IN_CITY_UI_LAYER);
    const float middle = SLOT_STEP * static_cast<float>(BuildingLayer::FIELD_CHUNK - 1) / 2;
    for (const auto& row : BuildingLayer::TIP_ROWS) {
        const int32_t area = std::stoi(std::string(row.key));
        auto o = engine::SceneObject::Create("block" + std::string(row.key), layer.ObjectPtr());
        const auto at = FieldRow(area);
        o->SetPosition({ at.x + middle, BLOCK_HEIGHT, at.z });
        auto picture = o->AddComponent<engine::SpriteRenderer>();
        picture->SetSharedMaterial(engine::Material::Create("Unlit/Transparent Colored"));
        auto collider = o->AddComponent<engine::BoxCollider>();
        collider->SetSize({ SLOT_STEP * static_cast<float>(BuildingLayer::FIELD_CHUNK), 1, SLOT_STEP });
        auto block = o->AddComponent<CityBlockArea>();
        block->blockIndex = area;
        block->effect = engine::SceneObject::Create("effect", o);
        block->boxColliders.emplace_back(collider);
        layer.blockAreas.emplace_back(block);

        auto flagObject = engine::SceneObject::Create("unlockFlag" + std::string(row.key), layer.ObjectPtr());
        flagObject->SetPosition({ at.x + middle, FLAG_HEIGHT, at.z });
        engine::SceneObject::Create("ico", flagObject)->AddComponent<engine::UISprite>()->SetSpriteName("unlock_flag");
        flagObject->AddComponent<engine::BoxCollider>()->SetSize({ FLAG_SIZE, 0.1f, FLAG_SIZE });
        auto flag = flagObject->AddComponent<UnlockFlag>();
        flag->index = area;
        flagObject->SetLayerRecursively(inCityUI);
        flagObject->SetActive(false);
        layer.unlockFlags.emplace_back(flag);
    }
}

}

std::shared_ptr<City> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<MenuList>& menu)
{
    auto object = engine::SceneObject::Create("City", parent);
    // Asleep until whole: the city and its mediator read their parts when they wake.
    object->SetActive(false);
    auto city = object->AddComponent<City>();
    city->cityCamera = CameraUnder(object);
    city->cityUI = OverlayUnder(object, menu);
    auto layer = engine::SceneObject::Create("buildings", object)->AddComponent<BuildingLayer>();
    for (int32_t i = 0; i < INNER_SLOTS; ++i)
        AddSlot(*layer, i, SLOT_STEP * static_cast<float>(i % PER_ROW), SLOT_STEP * static_cast<float>(i / PER_ROW));
    for (int32_t i = 0; i < FIELD_SLOTS; ++i) {
        const auto row = FieldRow(1 + i / BuildingLayer::FIELD_CHUNK);
        AddSlot(*layer, City::FIELD_SLOT_AT + i, row.x + SLOT_STEP * static_cast<float>(i % BuildingLayer::FIELD_CHUNK), row.z);
    }
    AddBlockedAreas(*layer);
    city->buildings = layer;
    if (menu)
        LayMenuOnGround(object, *menu, city->cityCamera.Get());
    CityScenery::Build(*city, object);
    object->AddComponent<ShakeDetector>();
    object->AddComponent<__RegisterMediator>();
    object->SetActive(true);
    return city;
}

std::shared_ptr<TouchCamera> BuildCamera(const std::shared_ptr<engine::SceneObject>& parent) { return CameraUnder(parent); }

std::shared_ptr<InCityUI> BuildOverlay(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<MenuList>& menu)
{
    return OverlayUnder(parent, menu);
}

}
