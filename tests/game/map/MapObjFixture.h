#pragma once
// Map objects spawned from the pool as the cell layers take them, over the map world of
// MapTest, with the monster model cache and a main scene whose map parks models, and
// textures that carry their path as name.
#include "content/bundles/Bundles.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/march/MonsterProxy.h"
#include "tests/game/map/HexLayerFixture.h"

namespace maptest {

constexpr int32_t T(MapTypeConstants t) { return static_cast<int32_t>(t); }
constexpr int32_t ICE = 83; // terrain that is always in view

// Whether a part is switched on; a missing part is off.
inline bool On(const engine::SceneObject* o) { return o && o->ActiveSelf(); }
template <typename C>
bool On(const engine::Weak<C>& c)
{
    if constexpr (std::is_same_v<C, engine::SceneObject>)
        return On(c.Get().get());
    else
        return c.Get() && On(c.Get()->Object());
}

class MapObjFixture : public HexLayerFixture {
protected:
    void SetUp() override
    {
        HexLayerFixture::SetUp();
        // Models loaded by earlier tests stay cached by key otherwise.
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        ZR::MVC::Facade::Instance().RegisterProxy(monsters);
        main = engine::SceneObject::Create("MainGame");
        game = main->AddComponent<MainGame>();
        mapView = engine::SceneObject::Create("Map", main)->AddComponent<Map>();
        game->map = mapView;
        app.Step();
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(main);
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        HexLayerFixture::TearDown();
    }
    template <typename T>
    std::shared_ptr<T> Spawn(const std::string& name)
    {
        auto o = MapCache::Instance().Spawn(name, 1);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // A record at (40, 50) of kingdom 1 on ice unless fogged (kingdom 2 on grass).
    static std::shared_ptr<ZRClient::MapCellVO> Cell(int32_t objType, int32_t typeId = -1, bool fogged = false)
    {
        auto r = std::make_shared<ZRClient::MapCellVO>(40, 50, fogged ? 2 : 1);
        r->obj_type = objType;
        r->obj_typeid = typeId;
        r->type = fogged ? 1 : ICE;
        r->level = 3;
        return r;
    }
    // A texture under path, named after it.
    static std::shared_ptr<engine::Texture2D> Texture(const std::string& path)
    {
        auto t = std::make_shared<engine::Texture2D>(2, 2);
        t->SetName(path);
        engine::Resources::Register<engine::Texture>(path, t);
        return t;
    }
    static std::string TextureName(engine::Renderer& r)
    {
        auto m = r.Material();
        return m && m->MainTexture() ? m->MainTexture()->Name() : "";
    }

    std::shared_ptr<MonsterProxy> monsters { std::make_shared<MonsterProxy>() };
    std::shared_ptr<engine::SceneObject> main;
    std::shared_ptr<MainGame> game;
    std::shared_ptr<Map> mapView;
};

}
