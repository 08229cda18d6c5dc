/*
 * Registers the builders for the world map's objects, each under the resource path it is later
 * loaded by. A builder receives a root object and adds components, pictures and children to it.
 * Names passed through Obj get the path prefix that MapCache::Spawn also uses, so the two sides
 * agree on short names such as "decTile". Paths that do not belong to the map object pool are
 * registered directly, and castles and other map objects add their own in the same call.
 */
#include "game/map/HexLayerTemplates.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/Template.h"
#include "game/hud/effects/FlyEffectTemplates.h"
#include "game/map/CastleTemplates.h"
#include "game/map/DrawLine.h"
#include "engine/render/LineRenderer.h"
#include "game/map/HexCell.h"
#include "game/map/HexCellBaseLayer.h"
#include "game/map/HexCellDataLayer.h"
#include "game/map/HexCellFogLayer.h"
#include "game/map/HexLayer.h"
#include "game/map/MapCache.h"
#include "game/map/MapDecoObj.h"
#include "game/map/MapDrawLayer.h"
#include "game/map/MapFogObj.h"
#include "game/map/MapObjTemplates.h"
#include "game/map/MapPictures.h"
#include "game/map/MapResideObj.h"
#include "game/map/MapTileObj.h"
#include "ui/widgets/DepthAdjust.h"

namespace {

using Root = std::shared_ptr<engine::SceneObject>;

void BaseTile(const Root& root)
{
    // Each side picture is a child named by its index, "side0", "side1" and so on, and is stored
    // at that index in the tile's fixed set of sides. The sides start inactive, so a new tile
    // shows none of them until one is switched on.
    auto tile = DrawnMapObject<MapTileObj>(root);
    for (size_t i = 0; i < tile->sides.size(); ++i) {
        auto side = FlatPicture(root, "side" + std::to_string(i), { 173, 1, 200 });
        side->Object()->SetActive(false);
        tile->sides[i] = side;
    }
}

void DecoTile(const Root& root)
{
    auto deco = DrawnMapObject<MapDecoObj>(root);
    // The tile picture is read without a check, so DrawnMapObject must have set it before this
    // step. The depth adjuster goes on the picture's own object, and the deco keeps a reference to
    // it.
    deco->storeDepth = deco->tile.Get()->Object()->shared_from_this()->AddComponent<DepthAdjust>();
}

void Cell(const Root& root)
{
    // The layer is set on the root because the root carries the collider.
    root->SetLayer(engine::Layers::NameToLayer(HexLayerTemplates::CELL_LAYER));
    root->AddComponent<engine::BoxCollider>()->SetSize({ 173.2f, 1, 200 });
    auto cell = root->AddComponent<HexCell>();
    cell->baseLayer = engine::SceneObject::Create("baseLayer", root)->AddComponent<HexCellBaseLayer>();
    cell->dataLayer = engine::SceneObject::Create("dataLayer", root)->AddComponent<HexCellDataLayer>();
    cell->fogLayer = engine::SceneObject::Create("fogLayer", root)->AddComponent<HexCellFogLayer>();
}

void Obj(std::string_view name, engine::Resources::Builder build)
{
    // For "fogTile" the path is "Prefabs/Map/MapObj/fogTile", the same one MapCache::Spawn builds
    // for that name; a different prefix here would make Spawn find no template.
    engine::Resources::RegisterTemplate(std::string(MapCache::TEMPLATE_ROOT) + std::string(name), std::move(build));
}

}

void HexLayerTemplates::Register()
{
    engine::Resources::RegisterTemplate(std::string(HexLayer::CELL_TEMPLATE), Cell);
    Obj("baseTile", BaseTile);
    Obj("fogTile", [](const Root& r) { DrawnMapObject<MapFogObj>(r); });
    Obj("decTile", DecoTile);
    Obj("resideTile", [](const Root& r) { DrawnMapObject<MapResideObj>(r); });
    CastleTemplates::Register();
    MapObjTemplates::Register();
    // A territory's outline: the outline on the root, its first line on a child.
    engine::Resources::RegisterTemplate(std::string(MapDrawLayer::DRAW_LINE_PREFAB), [](const Root& r) {
        auto draw = r->AddComponent<DrawLine>();
        auto line = engine::SceneObject::Create("line", r)->AddComponent<engine::LineRenderer>();
        line->SetSharedMaterial(engine::Material::Create("Lines"));
        draw->line = line;
    });
    Obj("explore_effect", FlyEffectTemplates::ExploreEffectTemplate()->build);
    engine::Resources::RegisterTemplate(std::string(WATER_TILE), [](const Root& r) {
        // The water picture is given as 1 by 1 by 1 and gets its extent from this scale, 800 along
        // x and z.
        r->SetLocalScale({ 800, 1, 800 });
        r->SetLayer(engine::Layers::NameToLayer("Water"));
        FlatPicture(r, "water", { 1, 1, 1 });
    });
    engine::Resources::RegisterTemplate(std::string(SELECT_HIGHLIGHT), [](const Root& r) {
        r->SetLocalPosition({ 0, 2, 0 });
        FlatPicture(r, "highlight", { 173, 1, 200 });
    });
}
