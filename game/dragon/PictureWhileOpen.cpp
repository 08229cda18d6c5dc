/*
 * Makes a callback that sets a loaded texture only if both owner and picture still resolve when it
 * runs; otherwise the texture is dropped.
 */
#include "game/dragon/PictureWhileOpen.h"
#include "engine/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"

std::function<void(std::shared_ptr<engine::Texture>)> PictureWhileOpen(
    const engine::Weak<engine::UITexture>& picture, const engine::Weak<engine::Component>& owner)
{
    return [picture, owner](std::shared_ptr<engine::Texture> texture) {
        if (!owner.Get())
            return;
        if (auto p = picture.Get())
            p->SetMainTexture(std::move(texture));
    };
}
