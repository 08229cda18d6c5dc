/*
 * Parses a monster attack report into details and derives titles, health fractions, hit texts and
 * loot from it. ParseContent fills details only when the whole text is accepted; the other methods
 * read from there. Whatever depends on the monster's kind goes through Type(), which replaces an
 * id missing from the monster table by FALLBACK_TYPE. Names, loot and the player's own data are
 * looked up at each call, not stored.
 */
#include "game/social/reports/MonsterContent.h"
#include "content/GDSManager.h"
#include "content/tables/TroopTables.h"
#include "core/json/JsonUtil.h"
#include "core/logging/ZRLog.h"
#include "core/text/TextCompose.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceProxy.h"
#include "game/items/ItemProxy.h"
#include "game/march/MonsterProxy.h"
#include "game/march/MonsterVO.h"
#include "game/player/PlayerProxy.h"
#include <exception>
#include <limits>
#include <memory>

namespace ZRClient {

namespace {

// Finds the table row of a type, or null when the manager, the row or its content is missing. An
// exception from the table is logged and also ends as null, so callers have one failure case to
// handle. The row still belongs to the table.
const MonsterGDS* MonsterRow(int32_t typeId)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        if (const auto* row = gds->monsterGDS().Find(typeId); row && *row)
            return row->get();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("Monster report: the monster table for type " + std::to_string(typeId) + ": " + e.what());
    }
    return nullptr;
}

// With a full health of 2000, a current health of 500 gives 0.25 and a loss of 300 gives 0.15.
float Fraction(int32_t part, int32_t whole)
{
    // A report without full health shows an empty bar, never a division by zero.
    if (whole <= 0)
        return 0.f;
    return static_cast<float>(part) / static_cast<float>(whole);
}

}

bool MonsterContent::ParseContent(const std::string& text)
{
    // The server writes an empty map as an empty list; the reader takes it for one field by
    // field, so no text is changed.
    const std::string& fixed = text;
    const std::string where = "mail " + std::to_string(id) + " content";
    MonsterJson read {};
    if (!JsonUtil::FillObject(fixed, read, where)) {
        details = {};
        return false;
    }
    // The keyword key, read apart: the one value parsed a second time is a small text.
    const auto value = JsonUtil::Parse(fixed, where);
    // A text without typeid, or with a null one, is still a valid report: type_id stays -1 and
    // Type() settles it later.
    if (value && value->is_object())
        if (const auto* t = value->as_object().if_contains("typeid")) {
            // The range is checked before the cast, which would otherwise change the id. A value
            // such as 3000000000 is logged and leaves type_id at -1, and the report is still
            // accepted.
            if (t->is_int64() && t->get_int64() >= std::numeric_limits<int32_t>::min() && t->get_int64() <= std::numeric_limits<int32_t>::max())
                read.type_id = static_cast<int32_t>(t->get_int64());
            else if (t->is_uint64() || t->is_int64()) {
                ZRLog::PrintfError(where + ": typeid out of range");
            } else if (!t->is_null()) {
                // A typeid of another kind, such as a string or a fraction, rejects the whole
                // report.
                ZRLog::PrintfError(where + ": typeid is no integer");
                details = {};
                return false;
            }
        }
    // Assigned last, so a half-read report never ends up in details.
    details = std::move(read);
    return true;
}

// FALLBACK_TYPE is returned without checking that it has a row itself, so MonsterRow(Type()) can
// still be null; ico() allows for that.
int32_t MonsterContent::Type() const { return MonsterRow(details.type_id) ? details.type_id : FALLBACK_TYPE; }

// Not const, because it writes the settled id back into details.
int32_t MonsterContent::type_id()
{
    details.type_id = Type();
    return details.type_id;
}

std::string MonsterContent::SummaryTitle() const { return ZR::Translate("dialogs.message.monster.summarytitle"); }

std::string MonsterContent::summary() const
{
    // Tested first: a report whose monster had disappeared shows the invalid attack text whatever
    // its hit counts say.
    if (hasDisappear())
        return ZR::Translate("dialogs.message.monster.invalidattack");
    if (details.critical_hits < 1)
        return title();
    return ZR::Translate("common.criticalmonster");
}

std::string MonsterContent::title() const
{
    return ZR::Translate(isKilled() ? "dialogs.message.killmonster" : "dialogs.message.attackmonster", { { "level", level() }, { "name", monsterName() } });
}

std::string MonsterContent::level() const
{
    // When the monster had disappeared, the level comes from the MonsterProxy entry for the type,
    // not from the report.
    if (!hasDisappear())
        return std::to_string(details.monster_level);
    return std::to_string(MonsterProxy::getMonster(0, Type())->level());
}

std::string MonsterContent::monsterName() const { return MonsterProxy::getMonsterName(MonsterRow(Type())); }

float MonsterContent::percent() const { return Fraction(details.monster_hp_delta, details.monster_hp_max); }
float MonsterContent::hppercent() const { return Fraction(details.monster_hp_current, details.monster_hp_max); }

std::string MonsterContent::normalHit() const { return ZR::Translate("common.attackmonster.normal", { { "num", std::to_string(details.normal_hits) } }); }
std::string MonsterContent::criticalHit() const { return ZR::Translate("common.attackmonster.critial", { { "num", std::to_string(details.critical_hits) } }); }
std::string MonsterContent::attack() const { return ZR::Translate("attack.monster.streak_level", { { "level", std::to_string(details.streak_level) } }); }
std::string MonsterContent::attackBuff() const { return "+" + std::to_string(details.attack_bonus) + "% " + ZR::Translate("common.attack"); }

// Builds the rewards in the order of the loot entries. The result can be empty even when hasLoot()
// is true, namely when no key leads to an item.
std::vector<RewardPtr> MonsterContent::rewardList() const
{
    std::vector<RewardPtr> out;
    if (!hasLoot())
        return out;
    const auto items = ItemProxy::Instance();
    for (const auto& [key, count] : *details.looted_items) {
        const auto itemId = ParseIdText<int32_t>(key);
        // A key that is no number and a missing proxy both give an empty info, so they take the
        // same skip as an unknown item.
        auto info = itemId && items ? items->getGdsItemVO(*itemId) : IItemDisplay::ItemInfo {};
        if (!info.record.has_value()) {
            ZRLog::PrintfError("mail " + std::to_string(id) + ": loot key \"" + key + "\" is no item");
            continue;
        }
        auto reward = std::make_shared<RewardVO>();
        reward->item = info.record;
        reward->item_ico = info.icon;
        reward->itemName = info.name;
        reward->itemDesc = info.desc;
        reward->itemCount = count;
        out.push_back(std::move(reward));
    }
    return out;
}

int32_t MonsterContent::ico() const
{
    const auto* row = MonsterRow(Type());
    return row ? row->AVATAR : MonsterProxy::AVATAR_DEFAULT;
}

std::string MonsterContent::PlayerName() const
{
    // Report text is wrapped as OutsideText and goes through AddBrackets, just as the player's own
    // name does below.
    if (!details.player_name.empty())
        return Utils::AddBrackets(ZR::OutsideText(details.alliance_tag), ZR::OutsideText(details.player_name));
    const auto player = PlayerProxy::Instance();
    const ZR::OutsideText name = player ? player->Name() : ZR::OutsideText();
    const auto alliance = AllianceProxy::Instance();
    if (alliance && alliance->HasAlliance())
        return Utils::AddBrackets(alliance->alliance->tag, name);
    // Without an alliance there is no tag to bracket, so the name is turned into label markup
    // directly.
    return name.Markup();
}

}
