/*
 * Holds the player's buffs, at most one record per type when seeded through here, and answers
 * questions about them and the buff table. Seeding replaces or appends the record, then swaps the
 * property effects, then notifies if the period changed. Listeners may seed further buffs while
 * being notified, so batch seeding checks an append count before trusting its index. The texts and
 * icon of a type all come from one key built from its name.
 */
#include "game/property/BuffProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/items/ItemProxy.h"
#include "game/property/BuffNotication.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <cctype>
#include <exception>

namespace {
// Effects of a buff register at this level; buff rows have no levels.
constexpr int32_t BUFF_LEVEL = 1;
constexpr int32_t ACTIVE = 1;

// The fields whose change is told to listeners; anything else in the server's data can differ
// unnoticed.
bool SamePeriod(const ZRServer::ApiBuffVO& a, const ZRServer::ApiBuffVO& b)
{
    return a.status == b.status && a.buff_id == b.buff_id && a.start_time == b.start_time && a.end_time == b.end_time;
}

// Status alone isn't enough: a buff at status 1 whose time has run out counts as inactive.
bool IsActive(const ZRClient::BuffVO& buff) { return buff.status() == ACTIVE && buff.LeftTime() > 0; }

}

void BuffProxy::SeedPlayerBuffs(const std::vector<ZRServer::ApiBuffVO>& list)
{
    // The index saves a search through playBuffs for each entry of the list.
    auto held = IndexBuffs();
    for (const auto& buff : list) {
        // A listener that seeded a buff of its own: the index is built again.
        if (held.appended != m_appended)
            held = IndexBuffs();
        SeedBuff(std::make_shared<ZRServer::ApiBuffVO>(buff), &held);
    }
}

// The append count is stored with the index, so a later difference from m_appended shows that it
// is stale.
BuffProxy::BuffIndex BuffProxy::IndexBuffs() const
{
    return { { playBuffs, [](const ZRClient::BuffVO& b) { return b.type(); } }, m_appended };
}

std::shared_ptr<ZRClient::BuffVO> BuffProxy::SeedPlayerBuff(std::shared_ptr<ZRServer::ApiBuffVO> pair) { return SeedBuff(std::move(pair), nullptr); }

std::shared_ptr<ZRClient::BuffVO> BuffProxy::SeedBuff(std::shared_ptr<ZRServer::ApiBuffVO> pair, BuffIndex* held)
{
    // Null input changes nothing and sends nothing.
    if (!pair)
        return nullptr;
    const int32_t type = pair->type;
    std::shared_ptr<ZRClient::BuffVO> record;
    if (held) {
        record = held->types.Find(type);
    } else {
        auto it = std::find_if(playBuffs.begin(), playBuffs.end(), [type](const auto& b) { return b->type() == type; });
        record = it != playBuffs.end() ? *it : nullptr;
    }
    std::shared_ptr<ZRServer::ApiBuffVO> old;
    if (record) {
        // Cloned before the new data goes in, because the old buff_id, status and times are still
        // needed for the effects and the comparison below.
        old = record->ApiBuffVO()->clone();
        record->SetApiBuffVO(pair);
    } else {
        record = std::make_shared<ZRClient::BuffVO>(pair);
        playBuffs.push_back(record);
        ++m_appended;
        // The caller's index takes in the new record and count, so its own append doesn't look
        // like a foreign one. If the count goes from 3 to 4 here, both say 4; a listener's append
        // makes it 5 and forces a rebuild.
        if (held) {
            held->types.Added(type, record);
            held->appended = m_appended;
        }
    }
    const auto source = getPropertySource(type);
    if (auto properties = PropertyProxy::Instance()) {
        // The old effect goes before the new one comes. Both use the same level and source, so
        // with an unchanged buff_id the reverse order could remove the effect just added. Effects
        // follow the status alone and don't look at the time left.
        if (old && old->buff_id > 0 && old->status == ACTIVE)
            properties->removeEffect(old->buff_id, BUFF_LEVEL, source);
        if (pair->buff_id > 0 && pair->status == ACTIVE)
            properties->addUpdateEffect(pair->buff_id, BUFF_LEVEL, source);
    }
    // A changed sub type alone is no change worth telling.
    if (old && SamePeriod(*old, *pair))
        return record;
    // Sent last, so listeners find the record and the effects already updated. A type seen for the
    // first time has no old data and is told even when inactive.
    SendNotification(std::make_shared<BuffNotication>(BuffNotication::BUFF_ITEM_CHANGE, record));
    return record;
}

bool BuffProxy::isBuffActive(int32_t buff) const
{
    return std::any_of(playBuffs.begin(), playBuffs.end(), [buff](const auto& held) { return held->type() == buff && IsActive(*held); });
}

// 0 means that no active buff of this type is held, since an active one has more than 0 left.
int32_t BuffProxy::getBuffLeftTime(int32_t buff) const
{
    for (const auto& held : playBuffs)
        if (held->type() == buff && IsActive(*held))
            return held->LeftTime();
    return 0;
}

bool BuffProxy::haveActiveItemBuffs() const
{
    return std::any_of(playBuffs.begin(), playBuffs.end(), [](const auto& held) { return isItemBasedBuff(held->type()) && IsActive(*held); });
}

// A known type gives its lower-case name and an unknown one its number, so 99 without a name
// becomes "buff.99". Translations and icon files are found by this key, so changing it affects all
// of them. The unsigned char matters because tolower is undefined for negative values.
std::string BuffProxy::getBuffKey(int32_t type)
{
    std::string name = std::to_string(type);
    if (auto known = BuffTypeName(type)) {
        name.assign(known->begin(), known->end());
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return "buff." + name;
}

std::string BuffProxy::getBuffName(int32_t type) { return ZR::Translate(getBuffKey(type)); }

std::string BuffProxy::getBuffDesc(int32_t type) { return ZR::Translate(getBuffKey(type) + ".desc"); }

std::string BuffProxy::getBuffIconPath(int32_t type) { return std::string(ICON_DIRECTORY) + getBuffKey(type); }

// Scans the whole table on every call and keeps the table's order. Without a GDSManager the result
// is empty.
GDSList<BuffGDS> BuffProxy::getBuffGDSList(int32_t type)
{
    GDSList<BuffGDS> rows;
    auto gds = GDSManager::Instance();
    if (!gds)
        return rows;
    try {
        for (const auto& row : gds->buffGDS())
            if (row && row->TYPE == type)
                rows.push_back(row);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("BuffProxy: the buff table: ") + e.what());
        // A failure halfway gives an empty list, not the rows found up to then.
        rows.clear();
    }
    return rows;
}

void BuffProxy::sortBuffGDSList(GDSList<BuffGDS>* list)
{
    if (!list)
        return;
    // Rows compare by (lifetime, id); a missing row sorts last.
    std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) {
        // Two missing rows count as equal, which keeps the ordering valid for the sort. Among real
        // rows, (3600, 7) comes before (3600, 9), and both before (7200, 1).
        if (!a || !b)
            return a && !b;
        return a->LIFETIME != b->LIFETIME ? a->LIFETIME < b->LIFETIME : a->ID < b->ID;
    });
}

ItemPtr BuffProxy::getItem(int32_t itemId)
{
    auto items = ItemProxy::Instance();
    if (!items)
        return nullptr;
    // The player's own item wins; the table's record stands in for one not held, and without an
    // ItemProxy the result is null.
    if (auto held = items->getPlayerItemVO(itemId))
        return held;
    return items->getGdsItemRecord(itemId);
}

bool BuffProxy::isBuffUnlocked(int32_t type)
{
    const auto rows = getBuffGDSList(type);
    // One unlocked row is enough, and a type without rows counts as locked. The rows need no null
    // check, as getBuffGDSList drops missing ones.
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return ItemProxy::isItemUnlock(row->ID); });
}
