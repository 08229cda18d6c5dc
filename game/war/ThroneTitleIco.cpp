#include "game/war/ThroneTitleIco.h"
#include "engine/ui/UISprite.h"

void ThroneTitleIco::SetThroneTitle(int32_t value)
{
    title = value;
    if (auto s = icon.Get())
        s->SetSpriteName(std::string(SPRITE_PREFIX) + std::to_string(value));
}
