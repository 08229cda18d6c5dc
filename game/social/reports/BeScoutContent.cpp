/*
 * Words the notice about being scouted. The kind of place picks a pair of translation keys, one
 * for the title and one for the description, and the report's names fill their placeholders. A
 * failed scouting bypasses that choice in the description, though not in the title.
 */
#include "game/social/reports/BeScoutContent.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "game/map/MapTypeConstants.h"
#include "game/war/AllianceBuildingVO.h"
#include <string_view>

namespace ZRClient {

namespace {

using M = MapTypeConstants;

// The typeName flag marks texts with a "typename" placeholder, which title and desc fill with the
// building's name; of the sets below only TERRITORY has it.
struct Words {
    std::string_view title, desc;
    bool typeName { false };
};

// The keys of a scouted place; none for a place without words.
const Words* WordsOf(int32_t place)
{
    // Static storage keeps the returned pointers valid after the call.
    static constexpr Words CITY { "dialogs.message.bescoutcitysummary", "dialogs.message.bescoutcity.desc" };
    static constexpr Words RESOURCE { "dialogs.message.bescoutressummary", "dialogs.message.bescoutres.desc" };
    static constexpr Words RESIDE { "dialogs.message.bescouttroopsummary", "dialogs.message.bescoutreside.desc" };
    static constexpr Words THRONE { "dialogs.message.bescoutthronesummary", "dialogs.message.bescoutthrone.desc" };
    static constexpr Words TERRITORY { "dialogs.message.bescoutterritorysummary", "dialogs.message.bescoutterritory.desc", true };
    if (place == static_cast<int32_t>(M::CITY))
        return &CITY;
    // One set of words serves the whole inclusive range, so any map type numbered between FOOD and
    // GOLD is worded as a resource site.
    if (place >= static_cast<int32_t>(M::FOOD) && place <= static_cast<int32_t>(M::GOLD))
        return &RESOURCE;
    if (place == static_cast<int32_t>(M::RESIDE))
        return &RESIDE;
    if (place == static_cast<int32_t>(M::THRONE))
        return &THRONE;
    if (place == static_cast<int32_t>(M::ALLIANCE_BUILDING))
        return &TERRITORY;
    return nullptr;
}

}

std::string BeScoutContent::SummaryTitle() const { return ZR::Translate("dialogs.message.bescout.summarytitle"); }

std::string BeScoutContent::title() const
{
    const Words* words = WordsOf(details.target_objtype);
    if (!words)
        return {};
    std::map<std::string, std::string> pairs;
    if (words->typeName)
        pairs["typename"] = AllianceBuildingVO::GetBuildingNameByTypeId(details.target_objtypeid);
    return ZR::Translate(words->title, pairs);
}

std::string BeScoutContent::desc() const
{
    const std::string player = Utils::AddBrackets(details.alliance_name, details.player_name);
    // Any value but 1 counts as a failed scouting. This is tested before the place, so a failure
    // has a text even where WordsOf returns null and the title is empty.
    if (details.succ != 1)
        return ZR::Translate("dialogs.message.bescoutfail", { { "player", player }, { "itemname", ZR::Translate("buff.anti_scout") } });
    const Words* words = WordsOf(details.target_objtype);
    if (!words)
        return {};
    std::map<std::string, std::string> pairs { { "player", player } };
    if (words->typeName)
        pairs["typename"] = AllianceBuildingVO::GetBuildingNameByTypeId(details.target_objtypeid);
    return ZR::Translate(words->desc, pairs);
}

}
