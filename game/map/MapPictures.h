#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/map/MapProxy.h"
#include <string>
#include <string_view>

namespace MapPictures {
// The protection mask's picture of castles, fields and guard towers.
inline constexpr std::string_view SAFETY_TEXTURE = "Effects/Safety/map_safety";
}

// A renderer of kind T under parent, drawn with its own material.
template <typename T>
std::shared_ptr<T> DrawnPicture(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, engine::Vector3 size)
{
    auto object = engine::SceneObject::Create(name, parent);
    object->SetLocalScale(size);
    auto renderer = object->AddComponent<T>();
    auto material = engine::Material::Create("Unlit/Transparent");
    material->SetName(name);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// A flat picture under parent, drawn with its own material.
inline std::shared_ptr<engine::Renderer> FlatPicture(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, engine::Vector3 size)
{
    auto renderer = DrawnPicture<engine::MeshRenderer>(parent, name, size);
    renderer->Object()->AddComponent<engine::MeshFilter>();
    return renderer;
}

// A map object of kind T on root, with its picture "tile".
template <typename T>
std::shared_ptr<T> DrawnMapObject(const std::shared_ptr<engine::SceneObject>& root)
{
    auto obj = root->AddComponent<T>();
    obj->tile = FlatPicture(root, "tile", { 173, 1, 200 });
    return obj;
}

// Puts a map texture on a renderer's material through the map model, which loads each
// path once; nothing without the model.
inline void SetMapTexture(engine::Renderer& renderer, std::string_view path)
{
    auto proxy = MapProxy::Instance();
    auto material = renderer.Material();
    if (proxy && material)
        proxy->setMainTexture(*material, std::string(path));
}

// A protection mask: on, with its texture, place and size.
inline void ShowSafetyMask(const engine::Weak<engine::Renderer>& mask, std::string_view texture, engine::Vector3 position, engine::Vector3 scale)
{
    auto r = mask.Get();
    auto* object = r ? r->Object() : nullptr;
    if (!object)
        return;
    object->SetActive(true);
    SetMapTexture(*r, texture);
    object->SetLocalPosition(position);
    object->SetLocalScale(scale);
}
