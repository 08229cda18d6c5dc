// The owned pieces and the worn set, and the bonuses they register.
#include "game/equip/EquipProxy.h"
#include "content/GDSManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/SeedIndex.h"
#include "core/utils/Translate.h"
#include "game/equip/EquipNotication.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_set>

namespace {

using Source = PropertySourceConstants;

constexpr std::string_view TOAST_ICON = "common_tanhao";
constexpr float EQUIP_TOAST_DELAY = 1;

bool Holds(const std::vector<int64_t>& ids, int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void Toast(std::string_view key, const std::string& name, float delay)
{
    if (const auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(key, { { "name", name } }), std::string(TOAST_ICON), delay);
}

// Without a registered PropertyProxy the bonus is skipped, not kept for later.
void AddEffect(int64_t id, int32_t level, Source source)
{
    if (const auto properties = PropertyProxy::Instance())
        properties->addUpdateEffect(id, level, source);
}

void RemoveEffect(int64_t id, int32_t level, Source source)
{
    if (const auto properties = PropertyProxy::Instance())
        properties->removeEffect(id, level, source);
}

}

void EquipProxy::InitPlayerEquip(const std::optional<EquipList>& list)
{
    if (list)
        InitPlayerEquip(*list);
}

void EquipProxy::InitPlayerEquip(const EquipList& list)
{
    // The pieces are found through an index; the ones to go leave in one sweep at the end,
    // nothing reading the list meanwhile.
    ZR::SeedIndex<int64_t, EquipPtr> held(playerEquips, [](const ZRClient::EquipVO& e) { return e.PlayerEquipID; }, list.size());
    // Raw pointers are enough as keys: playerEquips still owns these pieces until the sweep, so no
    // new piece can take the address of a dropped one.
    std::unordered_set<const ZRClient::EquipVO*> dropped;
    // A dropped piece stays in playerEquips until the sweep, so it reports no id here and does not
    // pass for a held one.
    const auto idIfKept = [&](const ZRClient::EquipVO& e) { return dropped.count(&e) ? std::nullopt : std::optional<int64_t>(e.PlayerEquipID); };
    bool wornGone = false;
    for (const auto& record : list) {
        const auto found = held.Find(record.id);
        bool drop = false;
        // Three outcomes: a new piece to append, a held piece to drop, or neither, when a held
        // piece was updated in place or the record was ignored.
        if (auto added = SeedPiece(found, record.e_type_id, record.id, getEquipInfoHoles(record), getEquipInfoGems(record), record.status, record.job_id,
                record.job_end_time, drop)) {
            playerEquips.push_back(added);
            // The index learns of the new piece at once, so a second record with the same id in
            // this list updates it instead of adding a duplicate.
            held.Added(record.id, added);
        } else if (drop) {
            // drop is set for a held piece only, so found is not null here.
            wornGone = wornGone || found->isEquiped;
            dropped.insert(found.get());
            held.Removed(record.id, found, playerEquips, idIfKept);
        }
    }
    if (!dropped.empty())
        std::erase_if(playerEquips, [&](const EquipPtr& e) { return e && dropped.count(e.get()); });
    // Counted once, after the sweep: the recount looks pieces up in playerEquips and must no
    // longer find those that went.
    if (wornGone)
        RefreshSetBonus();
}

void EquipProxy::ChangePlayerEquip(const std::optional<EquipList>& list)
{
    if (list)
        ChangePlayerEquip(*list);
}

void EquipProxy::ChangePlayerEquip(const EquipList& list)
{
    InitPlayerEquip(list);
    SendEquipChange();
}

void EquipProxy::ChangePlayerEquip(const ZRServer::PlayerEqupment& record)
{
    SeedRecord(record);
    SendEquipChange();
}

void EquipProxy::SeedRecord(const ZRServer::PlayerEqupment& record)
{
    SeedPlayerEquip(record.e_type_id, record.id, getEquipInfoHoles(record), getEquipInfoGems(record), record.status, record.job_id, record.job_end_time);
}

void EquipProxy::SeedPlayerEquip(int32_t id, int64_t playerEquipID, ZRClient::EquipVO::Slots holes, ZRClient::EquipVO::Slots gems,
    int32_t status, int64_t job_id, int32_t job_end_time)
{
    const auto it = std::find_if(playerEquips.begin(), playerEquips.end(), [&](const EquipPtr& e) { return e->PlayerEquipID == playerEquipID; });
    bool drop = false;
    if (auto added = SeedPiece(it != playerEquips.end() ? *it : nullptr, id, playerEquipID, holes, gems, status, job_id, job_end_time, drop)) {
        playerEquips.push_back(std::move(added));
    } else if (drop) {
        // Read before the erase, which ends the iterator's validity; the recount follows the erase
        // so that it misses this piece.
        const bool worn = (*it)->isEquiped;
        playerEquips.erase(it);
        if (worn)
            RefreshSetBonus();
    }
}

EquipProxy::EquipPtr EquipProxy::SeedPiece(const EquipPtr& held, int32_t id, int64_t playerEquipID, ZRClient::EquipVO::Slots holes, ZRClient::EquipVO::Slots gems,
    int32_t status, int64_t job_id, int32_t job_end_time, bool& drop)
{
    if (held) {
        // The gem effect is named by piece id, not by gem, so it comes out while the old gems are
        // still on the piece and goes back in once the new ones are set.
        if (held->isEquiped)
            RemoveEffect(playerEquipID, 1, Source::GEM);
        if (status == 0) {
            // A worn piece dismantled or expired takes its bonus with it now, not at the next worn list.
            if (held->isEquiped)
                RemoveEffect(playerEquipID, 1, Source::EQUITMENT);
            drop = true;
            return nullptr;
        }
        auto& piece = *held;
        piece.SetID(id);
        piece.Holes = holes;
        piece.Gems = gems;
        piece.JobID = job_id;
        piece.JobEndTime = job_end_time;
        if (piece.isEquiped)
            AddEffect(playerEquipID, 1, Source::GEM);
        return nullptr;
    }
    // A removal for a piece not held has nothing to undo.
    if (status == 0)
        return nullptr;
    auto piece = std::make_shared<ZRClient::EquipVO>(id, playerEquipID, holes, gems, job_id, job_end_time);
    // Without its class row a piece has no slot, level or name: the views could not show it.
    if (!piece->equipmentBuffGDS || !piece->equipmentGDS) {
        ZRLog::PrintfError("Player Equip: " + std::to_string(id) + " is not exists in gds!");
        return nullptr;
    }
    return piece;
}

// Order matters here: the old set's effects come out while the table and the worn flags still
// describe it, then the new flags and effects go in, and the set bonuses are counted last from the
// new ids.
void EquipProxy::SeedEquipedList(const std::map<std::string, int64_t>& equip_on_list)
{
    ApplySetEffects(false);
    for (const auto& piece : playerEquips)
        if (piece->isEquiped) {
            RemoveEffect(piece->PlayerEquipID, 1, Source::GEM);
            piece->isEquiped = false;
            // Remembers what was worn before the flags change, for the comparison below.
            resEquipList.push_back(piece->PlayerEquipID);
        }
    std::vector<int64_t> worn;
    for (const auto& [slot, id] : equip_on_list) {
        worn.push_back(id);
        if (const auto piece = getPlayerEquipVO(id))
            piece->isEquiped = true;
        AddEffect(id, 1, Source::GEM);
    }

    // The first worn set has no earlier one to compare with, so each held piece in it simply gains
    // its own bonus.
    if (!isEquipmentInitialized) {
        for (const int64_t id : worn)
            if (getPlayerEquipVO(id))
                AddEffect(id, 1, Source::EQUITMENT);
        isEquipmentInitialized = true;
    } else {
        // A push can change several slots at once: every piece gone loses its bonus and every
        // piece come gains one; the toasts name the first of each.
        bool tookOff = false;
        // With 11 and 12 worn before and 12 and 13 now, 11 loses its bonus, 12 is skipped in both
        // loops and 13 gains one; the second toast comes 1 later than the first. A worn piece
        // removed by status 0 gave up its bonus in SeedPiece and is not in this list, so nothing
        // is taken twice.
        for (const int64_t id : resEquipList) {
            if (Holds(worn, id))
                continue;
            const auto piece = getPlayerEquipVO(id);
            if (piece)
                RemoveEffect(id, 1, Source::EQUITMENT);
            if (!tookOff && piece)
                Toast("toaster.equipment.unequip_equipment", piece->Name(), 0);
            tookOff = true;
        }
        bool putOn = false;
        for (const int64_t id : worn) {
            if (Holds(resEquipList, id))
                continue;
            const auto piece = getPlayerEquipVO(id);
            if (piece)
                AddEffect(id, 1, Source::EQUITMENT);
            if (!putOn && piece)
                Toast("toaster.equipment.equip_equipment", piece->Name(), tookOff ? EQUIP_TOAST_DELAY : 0.f);
            putOn = true;
        }
    }
    // Left filled, these ids would be compared again with the next worn set.
    resEquipList.clear();

    // SeedSetBonus reads wornIds, so the new ids must be in place before it runs.
    wornIds = std::move(worn);
    SeedSetBonus();
    // Listeners read the power and stats, so they hear of the change once every bonus is in.
    SendEquipChange();
}

void EquipProxy::SeedSetBonus()
{
    SetRows sets;
    // The int32_t result picks the overload for equipment ids. A piece no longer held gives 0,
    // which adds no set.
    for (const int64_t id : wornIds)
        addPlayerEquipSet(getPlayerEquipID(id), sets);
    // equipedSetBonus expects its rows sorted by level.
    sortEquipSetList(sets);
    currEquipedSetBonus = equipedSetBonus(sets);
    ApplySetEffects(true);
}

void EquipProxy::RefreshSetBonus()
{
    // No set counts before the first worn set.
    if (!currEquipedSetBonus)
        return;
    // The old effects must go while the old table is still there to name them; SeedSetBonus then
    // overwrites it.
    ApplySetEffects(false);
    SeedSetBonus();
}

// h_1 lands at index 0 and h_4 at index 3, and getEquipInfoGems keeps the same order, so a hole
// and its gem share an index.
ZRClient::EquipVO::Slots EquipProxy::getEquipInfoHoles(const ZRServer::PlayerEqupment& record)
{
    return { record.h_1, record.h_2, record.h_3, record.h_4 };
}

ZRClient::EquipVO::Slots EquipProxy::getEquipInfoGems(const ZRServer::PlayerEqupment& record)
{
    return { record.g_1, record.g_2, record.g_3, record.g_4 };
}

EquipProxy::EquipPtr EquipProxy::getPlayerEquipVO(int64_t playerEquipID) const
{
    const auto it = std::find_if(playerEquips.begin(), playerEquips.end(), [&](const EquipPtr& e) { return e->PlayerEquipID == playerEquipID; });
    return it == playerEquips.end() ? nullptr : *it;
}

int32_t EquipProxy::getPlayerEquipID(int64_t playerEquipID) const
{
    const auto piece = getPlayerEquipVO(playerEquipID);
    return piece ? piece->ID() : 0;
}

EquipProxy::EquipPtr EquipProxy::getNewEquipVO(int32_t id) { return std::make_shared<ZRClient::EquipVO>(id, 0, std::nullopt, std::nullopt, 0, 0); }

IEquipDisplay::EquipInfo EquipProxy::NewEquipRecord(int32_t id)
{
    auto piece = getNewEquipVO(id);
    // Copied before the return moves piece away: braces evaluate left to right, so piece would be
    // null by the time the second member read it.
    std::string name = piece->Name();
    return { std::move(piece), std::move(name) };
}

int32_t EquipProxy::equipQuality(const std::any& equip)
{
    // Anything but an EquipPtr, a null one, or a piece without its class row counts as quality 0.
    const auto* piece = std::any_cast<EquipPtr>(&equip);
    return piece && *piece && (*piece)->equipmentBuffGDS ? (*piece)->equipmentBuffGDS->EQUIP_QUALITY : 0;
}

// Names no piece, as one message can stand for a whole list of changes.
void EquipProxy::SendEquipChange() { SendNotification(std::make_shared<EquipNotication>(EquipNotication::PLAYER_EQUIP_CHANGE)); }
