/*
 * Sizes the sprite's box from its pixel rect and offsets it so that the pivot lies on the object's
 * local origin. A centred pivot gives no offset, while pivot.x = 0 shifts the box right by half
 * its width.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::GetBounds() const
{
    if (!m_sprite || m_sprite->pixelsPerUnit <= 0)
        return Renderer::GetBounds();
    float w = m_sprite->rect.width / m_sprite->pixelsPerUnit;
    float h = m_sprite->rect.height / m_sprite->pixelsPerUnit;
    Vector3 center { (0.5f - m_sprite->pivot.x) * w, (0.5f - m_sprite->pivot.y) * h, 0 };
    return ToWorld(engine::Bounds(center, { w, h, 0 }));
}

}
