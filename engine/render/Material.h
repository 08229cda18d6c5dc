#pragma once
#include "engine/Math.h"
#include "engine/render/Shader.h"
#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

// A shader plus property values by name. Any property can be set; HasProperty answers
// from the shader. Unset values read as the shader's usual defaults: colours white,
// numbers 0, textures none, texture offset (0, 0) and scale (1, 1).
class Material final {
public:
    explicit Material(std::shared_ptr<engine::Shader> shader);
    // A material of the named shader; its shader is null when the table has none.
    static std::shared_ptr<Material> Create(const std::string& shaderName);
    // A copy with the same shader and values (an instance material).
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<engine::Shader>& Shader() const { return m_shader; }
    void SetShader(std::shared_ptr<engine::Shader> shader) { m_shader = std::move(shader); }
    bool HasProperty(const std::string& name) const { return m_shader && m_shader->HasProperty(name); }

    // -1 means the shader's queue.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_queue = queue; }

    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color c) { m_colors[name] = c; }
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { m_floats[name] = v; }
    // Integers are stored as floats, as the engine does.
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }

    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { m_textures[name] = std::move(t); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vector2 v) { m_offsets[name] = v; }
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 v) { m_scales[name] = v; }
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 v) { SetTextureOffset("_MainTex", v); }
    Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 v) { SetTextureScale("_MainTex", v); }

private:
    std::string m_name;
    std::shared_ptr<engine::Shader> m_shader;
    int m_queue { -1 };
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
    std::map<std::string, Vector2, std::less<>> m_offsets;
    std::map<std::string, Vector2, std::less<>> m_scales;
};

}
