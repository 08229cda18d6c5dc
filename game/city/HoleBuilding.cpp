/*
 * Gives the cave its piece of the city texture at set-up and opens the small game window through
 * the frame manager; without a manager, opening the dialog does nothing.
 */
#include "game/city/HoleBuilding.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

void HoleBuilding::SetUp()
{
    SpecialBuilding::SetUp();
    if (auto material = renderMaterial()) {
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
        material->SetMainTextureOffset(TEXTURE_OFFSET);
        material->SetMainTextureScale(TEXTURE_SCALE);
    }
}

void HoleBuilding::OpenDialog()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WINDOW_ID), std::string(CONTENT_ID), {}, std::string(WINDOW_STYLE));
}
