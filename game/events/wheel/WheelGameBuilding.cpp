/*
 * Dresses the wheel game's stand in the city and answers a tap on it. SetUp either hides the
 * object or puts one shared texture on both the stand and its small wheel, each with its own
 * offset and scale. OpenDialog looks up the castle's level afresh on each call, then shows the
 * dialog or a notice. Both methods read the same configured unlock level.
 */
#include "game/events/wheel/WheelGameBuilding.h"
#include "content/GameConfigGDS.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

namespace {

constexpr char WINDOW_STYLE[] = "popbigwindow";

}

void WheelGameBuilding::SetUp()
{
    SpecialBuilding::SetUp();
    if (GameConfigGDS::wheelgame_unlock_level() == 0) {
        // The return below also skips the texture load, so a hidden stand keeps the materials it
        // came with.
        if (auto* object = Object())
            object->SetActive(false);
        return;
    }
    auto texture = engine::Resources::Load<engine::Texture>(std::string(TEXTURE));
    if (auto material = renderMaterial()) {
        material->SetMainTexture(texture);
        material->SetMainTextureOffset(TEXTURE_OFFSET);
        material->SetMainTextureScale(TEXTURE_SCALE);
    }
    // Despite its name this refers to a renderer. If it is gone, the small wheel is skipped and
    // the stand keeps its new texture.
    auto renderer = wheelMaterial.Get();
    if (auto material = renderer ? renderer->Material() : nullptr) {
        material->SetMainTexture(texture);
        material->SetMainTextureOffset(WHEEL_OFFSET);
        material->SetMainTextureScale(WHEEL_SCALE);
    }
}

void WheelGameBuilding::OpenDialog()
{
    auto city = CityProxy::Instance();
    const auto castle = city ? city->City.getCastleBuilding() : nullptr;
    // A missing city or castle counts as level 0. With an unlock level of 5, level 4 gets the
    // notice and level 5 opens the dialog.
    const int32_t level = castle ? castle->level : 0;
    if (level < GameConfigGDS::wheelgame_unlock_level()) {
        ZRAlert::Show(ZR::Translate("alert.warning.wheelgame.limitlevel"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr,
            "", ZRAlert::ALIGN_CENTER);
        return;
    }
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::WHEEL_GAME_DIALOG), std::string(ContentID::WHEEL_GAME_CONTENT), {}, WINDOW_STYLE);
}

void WheelGameBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(wheelMaterial);
}
