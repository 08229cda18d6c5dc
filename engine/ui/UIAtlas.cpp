/*
 * Stores sprites in one list and finds them by a linear scan over names. AddSprite keeps names
 * unique, which lets GetSprite stop at the first match.
 */
#include "engine/ui/UIAtlas.h"
#include <algorithm>

namespace engine {

void UIAtlas::AddSprite(UISpriteData sprite)
{
    for (auto& s : m_sprites)
        if (s.name == sprite.name) {
            // Overwriting in place keeps the sprite's position in the list.
            s = std::move(sprite);
            return;
        }
    m_sprites.push_back(std::move(sprite));
}

bool UIAtlas::RemoveSprite(std::string_view name)
{
    return std::erase_if(m_sprites, [&](const UISpriteData& s) { return s.name == name; }) > 0;
}

// The pointer aims into the list, so use it only until the next AddSprite or RemoveSprite.
const UISpriteData* UIAtlas::GetSprite(std::string_view name) const
{
    for (auto& s : m_sprites)
        if (s.name == name)
            return &s;
    return nullptr;
}

std::vector<std::string> UIAtlas::GetListOfSprites() const
{
    std::vector<std::string> names;
    names.reserve(m_sprites.size());
    for (auto& s : m_sprites)
        names.push_back(s.name);
    return names;
}

}
