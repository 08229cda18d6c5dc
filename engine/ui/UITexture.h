#pragma once
#include "engine/ui/UIWidget.h"
#include <memory>

namespace engine {

class Shader;
class Texture;

// A widget showing a texture (or the part of it in the uv rectangle), optionally
// through its own shader.
class UITexture final : public Cloneable<UITexture, UIWidget> {
public:
    const std::shared_ptr<Texture>& MainTexture() const { return m_texture; }
    void SetMainTexture(std::shared_ptr<Texture> t) { m_texture = std::move(t); }
    // 0..1 texture coordinates: x, y of the bottom-left, then width and height.
    engine::Rect UVRect() const { return m_uv; }
    void SetUVRect(engine::Rect r) { m_uv = r; }
    const std::shared_ptr<engine::Shader>& Shader() const { return m_shader; }
    void SetShader(std::shared_ptr<engine::Shader> s) { m_shader = std::move(s); }
    // The texture's pixel size times the uv rectangle; (0, 0) without a texture.
    Vector2 NaturalSize() const;

    void MakePixelPerfect() override;
    std::string_view TypeName() const override { return "UITexture"; }

private:
    std::shared_ptr<Texture> m_texture;
    engine::Rect m_uv { 0, 0, 1, 1 };
    std::shared_ptr<engine::Shader> m_shader;
};

}
