/*
 * Joins throne records from the server with rows of the static GDS tables and gives screens the
 * names, buffs, rewards and countdowns they show. Seeding copies plain server fields; what the
 * tables hold is looked up by id when a getter is called. A title goes from its type to its title
 * row, from there to a buff id and then to the buff row. A getter that finds no row answers 0,
 * false, null or a fallback text, and exceptions from the tables are caught and logged here.
 * Effect lists, chest rows and rewards are kept after the first read, so ids must be set before.
 */
#include "game/war/ThroneVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "game/items/ItemProxy.h"
#include "game/property/PropertyProxy.h"
#include "content/tables/PropertyConstants.h"
#include <exception>
#include <string>
#include <utility>

namespace ZRClient {

namespace {

// Null stands for a missing manager, a missing or empty row and a failed read alike, so the tower
// getters need a single test.
std::shared_ptr<FieldBuildingGDS> FieldRow(int32_t typeId)
{
    const auto gds = GDSManager::Instance();
    try {
        if (gds)
            if (const auto* row = gds->fieldBuildingGDS().Find(typeId); row && *row)
                return *row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("ThroneTower: field building: ") + e.what());
        return nullptr;
    }
    // A missing manager ends here too, so this warning alone does not prove that the table lacks
    // the row. A read that threw has already returned and is logged once.
    ZRLog::PrintfWarning("ThroneTower: no GDS_field_building row " + std::to_string(typeId));
    return nullptr;
}

// Held as plain integers because tower kinds are stored as int32_t, and constexpr so that they can
// serve as case labels.
constexpr int32_t ATTACK = static_cast<int32_t>(PropertyConstants::TROOP_ATTACK);
constexpr int32_t DEFENSE = static_cast<int32_t>(PropertyConstants::TROOP_DEFENSE);
constexpr int32_t HP = static_cast<int32_t>(PropertyConstants::TROOP_HP);

// The title and description keys of a tower kind; none for another type.
std::pair<const char*, const char*> TowerKeys(int32_t type)
{
    switch (type) {
    case ATTACK: return { "common.attacktower.title", "common.attacktower.desc" };
    case DEFENSE: return { "common.defensetower.title", "common.defensetower.desc" };
    case HP: return { "common.lifetower.title", "common.lifetower.desc" };
    // The null key tells title() and desc() to return empty text instead of translating.
    default: return { nullptr, nullptr };
    }
}

}

// Takes the title type from the row as well. Seed a record only with a row of its own title:
// ThroneVO::Title searches by this type, and an effect list already built in m_buff is not
// rebuilt.
void ThroneTitleVO::Seed(const ZRServer::ApiThroneTitlesVO& row)
{
    titleType = row.title_id;
    playerId = row.player_id;
    playerName = row.player_name;
    allianceTag = row.alliance_tag;
    avatar = row.player_icon;
    endTime = row.end_time;
}

// The effect list may stay, since it depends on the title type and not on the holder.
void ThroneTitleVO::Reset()
{
    playerId = 0;
    playerName.clear();
    allianceTag.clear();
    avatar = 0;
    endTime = 0;
}

// Widened to 64 bits before the subtraction. An endTime of 1000 at server time 940 gives 60, at
// 1010 it gives -10; after Reset the result is the negated server time.
int64_t ThroneTitleVO::LeftTime() const { return int64_t { endTime } - Settings::ServerTime(); }


namespace {

std::shared_ptr<TitleGDS> TitleRow(int32_t title)
{
    const auto gds = GDSManager::Instance();
    try {
        return gds ? gds->GetTitleGDS(title) : nullptr;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("ThroneTitleVO: title " + std::to_string(title) + ": " + e.what());
        return nullptr;
    }
}

// Scans the table row by row on each call. Id 0 is what BuffId() answers without a title row, so
// it ends the search before the scan.
std::shared_ptr<BuffGDS> BuffRow(int32_t id)
{
    const auto gds = GDSManager::Instance();
    if (!gds || id == 0)
        return nullptr;
    try {
        for (const auto& row : gds->buffGDS())
            if (row && row->ID == id)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("ThroneTitleVO: buff " + std::to_string(id) + ": " + e.what());
    }
    return nullptr;
}

}

int32_t ThroneTitleVO::BuffId() const
{
    const auto row = TitleRow(titleType);
    return row ? row->BUFF : 0;
}

const std::vector<std::pair<int32_t, int32_t>>& ThroneTitleVO::buff() const
{
    if (!m_buff) {
        // The list is set before the lookup, so an empty result is remembered too and the scan is
        // not repeated. The static data must therefore be loaded before the first call.
        m_buff.emplace();
        // Effect slots (7, 20), (0, 0), (9, 5), (0, 0), (0, 0) give the two pairs (7, 20) and (9,
        // 5).
        if (const auto row = BuffRow(BuffId()))
            for (const auto& [id, value] : { std::pair { row->EFFECT_1, row->EFFECT_1_VALUE }, std::pair { row->EFFECT_2, row->EFFECT_2_VALUE },
                     std::pair { row->EFFECT_3, row->EFFECT_3_VALUE }, std::pair { row->EFFECT_4, row->EFFECT_4_VALUE },
                     std::pair { row->EFFECT_5, row->EFFECT_5_VALUE } })
                if (id > 0)
                    m_buff->emplace_back(id, value);
    }
    return *m_buff;
}

int32_t ThroneTitleVO::Duration() const
{
    const auto row = BuffRow(BuffId());
    return row ? row->LIFETIME : 0;
}

std::string ThroneTitleVO::ico() const
{
    const auto row = TitleRow(titleType);
    return row ? row->ICON_NAME : std::string();
}

// A title without a row also answers false, so false alone does not mean a punishment title.
bool ThroneTitleVO::is_gain() const
{
    const auto row = TitleRow(titleType);
    return row && row->CLASS == 0;
}

std::string ThroneTitleVO::titleName() const
{
    const auto row = TitleRow(titleType);
    return row ? ZR::Translate(row->NAME) : std::string();
}

// Copies server fields only; buff and view radius are read through obj_type_id at each call and
// are not stored in the tower.
ThroneTower ThroneTower::From(const ZRServer::ApiThroneTowerVO& tower)
{
    ThroneTower t;
    t.id = tower.id;
    t.localX = tower.x;
    t.localY = tower.y;
    t.state = tower.state;
    t.alliance_id = tower.alliance_id;
    t.alliance_name = tower.alliance_name;
    t.alliance_tag = tower.alliance_tag;
    t.alliance_icon = tower.alliance_icon;
    t.obj_type_id = tower.obj_typeid;
    return t;
}

int32_t ThroneTower::buff_id() const
{
    const auto row = FieldRow(obj_type_id);
    return row ? row->EFFECT_1() : 0;
}

int32_t ThroneTower::buff_value() const
{
    const auto row = FieldRow(obj_type_id);
    return row ? row->EFFECT_1_VALUE() : 0;
}

int32_t ThroneTower::view_radius() const
{
    const auto row = FieldRow(obj_type_id);
    return row ? row->BUILDING_VIEW : 0;
}

// Maps the row's first effect id to a troop property, the number that TowerKeys and
// ThroneTowerType::type work with.
int32_t ThroneTower::Type() const { return static_cast<int32_t>(PropertyProxy::GetProperyEnum(buff_id())); }

// State 1 reads as open, every other value as closed.
std::string ThroneTower::Status() const { return ZR::Translate(state == 1 ? "common.throneopenstate" : "common.throneclosestate"); }

std::string ThroneTowerType::title() const
{
    const char* key = TowerKeys(type).first;
    return key ? ZR::Translate(key) : std::string();
}

std::string ThroneTowerType::desc() const
{
    const char* key = TowerKeys(type).second;
    if (!key)
        return {};
    // The first tower speaks for the whole kind: if its value is 15 the text gets "15%", whatever
    // the later towers hold.
    const int32_t value = towers.empty() ? 0 : towers.front().buff_value();
    return ZR::Translate(key, { { "value", std::to_string(value) + "%" } });
}

std::shared_ptr<ChestGDS> ThroneGiftVO::gds() const
{
    if (!m_gds) {
        // The outer optional records that the lookup was made, the inner pointer whether it found
        // a row. A missing chest or a failed scan thus stays null without another scan.
        m_gds = std::shared_ptr<ChestGDS>();
        if (auto manager = GDSManager::Instance())
            try {
                for (const auto& row : manager->chestGDS())
                    if (row && row->CHEST_ID == id) {
                        *m_gds = row;
                        break;
                    }
            } catch (const std::exception& e) {
                ZRLog::PrintfError(std::string("ThroneGiftVO: chest: ") + e.what());
            }
    }
    return *m_gds;
}

// The local row pointer keeps the chest row alive while its entries are converted. A chest without
// a row leaves an empty list, which is kept as well.
const std::vector<RewardParseData>& ThroneGiftVO::items() const
{
    if (!m_items) {
        m_items.emplace();
        if (const auto row = gds())
            for (const auto& entry : row->ParseItem())
                m_items->push_back(Utils::getRewardParseData(entry));
    }
    return *m_items;
}

// Unlike gds(), this scans on each call and stores nothing; the first row with the chest's id
// decides.
int32_t ThroneGiftVO::total() const
{
    const auto manager = GDSManager::Instance();
    if (!manager)
        return 0;
    try {
        for (const auto& row : manager->kingChestGDS())
            if (row && row->CHEST_ID == id)
                return row->CHEST_NUM;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("ThroneGiftVO: king chest: ") + e.what());
    }
    return 0;
}

std::string ThroneGiftVO::Title() const
{
    const auto items = ItemProxy::Instance();
    if (!items)
        return "no item id";
    // The chest id doubles as an item id here, so the title is the name of that item.
    const auto info = items->getGdsItemVO(id);
    return info.record.has_value() ? info.name : std::string("no item id");
}

ThroneVO::ThroneVO()
{
    // The loop order fixes the order of towerTypes, and each kind exists from the start with no
    // towers.
    for (int32_t type : { ATTACK, DEFENSE, HP })
        towerTypes.push_back({ type, {} });
    // Both ends are included: 2 to 17 makes sixteen records, each with its type set so that
    // Title() can find it.
    for (int32_t t = FIRST_TITLE; t <= LAST_TITLE; ++t) {
        auto title = std::make_shared<ThroneTitleVO>();
        title->titleType = t;
        titles.push_back(std::move(title));
    }
}

std::shared_ptr<ThroneTitleVO> ThroneVO::Title(int32_t titleType) const
{
    for (const auto& title : titles)
        if (title && title->titleType == titleType)
            return title;
    return nullptr;
}

// Leaves kid, detail, towers, titles and gifts alone.
void ThroneVO::SeedDetails(const ZRServer::ApiThroneDetailsVO& details)
{
    state = details.state;
    isFirstOne = details.is_first_one;
    if (details.alliance_id <= 0) {
        king = nullptr;
    } else {
        // A new king object replaces the old one, so whoever still holds the earlier pointer keeps
        // the earlier king unchanged.
        king = std::make_shared<KingVO>();
        king->allianceId = details.alliance_id;
        king->allianceName = ZR::OutsideText(details.alliance_name);
        king->allianceTag = ZR::OutsideText(details.alliance_tag);
        king->badgeVO = ZRClient::AllianceBadgeVO(details.alliance_icon);
        // The leader of the holding alliance is the one shown as king.
        king->playerId = details.alliance_leader_id;
        king->playerName = ZR::OutsideText(details.alliance_leader_name);
        king->avatar = details.alliance_leader_avatar;
    }
    time = details.start_time;
    occupyEndTime = details.occupy_end_time;
}

void ThroneVO::SeedDetails(const ThroneVO& other)
{
    state = other.state;
    isFirstOne = other.isFirstOne;
    // The king is copied, not shared, so a later change to one record's king does not show in the
    // other.
    king = other.king ? std::make_shared<KingVO>(*other.king) : nullptr;
    time = other.time;
    occupyEndTime = other.occupyEndTime;
}

int64_t ThroneVO::nextBattleTime() const { return int64_t { time } - Settings::ServerTime(); }

int64_t ThroneVO::occupyTime() const { return int64_t { occupyEndTime } - Settings::ServerTime(); }

}
