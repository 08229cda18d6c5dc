// The map's textures: each path loaded once for the life of the model, and the map
// object atlas's pictures by object type.
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include <array>
#include <utility>

namespace {

struct Cut {
    MapTypeConstants type;
    MapProxy::AtlasCut cut;
};
// Offsets and sizes in texture coordinates.
constexpr std::array<Cut, 13> ATLAS { {
    { MapTypeConstants::FOOD, { 0, 0.86f, 0.166f, 0.1387f } },
    { MapTypeConstants::WOOD, { 0.166f, 0.86f, 0.166f, 0.1387f } },
    { MapTypeConstants::STONE, { 0.334f, 0.86f, 0.166f, 0.1387f } },
    { MapTypeConstants::ORE, { 0, 0.7285f, 0.166f, 0.1387f } },
    { MapTypeConstants::GOLD, { 0.25f, 0.25f, 0.25f, 0.25f } },
    { MapTypeConstants::RESIDE, { 0.166f, 0.7227f, 0.166f, 0.1387f } },
    { MapTypeConstants::CAMPSITE, { 0.5f, 0.25f, 0.25f, 0.25f } },
    { MapTypeConstants::ALLIANCE_CAMPSITE, { 0.75f, 0.25f, 0.25f, 0.25f } },
    { MapTypeConstants::ALLIANCE_FOOD, { 0.5f, 0.75f, 0.25f, 0.25f } },
    { MapTypeConstants::ALLIANCE_WOOD, { 0.75f, 0.75f, 0.25f, 0.25f } },
    { MapTypeConstants::ALLIANCE_STONE, { 0.5f, 0.5f, 0.25f, 0.25f } },
    { MapTypeConstants::ALLIANCE_ORE, { 0.75f, 0.5f, 0.25f, 0.25f } },
    { MapTypeConstants::MONSTER_DROP, { 0, 0.25f, 0.25f, 0.25f } },
} };

constexpr bool IsCity(int32_t type) { return type == static_cast<int32_t>(MapTypeConstants::CITY); }

std::shared_ptr<engine::Texture> Load(std::string_view path) { return engine::Resources::Load<engine::Texture>(std::string(path)); }

}

// Each path reaches the resource loader at most once, and both setMainTexture overloads share the
// result. The cache holds a strong reference, so a texture stays loaded as long as its entry does.
std::shared_ptr<engine::Texture> MapProxy::LoadOnce(const std::string& path)
{
    if (const auto found = textureLib.find(path); found != textureLib.end())
        return found->second;
    // A path that does not load stays none: it is not tried again.
    auto texture = Load(path);
    textureLib.emplace(path, texture);
    return texture;
}

void MapProxy::setMainTexture(engine::Material& mat, const std::string& path)
{
    // The old texture is taken off before the new one is fetched, so a path that fails to load
    // leaves none rather than the previous picture.
    mat.SetMainTexture(nullptr);
    mat.SetMainTexture(LoadOnce(path));
}

void MapProxy::setMainTexture(engine::UITexture& tex, const std::string& path)
{
    tex.SetMainTexture(nullptr);
    tex.SetMainTexture(LoadOnce(path));
}

// A type without an entry, such as a city, gets a default AtlasCut.
MapProxy::AtlasCut MapProxy::AtlasCutOf(int32_t type)
{
    for (const auto& entry : ATLAS)
        if (static_cast<int32_t>(entry.type) == type)
            return entry.cut;
    return {};
}

// Puts the atlas on the widget here, then passes no material and false to the overload below,
// which leaves it only the UV rectangle to set.
void MapProxy::setAtlasTexture(engine::UITexture& tex, int32_t objtype)
{
    if (!IsCity(objtype))
        setMainTexture(tex, std::string(MAP_ATLAS));
    setAtlasTexture(nullptr, objtype, false, &tex);
}

// matTexture picks the target: true writes offset and scale to the material, false writes one UV
// rectangle to the widget. Wood, for example, gets offset (0.166, 0.86) and size (0.166, 0.1387)
// either way. A city keeps the texture it has, as its picture is not taken from the atlas, but its
// cut is still written.
void MapProxy::setAtlasTexture(engine::Material* mat, int32_t type, bool matTexture, engine::UITexture* tex)
{
    if (matTexture && mat && !IsCity(type))
        setMainTexture(*mat, std::string(MAP_ATLAS));
    const AtlasCut cut = AtlasCutOf(type);
    if (matTexture) {
        if (mat) {
            mat->SetMainTextureOffset({ cut.x, cut.y });
            mat->SetMainTextureScale({ cut.w, cut.h });
        }
    } else if (tex) {
        tex->SetUVRect({ cut.x, cut.y, cut.w, cut.h });
    }
}

// These three icons go straight to the resource loader and are not kept in textureLib.
std::shared_ptr<engine::Texture> MapProxy::MapCampsiteIco() { return Load("Textures/gps/camp"); }
std::shared_ptr<engine::Texture> MapProxy::MapAllianceCampsiteIco() { return Load("Textures/gps/alliance_camp"); }
std::shared_ptr<engine::Texture> MapProxy::MapMonsterIco() { return Load("Textures/gps/monster"); }
