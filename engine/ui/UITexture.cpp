#include "engine/ui/UITexture.h"
#include "engine/render/Texture.h"
#include <cmath>

namespace engine {

Vector2 UITexture::NaturalSize() const
{
    if (!m_texture)
        return {};
    return { std::fabs(static_cast<float>(m_texture->Width()) * m_uv.width), std::fabs(static_cast<float>(m_texture->Height()) * m_uv.height) };
}

void UITexture::MakePixelPerfect()
{
    UIWidget::MakePixelPerfect();
    Vector2 size = NaturalSize();
    if (size.x > 0 && size.y > 0)
        SetDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

}
