#include "game/city/BigShip.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include <string>

void BigShip::SetUp()
{
    SpecialBuilding::SetUp();
    if (auto material = renderMaterial())
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
}

void BigShip::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(effectGO);
}
