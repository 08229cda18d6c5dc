/*
 * Turns the JSON text of a gathering report into the strings, icon and item list its row shows.
 * Parsing replaces the details and drops the cached items, which are rebuilt from the raw JSON on
 * the next request. Site names go from the map type number to a member name and from there to a
 * translation key.
 */
#include "game/social/reports/GatheringContent.h"
#include "content/resources/ResourceManager.h"
#include "core/json/JsonUtil.h"
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MonsterProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include <boost/json.hpp>
#include <cctype>
#include <limits>
#include <memory>

namespace ZRClient {

bool GatheringContent::ParseContent(const std::string& text)
{
    // The cache belongs to the previous details; left in place, it would show the old report's
    // items.
    _items.reset();
    GatheringJson read {};
    const bool ok = JsonUtil::FillObject(text, read, "mail " + std::to_string(id) + " content");
    // A failed read may have filled some fields, so the details go back to defaults instead of
    // keeping half a report.
    details = ok ? std::move(read) : GatheringJson {};
    return ok;
}

void GatheringContent::ParseFail()
{
    _items.reset();
    details = {};
}

std::string GatheringContent::SummaryTitle() const { return ZR::Translate("dialogs.message.gathering.title"); }

std::string GatheringContent::summary() const
{
    const std::string monster = MonsterProxy::GetMonsterNameByResourceLevel(details.resource_type, details.resource_kind, details.resource_level);
    std::string prefix, site;
    // A level other than 0 puts the monster name and level before the sentence and names the site
    // by its resource; level 0 has no prefix and takes the alliance territory's site name.
    if (details.resource_level != 0) {
        prefix = monster + " " + ZR::Translate("common.lv") + std::to_string(details.resource_level) + " ";
        site = resDesc();
    } else {
        site = AllianceTerritoryProxy::GetResourceSiteName(details.resource_type);
    }
    return prefix + ZR::Translate("dialogs.message.gathering.summarydesc", { { "type", site } });
}

std::string GatheringContent::resType() const
{
    const auto name = MapTypeName(details.resource_type);
    if (!name)
        return std::to_string(details.resource_type);
    std::string upper = *name;
    // The cast matters because toupper is undefined for negative char values.
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string GatheringContent::resDesc() const
{
    std::string lower = resType();
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // FOOD becomes "common.food.name"; an unlisted type 99 becomes "common.99.name".
    return ZR::Translate("common." + lower + ".name");
}

std::string GatheringContent::resIco() const { return ResourceManager::Instance().GetMapResourceIco(details.resource_type); }

const std::vector<ItemPtr>& GatheringContent::items() const
{
    if (_items)
        return *_items;
    // The cache is filled before the check, so content that is not an object is remembered as an
    // empty list.
    _items.emplace();
    const auto& value = *details.items;
    if (!value.is_object())
        return *_items;
    for (const auto& entry : value.get_object()) {
        const auto itemId = ParseIdText<int32_t>(std::string_view(entry.key()));
        const auto& count = entry.value();
        // Only whole numbers within int32 pass: 3 is taken, 3.0 is parsed as a double and skipped.
        // Zero and negative counts are let through.
        const bool countOk = count.is_int64() && count.get_int64() >= std::numeric_limits<int32_t>::min()
            && count.get_int64() <= std::numeric_limits<int32_t>::max();
        if (!itemId || !countOk) {
            ZRLog::PrintfError("mail " + std::to_string(id) + ": item \"" + std::string(entry.key()) + "\" is no item id and count");
            continue;
        }
        _items->push_back(std::make_shared<ItemVO>(*itemId, static_cast<int32_t>(count.get_int64())));
    }
    return *_items;
}

}
