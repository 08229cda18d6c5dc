#include "game/city/DragonChest.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/dragon/DragonProxy.h"
#include <string>
#include <utility>

void DragonChest::SetUp()
{
    SpecialBuilding::SetUp();
    if (auto material = renderMaterial())
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
}

void DragonChest::Show(std::shared_ptr<DragonVO> shown)
{
    dragon = std::move(shown);
    if (auto* object = Object())
        object->SetActive(DragonProxy::isShowDragonChest(dragon));
}
