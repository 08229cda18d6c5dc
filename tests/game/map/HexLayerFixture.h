#pragma once
// A map scene on the manual clock: the pool "Shapes", the built-in map templates, a UI
// camera taking input, and a hex layer with its camera, water, marker and march lines
// over the two kingdoms of MapTest, on a screen of the size asked for.
#include "core/map/MapLayout.h"
#include "core/scene/ScreenInfo.h"
#include "engine/Layers.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/UICamera.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"
#include "game/map/HexLayerTemplates.h"
#include "game/map/HexLayerTool.h"
#include "game/map/MapCache.h"
#include "game/map/MapWaterManager.h"
#include "game/map/SelectCell.h"
#include "game/march/MarchLineContainer.h"
#include "tests/game/map/MapFixture.h"

namespace maptest {

class HexLayerFixture : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        engine::Input::Reset();
        engine::UICamera::ResetState();
        ScreenInfo::ResetForTests();
        HexLayerTemplates::Register();
        pool = engine::SpawnPool::Create(std::string(MapCache::POOL_NAME));
        uiObject = engine::SceneObject::Create("UICamera");
        uiObject->AddComponent<engine::UICamera>()->EventReceiverMask = 1 << engine::Layers::UI;
        map->sendMapRequest = [this](const std::shared_ptr<ZRClient::ServerVO>&, const MapProxy::Grids& cells, std::optional<MapProxy::Grids>) {
            requests.push_back(cells);
        };
    }
    void TearDown() override
    {
        for (auto& w : waterItems)
            engine::SceneObject::DestroyImmediate(w);
        for (auto& o : { scene, pool ? pool->ObjectPtr() : nullptr, uiObject })
            if (o)
                engine::SceneObject::DestroyImmediate(o);
        engine::Input::Reset();
        engine::UICamera::ResetState();
        engine::Camera::SetScreenSize(1334, 750);
        MapTest::TearDown();
    }

    // The map scene on a screen of w x h pixels; with the tool, cells are pre-created.
    void MakeLayer(int w = 1920, int h = 1080, bool withTool = false)
    {
        engine::Camera::SetScreenSize(w, h);
        scene = engine::SceneObject::Create("Map");
        auto layerObject = engine::SceneObject::Create("HexLayer", scene);
        layerObject->SetActive(false);
        layerObject->AddComponent<engine::BoxCollider>();
        auto cameraObject = engine::SceneObject::Create("MapCamera", layerObject);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetCullingMask(1 << engine::Layers::NameToLayer(HexLayerTemplates::CELL_LAYER));
        layer = layerObject->AddComponent<HexLayer>();
        layer->curCamera = camera;
        auto marker = std::make_shared<SelectCell>();
        auto highlight = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(HexLayerTemplates::SELECT_HIGHLIGHT)), scene);
        marker->selectCell = highlight;
        scene->Attach(marker);
        layer->selectCell = marker;
        layer->marchLine = engine::SceneObject::Create("marchLine", scene)->AddComponent<MarchLineContainer>();
        if (withTool)
            layerObject->AddComponent<HexLayerTool>();
        layerObject->SetActive(true);
    }
    // A water plane under the layer's camera with tiles of the given size.
    std::shared_ptr<MapWaterManager> MakeWater(engine::Vector3 tileScale = { 800, 1, 800 })
    {
        auto item = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(HexLayerTemplates::WATER_TILE)));
        item->SetLocalScale(tileScale);
        item->SetActive(false);
        waterItems.push_back(item);
        auto water = std::make_shared<MapWaterManager>();
        water->curCamera = camera;
        water->waterItem = item;
        engine::SceneObject::Create("water", scene)->Attach(water);
        layer->waterManager = water;
        return water;
    }

    engine::Vector3 CameraAt() const { return camera->Object()->LocalPosition(); }
    engine::Vector3 CellCentre(int32_t x, int32_t y) { return map->Layout().MapCoordToPixel1(x, y); }
    // Puts the camera over a world cell as a drag would, without a frame.
    void PanTo(int32_t x, int32_t y) { layer->MoveCameraPos(CellCentre(x, y)); }

    std::shared_ptr<engine::SpawnPool> pool;
    std::shared_ptr<engine::SceneObject> uiObject;
    std::shared_ptr<engine::SceneObject> scene;
    std::vector<std::shared_ptr<engine::SceneObject>> waterItems;
    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<HexLayer> layer;
    std::vector<MapProxy::Grids> requests;
};

}
