/*
 * Models a war entry in which the alliance attacks, and works out its display data from the
 * members and slots. Seed copies a server record into the fields, and SeedUnlockSlot later
 * replaces the slot data alone. Leader-based answers use the members whose id is a_player_id,
 * while Rally_Members joins members, reserved slots and the remaining count into one list. The
 * control label and _rallyJobID are kept between calls.
 */
#include "game/war/AllianceWarAttackItemVO.h"
#include "core/utils/Translate.h"
#include "game/war/AllianceWaryRallyItemVO.h"
#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The fixed total behind the slot list: it caps the open slots and gives the number of locked
// ones.
constexpr int32_t ALL_SLOTS = 50;

// The whole key is a decimal integer equal to the id.
bool KeyIsPlayer(const std::string& key, int32_t playerId)
{
    int64_t id = 0;
    const char* end = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(key.data(), end, id);
    // Comparing ptr with end rejects keys such as "42x", where parsing stops early. Parsing into
    // 64 bits keeps a large key from wrapping round to a 32-bit id.
    return ec == std::errc() && ptr == end && !key.empty() && id == playerId;
}

AllianceWaryRallyItemPtr Record(int32_t status)
{
    auto r = std::make_shared<AllianceWaryRallyItemVO>();
    r->status = status;
    r->isAttack = true;
    return r;
}

}

const ZRServer::RallyMemberVO* AllianceWarAttackItemVO::Leader() const
{
    // The result points into rally_members, so it must not be kept across Seed or SortMembers.
    for (const auto& m : rally_members)
        if (m.player_id == a_player_id)
            return &m;
    return nullptr;
}

int64_t AllianceWarAttackItemVO::getMainAttackTroopCount() const
{
    // Adds up all entries of the leader instead of using Leader(), which stops at the first.
    int64_t sum = 0;
    for (const auto& m : rally_members)
        if (m.player_id == a_player_id)
            sum += TroopsOf(m);
    return sum;
}

int32_t AllianceWarAttackItemVO::GetTroopCount() const
{
    // A positive troops_num takes precedence; the members are summed only without one.
    if (troops_num >= 1)
        return troops_num;
    int64_t sum = 0;
    for (const auto& m : rally_members)
        sum += TroopsOf(m);
    return Capped(sum);
}

// The leader's own troops come on top of the hall's capacity: 100000 and 30000 give 130000.
int32_t AllianceWarAttackItemVO::GetCapacity() const { return Capped(int64_t { a_hallofwar_capacity } + getMainAttackTroopCount()); }

bool AllianceWarAttackItemVO::displayControl() const { return PlayerId() == a_player_id && a_march_type != BACK; }

std::string AllianceWarAttackItemVO::displayControlLabel()
{
    // Translates again only when the march type has changed since the last label. For another
    // player's rally the stored label is returned untouched.
    if (PlayerId() == a_player_id && a_march_type != m_labelMarchType) {
        m_label = ZR::Translate(a_march_type <= RALLY_JOIN ? "common.cancel" : "common.disband");
        m_labelMarchType = a_march_type;
    }
    return m_label;
}

void AllianceWarAttackItemVO::SortMembers()
{
    // A stable sort keeps members with equal start times in their present order.
    std::stable_sort(rally_members.begin(), rally_members.end(), [](const auto& a, const auto& b) { return a.start_time < b.start_time; });
}

std::vector<AllianceWaryRallyItemPtr> AllianceWarAttackItemVO::Rally_Members()
{
    std::vector<AllianceWaryRallyItemPtr> slots;
    for (const auto& m : rally_members) {
        auto r = Record(AllianceWaryRallyItemVO::STATUS_JOINED);
        r->member = m;
        // Ends up as the last member's job id. rallyJobID overwrites it with the leader's, so it
        // shows through only when no leader is listed.
        _rallyJobID = m.job_id;
        slots.push_back(std::move(r));
    }
    // A returning march lists its members and no free slots.
    if (a_march_type == BACK)
        return slots;
    // Once the rally has set off, free slots are listed as closed, and reserved ones lose their
    // key and text.
    const bool setOff = a_march_type == RALLY_ATTACK_MASTER;
    for (const auto& [key, value] : a_slots_special) {
        auto r = Record(setOff ? AllianceWaryRallyItemVO::STATUS_CLOSED : AllianceWaryRallyItemVO::STATUS_UNLOCKED);
        if (!setOff)
            r->slot = std::pair<std::string, ZR::OutsideText> { key, value };
        slots.push_back(std::move(r));
    }
    for (int32_t i = 0, n = std::min(leftSlot(), ALL_SLOTS); i < n; ++i)
        slots.push_back(Record(setOff ? AllianceWaryRallyItemVO::STATUS_CLOSED : AllianceWaryRallyItemVO::STATUS_UNLOCKED));
    // With 10 slots, 2 of them reserved, and 3 members, the list has 3 joined, 2 reserved, 5 open
    // and 40 locked records, 50 in all.
    if (a_march_type == RALLY_STARTUP)
        for (int32_t i = 0, n = ALL_SLOTS - std::max(a_slots_num, 0); i < n; ++i)
            slots.push_back(Record(AllianceWaryRallyItemVO::STATUS_LOCKED));
    return slots;
}

int64_t AllianceWarAttackItemVO::rallyJobID()
{
    if (const auto* leader = Leader())
        _rallyJobID = leader->job_id;
    return _rallyJobID;
}

std::string AllianceWarAttackItemVO::title() const
{
    return ZR::Translate(a_march_type == RALLY_ATTACK_MASTER ? "common.battle.details" : "common.war_rally");
}

bool AllianceWarAttackItemVO::isInRally() const
{
    const int32_t me = PlayerId();
    return std::any_of(rally_members.begin(), rally_members.end(), [me](const auto& m) { return m.player_id == me; });
}

int64_t AllianceWarAttackItemVO::march_id() const
{
    const auto* leader = Leader();
    return leader ? leader->march_id : -1;
}

int64_t AllianceWarAttackItemVO::job_id() const
{
    const auto* leader = Leader();
    return leader ? leader->job_id : -1;
}

bool AllianceWarAttackItemVO::isSpecial() const
{
    const int32_t me = PlayerId();
    return std::any_of(a_slots_special.begin(), a_slots_special.end(), [me](const auto& e) { return KeyIsPlayer(e.first, me); });
}

int32_t AllianceWarAttackItemVO::leftSlot() const
{
    // Computed in 64 bits, and negative before capping when members and reserved slots outnumber
    // a_slots_num; Rally_Members then adds no open slot.
    return Capped(int64_t { a_slots_num } - static_cast<int64_t>(a_slots_special.size()) - static_cast<int64_t>(rally_members.size()));
}

void AllianceWarAttackItemVO::SeedUnlockSlot(const ZRServer::WarRallUnlockSlotResponseVO& reply)
{
    // A count of 0 or less, or an absent map, leaves the old value in place. A map that is present
    // but empty clears the reserved slots.
    if (reply.slots_num > 0)
        a_slots_num = reply.slots_num;
    if (reply.slots_special)
        a_slots_special = *reply.slots_special;
}

void AllianceWarAttackItemVO::Seed(const std::any& entry)
{
    // Accepts the record by value or by shared pointer; a null pointer or any other type leaves
    // the entry unchanged.
    if (const auto* e = std::any_cast<ZRServer::RallyAttackVO>(&entry))
        Seed(*e);
    else if (const auto* p = std::any_cast<std::shared_ptr<ZRServer::RallyAttackVO>>(&entry); p && *p)
        Seed(**p);
}

void AllianceWarAttackItemVO::Seed(const ZRServer::RallyAttackVO& e)
{
    SeedCommon(e);
    d_building_owner_alliance_id = e.d_building_owner_alliance_id;
    a_hallofwar_capacity = e.a_hallofwar_capacity;
    a_slots_num = e.a_slots_num;
    a_slots_special = e.a_slots_special;
    rally_members = e.rally_members;
}
