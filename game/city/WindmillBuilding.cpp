/*
 * Sets the windmill's texture during set-up and supplies the dialog that SpecialBuilding opens
 * after its camera move; highlight and camera stay with the base class.
 */
#include "game/city/WindmillBuilding.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/city/CityRssNavigation.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

void WindmillBuilding::SetUp()
{
    SpecialBuilding::SetUp();
    if (auto material = renderMaterial())
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
}

void WindmillBuilding::OpenDialog()
{
    // Without a frame manager the tap still highlights and moves the camera, but no window opens.
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(CityRssNavigation::WINDOW_ID), std::string(CityRssNavigation::CONTENT_ID), {},
                     std::string(CityRssNavigation::WINDOW_STYLE));
}
