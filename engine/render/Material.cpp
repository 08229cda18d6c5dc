/*
 * Answers property queries from per-type maps keyed by name, with a default for names that were
 * not set. The render queue comes from the material first and its shader second.
 */
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
template <typename Map, typename V>
V Lookup(const Map& map, const std::string& name, V fallback)
{
    // find does not insert, so asking for an unknown name leaves the material unchanged.
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}

Material::Material(std::shared_ptr<engine::Shader> shader) : m_shader(std::move(shader)) { }

std::shared_ptr<Material> Material::Create(const std::string& shaderName) { return std::make_shared<Material>(Shader::Find(shaderName)); }

int Material::RenderQueue() const
{
    // A negative m_queue means no override: with -1 and a shader queue of 3000 the result is 3000.
    // A material without a shader gets 2000.
    if (m_queue >= 0)
        return m_queue;
    return m_shader ? m_shader->RenderQueue() : 2000;
}

Color Material::GetColor(const std::string& name) const { return Lookup(m_colors, name, Color::White()); }
float Material::GetFloat(const std::string& name) const { return Lookup(m_floats, name, 0.f); }
std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const { return Lookup(m_textures, name, std::shared_ptr<Texture> {}); }
Vector2 Material::GetTextureOffset(const std::string& name) const { return Lookup(m_offsets, name, Vector2 {}); }
// The default is 1 on both axes, not 0, so an unset scale leaves texture coordinates as they are
// when multiplied in.
Vector2 Material::GetTextureScale(const std::string& name) const { return Lookup(m_scales, name, Vector2 { 1, 1 }); }

}
