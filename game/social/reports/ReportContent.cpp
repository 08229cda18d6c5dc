/*
 * Reads a battle report and answers, from the parsed copy in details, what the mail and report
 * views show: outcome, titles, pictures, names, troop lines, bonuses and loot. ParseContent fills
 * details and the getters compute from it on each call. Titles and pictures hang on the outcome,
 * which GetPvPReportType works out from the current player's side and which then serves as an
 * index into the tables below. The head picture's name is remembered between calls in m_headbg.
 */
#include "game/social/reports/ReportContent.h"
#include "content/GameConfigGDS.h"
#include "core/reward/DisplayLookups.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/dragon/DragonProxy.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffTypeConstants.h"
#include "game/social/reports/PvpReportJson.h"
#include <algorithm>
#include <array>

namespace ZRClient {

namespace {

using T = PvPReportTypeConstants;

// Map types as plain integers, so they compare directly with target_objtype from the report.
constexpr int32_t CITY = static_cast<int32_t>(MapTypeConstants::CITY);
constexpr int32_t THRONE = static_cast<int32_t>(MapTypeConstants::THRONE);
constexpr int32_t ALLIANCE_BUILDING = static_cast<int32_t>(MapTypeConstants::ALLIANCE_BUILDING);
constexpr int32_t CAMPSITE = static_cast<int32_t>(MapTypeConstants::CAMPSITE);
constexpr int32_t ALLIANCE_CAMPSITE = static_cast<int32_t>(MapTypeConstants::ALLIANCE_CAMPSITE);
// Effect ids are a property id times ten plus a kind digit.
constexpr int64_t TROOP_ATTACK_EFFECT = 301001LL * 10;
// This makes 3010020. Its kind digit is 0, which GetReportBonus reads as a percentage.
constexpr int64_t TROOP_DEFENSE_EFFECT = 301002LL * 10;

// Translation keys for one outcome: city when a city was the target, other for the remaining
// targets. A null key makes title() return an empty string. Camps do not reach this table, as
// title() answers for them first.
struct TitleRow {
    const char* city;
    const char* other;
};
// By outcome, ATTACK_SUCCEED first.
constexpr std::array<TitleRow, 7> TITLES { {
    { "dialogs.pvpreport.siegesucceed", "dialogs.pvpreport.battlesucceed" },
    { "dialogs.pvpreport.siegefailed", "dialogs.pvpreport.battlefailed" },
    { "dialogs.pvpreport.siegefailedcompletely", "dialogs.pvpreport.battlefailedcompletely" },
    { "dialogs.pvpreport.defensesucceed", "dialogs.pvpreport.battlesucceed" },
    { "dialogs.pvpreport.defensefailed", "dialogs.pvpreport.battlefailed" },
    { "dialogs.pvpreport.siegefailed", "dialogs.pvpreport.siegefailed" },
    { nullptr, nullptr },
} };

// Picture names for one outcome, chosen by the kind of target; camp serves ordinary and alliance
// camps alike.
struct HeadRow {
    const char* city;
    const char* other;
    const char* camp; // nullptr: the field stays as it is
};
// The outcome is cast to an index without a range check, so the order and number of rows must
// follow PvPReportTypeConstants, here and in TITLES.
constexpr std::array<HeadRow, 7> HEADS { {
    { "msg_5", "msg_11", "msg_15" },
    { "msg_8", "msg_12", "msg_14" },
    { "msg_8", "msg_12", nullptr },
    { "msg_9", "msg_11", nullptr },
    { "msg_10", "msg_12", nullptr },
    { "msg_8", "msg_8", nullptr },
    { nullptr, nullptr, "msg_14" },
} };

// Gives 0 while no player is loaded; the reader then counts as being on neither side, unless a
// player list itself holds 0.
int32_t CurrentPlayerId()
{
    auto player = PlayerProxy::Instance();
    return player && player->playerVO ? player->playerId() : 0;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// An empty list gives a default value, 0 for numbers, so callers need no check of their own.
template <typename V>
V At0(const std::vector<V>& list) { return list.empty() ? V {} : list.front(); }

// The false result on an empty list lets ParseContent notice that a report lacks the building's
// entry.
template <typename L>
bool DropFirst(L& list)
{
    if (list.empty())
        return false;
    list.erase(list.begin());
    return true;
}

// Looks for an effect id among the report's boosts, which are keyed by text, and loads the
// matching buff icon. The attack effect is searched as 3010010. No boosts, or no such key, gives
// null, meaning there is no icon to show.
std::shared_ptr<engine::Texture> BoostIcon(const std::optional<ReportCounts>& boosts, int64_t effect, BuffTypeConstants buff)
{
    // Having the key is enough; the number stored with it is not read.
    if (!boosts || !boosts->count(std::to_string(effect)))
        return nullptr;
    return engine::Resources::Load<engine::Texture2D>(BuffProxy::getBuffIconPath(static_cast<int32_t>(buff)));
}

// Requests an icon for each learned talent and puts it into icoDic under the talent's key as its
// texture is delivered. The map may therefore still be incomplete when this returns.
void LoadTalents(const std::optional<ReportCounts>& talents, const std::shared_ptr<ReportContent::IconMap>& icoDic, engine::Component* owner)
{
    auto items = ItemProxy::Instance();
    if (!talents || !icoDic || !items)
        return;
    for (const auto& [key, level] : *talents) {
        const auto id = ReportKeyId(key);
        // Talents below level 1 and keys that give no positive id are left out.
        if (level < 1 || !id || *id < 1)
            continue;
        // The callback holds the map weakly, so a view that has dropped its map is not kept
        // waiting for icons, and a late texture is simply discarded.
        std::weak_ptr<ReportContent::IconMap> weak = icoDic;
        // The key is copied into the callback, since the report that owns it may be replaced
        // before the texture arrives.
        items->loadItemIconTexture2D(DragonProxy::getDragonTalentIconPath(*id), [weak, key = key](std::shared_ptr<engine::Texture> texture) {
            if (auto map = weak.lock())
                map->insert_or_assign(key, std::move(texture));
        }, owner);
    }
}

// Lines merged by type, in the order types are first met.
void Merge(std::vector<ReportTroop>& lines, const ReportCounts& counts, int32_t ReportTroop::*field)
{
    // The field pointer says which count is written. If survivors are 101:5 and the dead are 101:2
    // and 102:3, two calls leave one line for 101 with 5 survived and 2 killed, and a second line
    // for 102 with 3 killed. Counts are assigned, not added up.
    for (const auto& [key, count] : counts) {
        if (key == "0")
            continue;
        const auto type = ReportKeyId(key);
        if (!type)
            continue;
        auto it = std::find_if(lines.begin(), lines.end(), [&](const ReportTroop& l) { return l.type == *type; });
        if (it == lines.end()) {
            lines.push_back(ReportTroop { *type });
            it = std::prev(lines.end());
        }
        (*it).*field = count;
    }
}

// The detail lists may be shorter than the player list. A missing entry reads as an empty one, and
// the static object keeps the returned reference valid.
const ReportCounts& Entry(const std::vector<ReportCounts>& lists, size_t i)
{
    static const ReportCounts none;
    return i < lists.size() ? lists[i] : none;
}

}

// The getters use details without a null check, so it starts as a blank report, and ParseFail puts
// a blank one back.
ReportContent::ReportContent() : details(std::make_shared<PvpReportJson>()) { }
ReportContent::~ReportContent() = default;

bool ReportContent::ParseContent(const std::string& text)
{
    // Parsing goes into a separate object that replaces details only at the end. A failed parse
    // thus leaves the previous report whole, with no half-trimmed lists.
    auto read = std::make_shared<PvpReportJson>();
    if (!ReadPvpReport(text, *read, id))
        return false;
    // The six lists run in parallel, one entry per defender, so the first must leave all of them
    // together. Otherwise a player's name would sit beside another one's id or troops. If any list
    // is empty, the whole report is refused.
    if (read->target_objtype == ALLIANCE_BUILDING || read->target_objtype == THRONE) {
        // The first defender of these is the building itself, not a player.
        const bool ok = DropFirst(read->d_player_id) && DropFirst(read->d_player_name) && DropFirst(read->d_player_avatar)
            && DropFirst(read->d_detail_troops_rest) && DropFirst(read->d_detail_troops_dead) && DropFirst(read->d_detail_troops_wounded);
        if (!ok)
            return false;
    }
    details = std::move(read);
    return true;
}

void ReportContent::ParseFail() { details = std::make_shared<PvpReportJson>(); }

bool ReportContent::isAttacker() const { return Contains(details->a_player_id, CurrentPlayerId()); }
bool ReportContent::isDefender() const { return Contains(details->d_player_id, CurrentPlayerId()); }

// Gives 0 for an attacker, 1 for a defender and -1 for someone on neither side. Attackers are
// tested first, so an id in both lists counts as attacking.
int32_t ReportContent::GetRoleByPlayerId() const
{
    if (isAttacker())
        return 0;
    return isDefender() ? 1 : -1;
}

// True when nobody came back and the losses stay under the configured minimum. With a minimum of
// 100, losing all 40 troops sent qualifies; losing all 150, or having one survivor out of 40, does
// not.
bool ReportContent::hideFullPvPReport2Attacker() const
{
    return survivedATroops() <= 0 && lostATroops() < GameConfigGDS::attacker_lost_troops_min();
}

// The order of the tests matters: a succ of 0 outranks the winner, and a winner of 0 means that
// the attacking side won.
PvPReportTypeConstants ReportContent::AttackerType() const
{
    if (details->succ == 0)
        return T::PROTECTION_FAILED;
    if (details->winner == 0)
        return T::ATTACK_SUCCEED;
    // Camp attacks get the ordinary defeat even when the full report would be hidden; the camp
    // texts and pictures have no entry for a complete defeat.
    if (!hideFullPvPReport2Attacker() || IsCampsite() || IsAllianceCampsite())
        return T::ATTACK_FAILED;
    return T::ATTACK_FAILED_COMPLETELY;
}

// Only a winner of 1 is a successful defence; any other value counts as a failed one.
PvPReportTypeConstants ReportContent::DefenderType() const { return details->winner == 1 ? T::DEFENSE_SUCCEED : T::DEFENSE_FAILED; }

// A done_time of -1 marks a camp that disappeared, and is tested before anyone's side. A reader
// who is not an attacker gets the defender's outcome, even when on neither side.
PvPReportTypeConstants ReportContent::GetPvPReportType() const
{
    if (details->done_time == -1)
        return T::CAMPSITE_DISAPPEAR;
    return isAttacker() ? AttackerType() : DefenderType();
}

// Takes the side from the caller instead of the current player and skips the done_time test, so it
// does not return CAMPSITE_DISAPPEAR.
PvPReportTypeConstants ReportContent::GetSinglePVPReportType(bool attacker) const { return attacker ? AttackerType() : DefenderType(); }

int32_t ReportContent::TargetType() const { return details->target_objtype; }
bool ReportContent::IsCampsite() const { return details->target_objtype == CAMPSITE; }
bool ReportContent::IsAllianceCampsite() const { return details->target_objtype == ALLIANCE_CAMPSITE; }
bool ReportContent::IsThrone() const { return details->target_objtype == THRONE; }
bool ReportContent::IsAllianceBuilding() const { return details->target_objtype == ALLIANCE_BUILDING; }
bool ReportContent::hasCampsiteDisappear() const { return details->done_time == -1; }

// Resources change hands only when a city falls, so this holds for the winning attacker and the
// beaten defender alike, but not for other targets.
bool ReportContent::HaveResource() const
{
    const auto type = GetPvPReportType();
    return (type == T::ATTACK_SUCCEED || type == T::DEFENSE_FAILED) && details->target_objtype == CITY;
}

std::string ReportContent::title() const
{
    if (IsCampsite() || IsAllianceCampsite())
        return ZR::Translate("dialogs.message.barbariancamp.title");
    // Indexed by the current player's outcome, so the two sides of one battle read different
    // titles.
    const auto& row = TITLES[static_cast<size_t>(GetPvPReportType())];
    const char* key = details->target_objtype == CITY ? row.city : row.other;
    return key ? ZR::Translate(key) : std::string();
}

// The outcome comes from the caller, so either side's line can be made. Attack outcomes name the
// defender and defence outcomes the attacker, using the first player of that side.
std::string ReportContent::getSubTitle(PvPReportTypeConstants type) const
{
    if (IsCampsite() || IsAllianceCampsite()) {
        // Camps have no player to name, so their level goes into the text instead.
        const std::map<std::string, std::string> level { { "level", std::to_string(details->d_level) } };
        switch (type) {
        case T::ATTACK_SUCCEED: return ZR::Translate("dialogs.barbariancamp.battlesucceed", level);
        case T::ATTACK_FAILED: return ZR::Translate("dialogs.barbariancamp.battlefailed", level);
        case T::CAMPSITE_DISAPPEAR: return ZR::Translate("dialogs.message.monster.invalidattack");
        default: return {};
        }
    }
    const bool city = details->target_objtype == CITY;
    const std::string defender = Utils::AddBrackets(details->d_alliance_tag, At0(details->d_player_name));
    const std::string attacker = Utils::AddBrackets(details->a_alliance_tag, At0(details->a_player_name));
    switch (type) {
    case T::ATTACK_SUCCEED:
    case T::ATTACK_FAILED:
    case T::ATTACK_FAILED_COMPLETELY:
        return ZR::Translate(city ? "dialogs.pvpreport.attackcity" : "dialogs.pvpreport.attackres", { { "player", defender } });
    case T::DEFENSE_SUCCEED:
    case T::DEFENSE_FAILED:
        return ZR::Translate(city ? "dialogs.pvpreport.defensecity" : "dialogs.pvpreport.defenseres", { { "player", attacker } });
    // Uses the city wording whatever the target was.
    case T::PROTECTION_FAILED: return ZR::Translate("dialogs.pvpreport.attackcity", { { "player", defender } });
    default: return {};
    }
}

std::string ReportContent::msgIco() const
{
    if (IsCampsite())
        return "ico_mail_campsite";
    if (IsAllianceCampsite())
        return "ico_mail_alliance_campsite";
    // Outcomes other than the two defence ones, among them a failure against protection, share the
    // attack icon.
    const auto type = GetPvPReportType();
    return type == T::DEFENSE_SUCCEED || type == T::DEFENSE_FAILED ? "ico_mail_defend" : "ico_mail_attack";
}

// Looks up the picture for the outcome and target and remembers it. Where the table has no name,
// the previous result is returned, so the answer can depend on an earlier call through headbg() or
// singleheadbg().
std::string ReportContent::HeadPicture(PvPReportTypeConstants type) const
{
    const auto& row = HEADS[static_cast<size_t>(type)];
    const char* name = IsCampsite() || IsAllianceCampsite() ? row.camp : details->target_objtype == CITY ? row.city : row.other;
    if (name)
        m_headbg = name;
    return m_headbg;
}

std::string ReportContent::headbg() const { return HeadPicture(GetPvPReportType()); }
std::string ReportContent::singleheadbg(bool attacker) const { return HeadPicture(GetSinglePVPReportType(attacker)); }

ZR::OutsideText ReportContent::attackername() const { return TaggedName(details->a_alliance_tag, At0(details->a_player_name)); }
ZR::OutsideText ReportContent::attackernamenoAllianceTag() const { return At0(details->a_player_name); }

// A camp has no player or alliance behind it, so its name is made from its level; the variant
// without a tag does the same.
ZR::OutsideText ReportContent::defendername() const
{
    if (IsCampsite() || IsAllianceCampsite())
        return Utils::GetCampsiteName(details->d_level);
    return TaggedName(details->d_alliance_tag, At0(details->d_player_name));
}

ZR::OutsideText ReportContent::defendernamenoAllianceTag() const
{
    if (IsCampsite() || IsAllianceCampsite())
        return Utils::GetCampsiteName(details->d_level);
    return At0(details->d_player_name);
}

// The references point into details, so do not hold them across ParseContent or ParseFail, which
// replace it.
const std::vector<int32_t>& ReportContent::GetPlayerIds(bool attacker) const { return attacker ? details->a_player_id : details->d_player_id; }
const std::vector<int32_t>& ReportContent::GetPlayerAvatars(bool attacker) const { return attacker ? details->a_player_avatar : details->d_player_avatar; }

// All players of a side get the same tag, as the report carries one per side. The result keeps the
// order of the player ids.
std::vector<ZR::OutsideText> ReportContent::GetPlayerNames(bool attacker) const
{
    const auto& names = attacker ? details->a_player_name : details->d_player_name;
    const auto& tag = attacker ? details->a_alliance_tag : details->d_alliance_tag;
    std::vector<ZR::OutsideText> out;
    out.reserve(names.size());
    for (const auto& name : names)
        out.push_back(TaggedName(tag, name));
    return out;
}

std::string ReportContent::aAllianceBadge() const { return details->a_alliance_badge; }
std::string ReportContent::dAllianceBadge() const { return details->d_alliance_badge; }
int64_t ReportContent::attackerAllianceId() const { return details->a_alliance_id; }
int32_t ReportContent::attack_throne_title_type() const { return details->a_title_id; }
int32_t ReportContent::defence_throne_title_type() const { return details->d_title_id; }
int32_t ReportContent::campsite_level() const { return details->d_level; }
int32_t ReportContent::x() const { return details->x; }
int32_t ReportContent::y() const { return details->y; }
int32_t ReportContent::aCityX() const { return details->a_city_x; }
int32_t ReportContent::aCityY() const { return details->a_city_y; }

// Thrones, alliance buildings and camps are places of their own, so the battle's position is used
// for them; for other targets it is the defender's city. dCityY follows the same rule and must
// change along with it.
int32_t ReportContent::dCityX() const
{
    const int32_t t = details->target_objtype;
    return t == THRONE || t == ALLIANCE_BUILDING || t == CAMPSITE || t == ALLIANCE_CAMPSITE ? details->x : details->d_city_x;
}

int32_t ReportContent::dCityY() const
{
    const int32_t t = details->target_objtype;
    return t == THRONE || t == ALLIANCE_BUILDING || t == CAMPSITE || t == ALLIANCE_CAMPSITE ? details->y : details->d_city_y;
}

int32_t ReportContent::aLostPower() const { return details->a_power_delta; }
int32_t ReportContent::dLostPower() const { return details->d_power_delta; }
int32_t ReportContent::aDragonType() const { return details->a_dragon_type; }
int32_t ReportContent::aDragonLevel() const { return details->a_dragon_level; }
int32_t ReportContent::dDragonType() const { return details->d_dragon_type; }
int32_t ReportContent::dDragonLevel() const { return details->d_dragon_level; }

int32_t ReportContent::totalATroops() const { return ReportSum(details->a_troops_before); }
int32_t ReportContent::survivedATroops() const { return ReportSum(details->a_troops_after); }
int32_t ReportContent::woundedATroops() const { return ReportSum(details->a_troops_wounded); }
// Lost covers killed and wounded together. With 100 troops before, 60 after and 25 wounded, 40 are
// lost and 15 killed. The subtraction runs in 64 bits so that it cannot overflow, and Wrap32
// brings the result back to 32.
int32_t ReportContent::lostATroops() const { return Wrap32(static_cast<int64_t>(totalATroops()) - survivedATroops()); }
int32_t ReportContent::killedATroops() const { return Wrap32(static_cast<int64_t>(totalATroops()) - survivedATroops() - woundedATroops()); }
int32_t ReportContent::totalDTroops() const { return ReportSum(details->d_troops_before); }
int32_t ReportContent::survivedDTroops() const { return ReportSum(details->d_troops_after); }
int32_t ReportContent::woundedDTroops() const { return ReportSum(details->d_troops_wounded); }
int32_t ReportContent::lostDTroops() const { return Wrap32(static_cast<int64_t>(totalDTroops()) - survivedDTroops()); }
int32_t ReportContent::killedDTroops() const { return Wrap32(static_cast<int64_t>(totalDTroops()) - survivedDTroops() - woundedDTroops()); }
int32_t ReportContent::lostDTraps() const { return details->d_trap_lost(); }

// Gives the troop lines of one side, keyed by player id. Entry i of each detail list belongs to
// player i, which is why ParseContent has to keep the defenders' lists aligned.
ReportContent::TroopLines ReportContent::GetReportTroops(bool attacker) const
{
    const auto& ids = attacker ? details->a_player_id : details->d_player_id;
    const auto rest = attacker ? details->A_detail_troops_rest() : details->D_detail_troops_rest();
    const auto dead = attacker ? details->A_detail_troops_dead() : details->D_detail_troops_dead();
    const auto wounded = attacker ? details->A_detail_troops_wounded() : details->D_detail_troops_wounded();
    TroopLines result;
    // With ids 7, 7 and 9, entry 0 is skipped and the lines for 7 come from entry 1.
    for (size_t i = 0; i < ids.size(); ++i) {
        // A repeated first id is the same player listed once for the building it held.
        if (i == 0 && ids.size() >= 2 && ids[0] == ids[1])
            continue;
        std::vector<ReportTroop> lines;
        Merge(lines, Entry(rest, i), &ReportTroop::survied);
        Merge(lines, Entry(dead, i), &ReportTroop::killed);
        if (!wounded.empty())
            Merge(lines, Entry(wounded, i), &ReportTroop::wounded);
        // Traps are reported for the defending side as a whole, so they are added to entry 0
        // alone, and only when both the before and after counts are present.
        if (!attacker && i == 0 && details->d_traps_before && details->d_traps_after) {
            for (const auto& [key, before] : *details->d_traps_before) {
                const auto type = ReportKeyId(key);
                if (key == "0" || !type)
                    continue;
                const auto found = details->d_traps_after->find(key);
                // A trap type absent from the later counts has none left: 50 before and no entry
                // after gives 50 lost, while 20 after gives 30.
                const int32_t after = found != details->d_traps_after->end() ? found->second : 0;
                lines.push_back(ReportTroop { *type, before, after, -1, Wrap32(static_cast<int64_t>(before) - after), after });
            }
        }
        // Should an id turn up again later in the list, its last entry wins.
        result.insert_or_assign(ids[i], std::move(lines));
    }
    return result;
}

// Makes one row per bonus whose key is a readable id; without bonus data the result is empty.
std::vector<ReportBonus> ReportContent::GetReportBonus(bool attacker) const
{
    const auto& bonus = attacker ? details->a_troop_bonus : details->d_troop_bonus;
    std::vector<ReportBonus> out;
    if (!bonus)
        return out;
    for (const auto& [key, value] : *bonus) {
        const auto effect = ReportKeyId(key);
        if (!effect)
            continue;
        // The last digit tells the kind: 3010010 ends in 0 and is shown as a percentage, whereas
        // an id ending in 1 would be a flat value.
        out.push_back(ReportBonus { Utils::getPropertyName(*effect), false, value, *effect % 10 != 0 });
    }
    return out;
}

// Only the first number of the looted list is used, and an empty list counts as 0.
ReportResourceVO ReportContent::Looted(const std::vector<int32_t>& list, const char* key) const { return ReportResourceVO(At0(list), ZR::Translate(key)); }
ReportResourceVO ReportContent::wood() const { return Looted(details->wood_looted, "common.wood.name"); }
ReportResourceVO ReportContent::food() const { return Looted(details->food_looted, "common.food.name"); }
ReportResourceVO ReportContent::stone() const { return Looted(details->stone_looted, "common.stone.name"); }
ReportResourceVO ReportContent::ore() const { return Looted(details->ore_looted, "common.ore.name"); }

// Turns looted item ids into display rewards, first-time loot ahead of the ordinary loot. An item
// in both lists appears twice, once with isFirst set.
std::vector<RewardPtr> ReportContent::getCampsiteRewards() const
{
    std::vector<RewardPtr> out;
    auto items = ItemProxy::Instance();
    auto add = [&](const ReportCounts& list, bool first) {
        for (const auto& [key, count] : list) {
            const auto itemId = ReportKeyId(key);
            if (!itemId)
                continue;
            auto reward = std::make_shared<RewardVO>();
            // The item data is asked first. Ids 2 and 1 have a built-in icon and name for when it
            // knows no such item, and these two are all that can be shown while there is no
            // ItemProxy.
            auto info = items ? items->getGdsItemVO(*itemId) : IItemDisplay::ItemInfo {};
            if (info.record.has_value()) {
                reward->item = info.record;
                reward->itemName = info.name;
                reward->itemDesc = info.desc;
            } else if (*itemId == 2) {
                reward->item_ico = "common_gold";
                reward->itemName = reward->itemDesc = ZR::Translate("common.alliancefunds");
            } else if (*itemId == 1) {
                reward->item_ico = "common_sliver";
                reward->itemName = reward->itemDesc = ZR::Translate("common.loyalty");
            } else {
                // An id with neither item data nor a built-in name is dropped, since there would
                // be nothing to show for it.
                continue;
            }
            reward->itemCount = count;
            reward->isFirst = first;
            out.push_back(std::move(reward));
        }
    };
    add(details->looted_items_first, true);
    add(details->looted_items, false);
    return out;
}

std::shared_ptr<engine::Texture> ReportContent::troopAttackBoostA() const { return BoostIcon(details->a_troop_boost, TROOP_ATTACK_EFFECT, BuffTypeConstants::ATTACK); }
std::shared_ptr<engine::Texture> ReportContent::troopDefenseBoostA() const { return BoostIcon(details->a_troop_boost, TROOP_DEFENSE_EFFECT, BuffTypeConstants::DEFENSE); }
std::shared_ptr<engine::Texture> ReportContent::troopAttackBoostD() const { return BoostIcon(details->d_troop_boost, TROOP_ATTACK_EFFECT, BuffTypeConstants::ATTACK); }
std::shared_ptr<engine::Texture> ReportContent::troopDefenseBoostD() const { return BoostIcon(details->d_troop_boost, TROOP_DEFENSE_EFFECT, BuffTypeConstants::DEFENSE); }

// The caller must keep icoDic alive until the icons arrive, because the loader holds it only
// weakly.
void ReportContent::dragonAttackTalents(const std::shared_ptr<IconMap>& icoDic, engine::Component* owner) const { LoadTalents(details->a_dragon_talents, icoDic, owner); }
void ReportContent::dragonDefenseTalents(const std::shared_ptr<IconMap>& icoDic, engine::Component* owner) const { LoadTalents(details->d_dragon_talents, icoDic, owner); }

}
