/*
 * Turns the live main scene into two short texts by reading what its labels hold, not the player
 * data behind them. Both functions start from the MainGame instance and follow weak references; a
 * missing link ends in a "(none)" text or a dash instead of a failure.
 */
#include "app/startup/SceneSummary.h"
#include "engine/ui/UILabel.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingElement.h"
#include "game/city/City.h"
#include "game/city/Slot.h"
#include "game/city/WallElement.h"
#include "game/hud/Chrome.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "game/mainscene/MainGame.h"
#include <string>

namespace {

// A label that is gone reads as "-", the same mark LevelOf gives a view without a badge.
std::string TextOf(const engine::Weak<engine::UILabel>& label)
{
    auto shown = label.Get();
    return shown ? shown->Text() : std::string("-");
}

// The level the view's badge shows; "-" for a view without one (the empty ground).
std::string LevelOf(const BaseBuilding& view)
{
    if (const auto* element = dynamic_cast<const BuildingElement*>(&view))
        return TextOf(element->lblLevel);
    if (const auto* walls = dynamic_cast<const WallElement*>(&view))
        return TextOf(walls->lblLevel);
    return "-";
}

}

std::string CitySummaryText()
{
    auto game = MainGame::Instance();
    auto city = game ? game->city.Get() : nullptr;
    if (!city)
        return "city: (none)";
    std::string text = "city:";
    int shown = 0;
    for (const auto& slot : city->SlotViews()) {
        auto view = slot ? slot->Building() : nullptr;
        // Slots without a view and views with a negative type_id are left out and not counted, so
        // a city of nothing else ends in "(no building shown)".
        if (!view || view->type_id < 0)
            continue;
        const auto* object = view->Object();
        std::string type = object ? object->Name() : std::string("?");
        // Cuts from the mark to the end of the name: "Farm(Clone)" becomes "Farm".
        if (const auto clone = type.find("(Clone)"); clone != std::string::npos)
            type.erase(clone);
        text += "\n  slot " + std::to_string(slot->Id()) + ": " + type + " level " + LevelOf(*view);
        ++shown;
    }
    return shown ? text : text + " (no building shown)";
}

std::string HudSummaryText()
{
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    if (!chrome)
        return "hud: (none)";
    auto resource = chrome->resource.Get();
    auto gold = chrome->gold.Get();
    auto avatar = chrome->avatar.Get();
    std::string text = "hud:";
    // A missing panel drops its whole group, while a missing label in a present panel still prints
    // as "-".
    if (resource)
        text += " food " + TextOf(resource->lblFood) + ", wood " + TextOf(resource->lblWood) + ", stone " + TextOf(resource->lblStone) + ", ore "
            + TextOf(resource->lblOre) + ", power " + TextOf(resource->lblPower);
    if (gold)
        text += ", gold " + TextOf(gold->lblGold);
    if (avatar)
        text += ", level " + TextOf(avatar->lblLevel);
    return text;
}
