/*
 * Gives the big ship its texture and opens its menu. OpenDialog turns the entry table into menu
 * items, and each item's action opens the window of its entry through the frame manager. The menu
 * is opened with the ship's slot number, which BigShipMediator later looks for when a menu closes,
 * to drop the highlight.
 */
#include "game/city/BigShip.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/city/BigShipMediator.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuItemIcoConstants.h"
#include "game/hud/MenuListItemVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <any>
#include <memory>
#include <string>

namespace {

// Initialising this constant does the registration; the value itself isn't read.
const bool registered = ZR::MVC::RegisterAttribute::Register<BigShip, BigShipMediator>();

}

const std::array<BigShip::Entry, 3> BigShip::ENTRIES { {
    { "common.seven_days", MenuItemIcoConstants::SEVEN_DAYS, WindowID::SEVENDAYS_LOGIN_DIALOG, ContentID::SEVENDAYS_LOGIN_CONTENT,
        WindowStyle::POP_WINDOW },
    { "ship.income.name", MenuItemIcoConstants::MONTH_CARD, WindowID::WEEKMONTHCARDVIEW_DIALOG, ContentID::WEEKMONTHCARDVIEW_CONTENT,
        WindowStyle::POP_BIG_WINDOW },
    { "iap.name.growthfund", MenuItemIcoConstants::CASTLE_REWARDS, WindowID::CASTLELEVELACHIEVEMENTVIEW_DIALOG,
        ContentID::CASTLELEVELACHIEVEMENTVIEW_CONTENT, WindowStyle::POP_BIG_WINDOW },
} };

void BigShip::SetUp()
{
    // The base set-up comes first, and the texture is then put on the mesh material that
    // renderMaterial finds.
    SpecialBuilding::SetUp();
    if (auto material = renderMaterial())
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
}

void BigShip::OpenDialog()
{
    auto menu = CircleMenuProxy::Instance();
    auto* object = Object();
    if (!menu || !object)
        return;
    auto list = std::make_shared<ZRView::MenuListItemVO>();
    // Each action keeps its own copy of the entry and looks up the frame manager when it runs, not
    // when the menu is built.
    for (const Entry& entry : ENTRIES)
        list->Add(ZRView::MenuItemVO(std::string(entry.title), {}, std::string(entry.icon),
            [entry] {
                if (auto frames = ZRFrameManager::Instance())
                    frames->Show(std::string(entry.window), std::string(entry.content), {}, std::string(entry.style));
            },
            true));
    menu->ShowMenu(list, object->Position(), std::any(MENU_PARAM));
}

void BigShip::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(effectGO);
}
