/*
 * Builds the world map's object tree in code and wires its components together. Build makes the
 * root with its Map, and LayerUnder adds the hex layer with its camera, selection marker, water
 * and march lines. The camera made there is then shared by the water, the drag layer and the tile
 * menu. References are filled in as soon as both ends exist, and the mediator goes on last, just
 * before the root is hidden.
 */
#include "game/map/MapSceneTemplate.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/Layers.h"
#include "engine/ui/UICamera.h"
#include "game/hud/InMapUI.h"
#include "game/hud/MenuListTemplate.h"
#include "game/map/HexLayer.h"
#include "game/map/HexLayerTemplates.h"
#include "game/map/Map.h"
#include "game/map/MapDragLayerTemplate.h"
#include "game/map/MapDrawLayer.h"
#include "game/map/MapWaterManager.h"
#include "game/map/SelectCell.h"
#include "game/march/MarchLineContainer.h"
#include <string>

namespace MapSceneTemplate {

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
constexpr std::string_view IN_MAP_UI_LAYER = "InMapUI";

// Clones the template under parent. A template that can't be loaded gives null, so the callers
// leave that piece out and the rest of the map is still built.
std::shared_ptr<engine::SceneObject> FromTemplate(std::string_view path, const Obj& parent)
{
    auto built = engine::Resources::LoadTemplate(std::string(path));
    return built ? engine::SceneObject::Instantiate(*built, parent) : nullptr;
}

std::shared_ptr<HexLayer> LayerUnder(const Obj& root)
{
    auto object = engine::SceneObject::Create("HexLayer", root);
    object->AddComponent<engine::BoxCollider>();
    auto cameraObject = engine::SceneObject::Create("MapCamera", object);
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetCullingMask(1 << engine::Layers::NameToLayer(HexLayerTemplates::CELL_LAYER));
    // Known before the layer wakes up, which turns it down onto the ground.
    auto layer = std::make_shared<HexLayer>();
    layer->curCamera = camera;
    // Attach takes the finished instance, where AddComponent would make the layer itself and leave
    // no moment to set curCamera first.
    object->Attach(layer);
    auto marker = engine::SceneObject::Create("SelectCell", root)->AddComponent<SelectCell>();
    if (auto highlight = FromTemplate(HexLayerTemplates::SELECT_HIGHLIGHT, root))
        marker->selectCell = highlight;
    layer->selectCell = marker;
    if (auto item = FromTemplate(HexLayerTemplates::WATER_TILE, root)) {
        // The tile handed over as waterItem stays hidden itself. Without the template no water
        // manager is made, and layer->waterManager keeps its default.
        item->SetActive(false);
        auto water = engine::SceneObject::Create("Water", root)->AddComponent<MapWaterManager>();
        water->curCamera = camera;
        water->waterItem = item;
        layer->waterManager = water;
    }
    layer->marchLine = engine::SceneObject::Create("MarchLine", root)->AddComponent<MarchLineContainer>();
    return layer;
}

}

std::shared_ptr<Map> Build(const Obj& parent, const Obj& uiRoot)
{
    auto root = engine::SceneObject::Create("Map", parent);
    auto map = root->AddComponent<Map>();
    auto layer = LayerUnder(root);
    map->hexLayer = layer;
    map->mapCamera = layer->curCamera;
    map->drawLayer = engine::SceneObject::Create("DrawLayer", root)->AddComponent<MapDrawLayer>();
    map->dragLayer = MapDragLayerTemplate::Build(root, layer->curCamera.Get(), layer);
    auto ui = engine::SceneObject::Create("InMapUI", root)->AddComponent<InMapUI>();
    if (uiRoot) {
        // The tile menu lies on the map's ground and takes its taps through the map camera.
        auto plane = engine::SceneObject::Create("menuPlane", root);
        plane->SetLocalEulerAngles({ 90, 0, 0 });
        ui->circleMenu = MenuListTemplate::Instantiate(plane, MenuList::IN_WHERE::IN_MAP);
        // Hides the outer layer: within this block the name means an engine layer number, used as
        // a bit position in both masks below.
        const int layer = engine::Layers::NameToLayer(IN_MAP_UI_LAYER);
        // Runs after the menu is instantiated, so the menu's own objects take the layer too;
        // anything put under the plane later is not covered by this call.
        plane->SetLayerRecursively(layer);
        // The map camera shows the menu too, and its hit test takes only what it shows.
        if (auto camera = map->mapCamera.Get(); camera && camera->Object()) {
            // Adds the menu's bit to the cell bit set in LayerUnder instead of replacing it, or
            // the cells would vanish: with cells on layer 8 and the menu on 9, 256 | 512 gives
            // 768. The event mask takes the menu's bit alone.
            camera->SetCullingMask(camera->CullingMask() | 1 << layer);
            camera->Object()->AddComponent<engine::UICamera>()->EventReceiverMask = 1 << layer;
        }
    }
    map->mapUI = ui;
    // Registered now, while the root is active; the city is shown first.
    root->AddComponent<__RegisterMediator>();
    root->SetActive(false);
    return map;
}

}
