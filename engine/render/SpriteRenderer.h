#pragma once
#include "engine/render/Renderer.h"
#include <memory>
#include <string>

namespace engine {

class Texture2D;

// A named part of a texture drawn by a sprite renderer.
struct Sprite final {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    engine::Rect rect {};           // pixels in the texture
    Vector2 pivot { 0.5f, 0.5f };   // 0..1 of the rect
    float pixelsPerUnit { 100 };
};

class SpriteRenderer final : public Cloneable<SpriteRenderer, Renderer> {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    std::shared_ptr<engine::Sprite> Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> s) { m_sprite = std::move(s); }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool on) { m_flipX = on; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool on) { m_flipY = on; }

    // The sprite's rectangle in world units around its pivot.
    engine::Bounds GetBounds() const override;
    std::string_view TypeName() const override { return "SpriteRenderer"; }

private:
    std::shared_ptr<engine::Sprite> m_sprite;
    Color m_color {};
    bool m_flipX { false };
    bool m_flipY { false };
};

}
