#include "game/dragon/DragonTemplates.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include <string>

void DragonTemplates::Register()
{
    engine::Resources::RegisterTemplate(std::string(DEFAULT_MODEL), [](const std::shared_ptr<engine::SceneObject>& root) {
        root->AddComponent<engine::Animator>();
        auto body = engine::SceneObject::Create("body", root);
        auto renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
        auto material = engine::Material::Create("Unlit/Texture");
        material->SetName("dragon_type_0");
        renderer->SetSharedMaterial(material);
    });
}
