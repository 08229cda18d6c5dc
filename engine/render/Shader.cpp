/*
 * Holds a program-wide table of shaders by name, filled with the built-in ones the first time it
 * is needed. Find and Register take the table's mutex, so lookups and replacements may come from
 * different threads. Shaders are handed out as shared pointers, so those who find the same name
 * get the same object until Register replaces the entry.
 */
#include "engine/render/Shader.h"
#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

namespace {
using T = ShaderPropertyType;
// Materials without a queue of their own rely on these values; 2000 is also the default in
// Register.
constexpr int kGeometry = 2000;
constexpr int kTransparent = 3000;

struct BuiltIn {
    const char* name;
    std::vector<Shader::Property> properties;
    int queue;
};

// The engine's and the widget toolkit's shaders that code finds by name.
const std::vector<BuiltIn>& BuiltIns()
{
    // Built once on the first call. Each entry gives the name, the properties that HasProperty
    // will report, and the queue.
    static const std::vector<BuiltIn> table {
        { "Unlit/Transparent Colored", { { "_MainTex", T::Texture } }, kTransparent },
        { "Unlit/Transparent Colored (Gray)", { { "_MainTex", T::Texture } }, kTransparent },
        { "Unlit/Text", { { "_MainTex", T::Texture } }, kTransparent },
        { "Unlit/Texture", { { "_MainTex", T::Texture } }, kGeometry },
        { "Unlit/Transparent", { { "_MainTex", T::Texture } }, kTransparent },
        { "Unlit/Color", { { "_Color", T::Color } }, kGeometry },
        { "Sprites/Default", { { "_MainTex", T::Texture }, { "_Color", T::Color } }, kTransparent },
        { "Standard", { { "_Color", T::Color }, { "_MainTex", T::Texture }, { "_Glossiness", T::Float }, { "_Metallic", T::Float }, { "_BumpMap", T::Texture } }, kGeometry },
        { "Diffuse", { { "_Color", T::Color }, { "_MainTex", T::Texture } }, kGeometry },
        { "Mobile/Diffuse", { { "_MainTex", T::Texture } }, kGeometry },
        { "Mobile/FadeState", { { "_MainTex", T::Texture }, { "_Color", T::Color }, { "specularFactor", T::Float } }, kGeometry },
        { "Particles/Additive", { { "_TintColor", T::Color }, { "_MainTex", T::Texture }, { "_InvFade", T::Float } }, kTransparent },
        { "Particles/Additive (Soft)", { { "_MainTex", T::Texture }, { "_InvFade", T::Float } }, kTransparent },
        { "Particles/Alpha Blended", { { "_TintColor", T::Color }, { "_MainTex", T::Texture }, { "_InvFade", T::Float } }, kTransparent },
    };
    return table;
}

struct Table {
    // Guards the map only, not the fields of the shaders in it.
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    Table()
    {
        // No lock is needed here, since the language lets just one thread initialise the static
        // table while others wait.
        for (const auto& b : BuiltIns())
            shaders[b.name] = std::make_shared<Shader>(b.name, b.properties, b.queue);
    }
};
Table& TheTable()
{
    static Table t;
    return t;
}
}

Shader::Shader(std::string name, std::vector<Property> properties, int renderQueue)
    : m_name(std::move(name))
    , m_properties(std::move(properties))
    , m_queue(renderQueue)
{
}

std::shared_ptr<Shader> Shader::Find(const std::string& name)
{
    auto& t = TheTable();
    // Held until the return value is made, so the pointer is copied before another thread can
    // replace the entry.
    std::lock_guard lock(t.mutex);
    auto it = t.shaders.find(name);
    return it == t.shaders.end() ? nullptr : it->second;
}

void Shader::Register(const std::string& name, std::vector<Property> properties, int renderQueue)
{
    auto& t = TheTable();
    std::lock_guard lock(t.mutex);
    // Puts a new object in the entry instead of changing the old one, which lives on while a
    // material still holds it.
    t.shaders[name] = std::make_shared<Shader>(name, std::move(properties), renderQueue);
}

bool Shader::HasProperty(const std::string& property) const
{
    // Names must match exactly, case included. The built-in "Unlit/Color" has "_Color" but answers
    // false for "_MainTex".
    return std::any_of(m_properties.begin(), m_properties.end(), [&](const Property& p) { return p.name == property; });
}

}
