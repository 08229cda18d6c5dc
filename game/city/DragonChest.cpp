/*
 * Shows the gift chest when DragonProxy finds one due for the given dragon, and passes taps with
 * that dragon to the handler its mediator installs.
 */
#include "game/city/DragonChest.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "core/mvc/RegisterAttribute.h"
#include "game/city/DragonLairMediators.h"
#include "game/dragon/DragonProxy.h"
#include <string>
#include <utility>

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonChest, DragonChestMediator>();
}

void DragonChest::SetUp()
{
    (void)registered;
    SpecialBuilding::SetUp();
    // A renderer already assigned is kept; the slot's own is the fallback when the reference is
    // empty.
    if (auto slot = renderSlot(); slot && !mesh.Get())
        mesh = slot->GetComponent<engine::MeshRenderer>();
    if (auto material = renderMaterial())
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
}

void DragonChest::Show(std::shared_ptr<DragonVO> shown)
{
    dragon = std::move(shown);
    // A null dragon goes into the test as well, so the proxy decides about the chest in that case
    // too.
    if (auto* object = Object())
        object->SetActive(DragonProxy::isShowDragonChest(dragon));
}

void DragonChest::OpenDialog()
{
    if (ClickHandler)
        ClickHandler(dragon);
}

void DragonChest::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(mesh);
}
