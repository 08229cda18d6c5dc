#include "engine/ui/UISprite.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

const UISpriteData* UISprite::GetAtlasSprite() const
{
    return m_atlas ? m_atlas->GetSprite(m_spriteName) : nullptr;
}

Vector2 UISprite::NaturalSize() const
{
    const UISpriteData* s = GetAtlasSprite();
    if (!s)
        return {};
    return { static_cast<float>(s->width + s->paddingLeft + s->paddingRight),
             static_cast<float>(s->height + s->paddingTop + s->paddingBottom) };
}

void UISprite::MakePixelPerfect()
{
    UIWidget::MakePixelPerfect();
    if (m_type == Type::Sliced || m_type == Type::Tiled || m_type == Type::Advanced)
        return;
    Vector2 size = NaturalSize();
    if (size.x > 0 && size.y > 0)
        SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
}

}
