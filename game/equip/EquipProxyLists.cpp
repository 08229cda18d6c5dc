// Class lists, their order and the crafting states the equipment lists show.
#include "content/GDSManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipRows.h"
#include "game/equip/EquipSetVO.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <exception>
#include <functional>

namespace {

// The class rows that pass, in table order.
EquipProxy::ClassRows ClassesWhere(const std::function<bool(const EquipClassGDS&)>& keep)
{
    EquipProxy::ClassRows rows;
    const auto gds = GDSManager::Instance();
    // The caller can't tell a missing manager from a table without a match: both give an empty
    // list.
    if (!gds)
        return rows;
    // An exception ends the scan but not the call. Rows kept before it are still returned, so
    // after a logged error the list may be partial.
    try {
        for (const auto& row : gds->equipmentGDS())
            if (row && keep(*row))
                rows.push_back(row);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipProxy: the class table: ") + e.what());
    }
    return rows;
}

// The crafting job makes this class now.
bool Crafting(const std::shared_ptr<ZRClient::Worker>& worker, int32_t equipClass)
{
    // An idle worker doesn't count, even if its job data still names this class.
    return worker && worker->equipWorker && worker->isBusy() && worker->equipWorker->equip_type == equipClass;
}

}

ZRClient::EquipVO::Slots EquipProxy::getEquipGDSHoles(const EquipGDS& row)
{
    ZRClient::EquipVO::Slots holes {};
    // Used holes are packed to the front: columns 3, 0, 2, 0 give 3, 2, 0, 0. An index in the
    // result is therefore not the number of the table column.
    size_t next = 0;
    for (const int32_t hole : { row.HOLE_1, row.HOLE_2, row.HOLE_3, row.HOLE_4 })
        if (hole > 0)
            holes[next++] = hole;
    return holes;
}

EquipProxy::ClassRows EquipProxy::getNormalEquipList(int32_t type)
{
    const auto player = PlayerProxy::Instance();
    // The bound is exclusive: a player of level 20 sees classes up to level 29. Without a player
    // the level counts as 0, which leaves classes up to level 9. The 64-bit sum can't overflow.
    const int64_t below = static_cast<int64_t>(player ? player->Level() : 0) + 10;
    return ClassesWhere([&](const EquipClassGDS& row) { return row.EQUIP_OUTER == 0 && row.EQUIP_TYPE == type && row.EQUIP_LV < below; });
}

EquipProxy::ClassRows EquipProxy::getActivityEquipList()
{
    return ClassesWhere([](const EquipClassGDS& row) { return row.EQUIP_OUTER == 1; });
}

void EquipProxy::sorlEquipmentList(std::vector<EquipPtr>* list)
{
    if (!list)
        return;
    struct Key {
        bool worn;
        int32_t type, level, quality;
    };
    const auto keyOf = [](const EquipPtr& piece) {
        // A null piece or a missing table row leaves zeros in the key, so the comparison below
        // needs no null checks.
        Key key { piece && piece->isEquiped, 0, 0, 0 };
        if (piece && piece->equipmentGDS) {
            key.type = piece->equipmentGDS->EQUIP_TYPE;
            key.level = piece->equipmentGDS->EQUIP_LV;
        }
        if (piece && piece->equipmentBuffGDS)
            key.quality = piece->equipmentBuffGDS->EQUIP_QUALITY;
        return key;
    };
    // Two worn pieces of one slot compare equal, so that this is a strict weak order.
    std::stable_sort(list->begin(), list->end(), [&](const EquipPtr& a, const EquipPtr& b) {
        const Key x = keyOf(a), y = keyOf(b);
        // Worn pieces come first, then lower types. Within a type, unworn pieces run from high to
        // low level and then quality: levels 10, 30, 20 become 30, 20, 10.
        if (x.worn != y.worn)
            return x.worn;
        if (x.type != y.type)
            return x.type < y.type;
        if (x.worn)
            return false;
        if (x.level != y.level)
            return x.level > y.level;
        return x.quality > y.quality;
    });
}

void EquipProxy::sorlEquipmentList(ClassRows* list)
{
    if (!list)
        return;
    std::stable_sort(list->begin(), list->end(), [](const std::shared_ptr<EquipClassGDS>& a, const std::shared_ptr<EquipClassGDS>& b) {
        // Null rows go to the end. Two nulls compare equal, which the sort needs for a consistent
        // order.
        if (!a || !b)
            return a != nullptr && b == nullptr;
        if (a->EQUIP_LV != b->EQUIP_LV)
            return a->EQUIP_LV < b->EQUIP_LV;
        if (a->EQUIP_TYPE != b->EQUIP_TYPE)
            return a->EQUIP_TYPE < b->EQUIP_TYPE;
        return a->EQUIP_CLASS < b->EQUIP_CLASS;
    });
}

int32_t EquipProxy::getActivityMonsterID(const std::string& group)
{
    // The id is the text after the last dot: "a.b.305" gives 305. A group without a dot, or with
    // no number after it, gives 0, so callers have to treat 0 as no id.
    const size_t dot = group.rfind('.');
    if (dot == std::string::npos)
        return 0;
    return ParseIntText<int32_t>(std::string_view(group).substr(dot + 1)).value_or(0);
}

int32_t EquipProxy::getActivityMonsterID(const EquipClassGDS& row) { return getActivityMonsterID(row.EQUIP_GROUP); }

int32_t EquipProxy::getSetCraftStatus(const std::shared_ptr<ZRClient::Worker>& worker, const EquipPtr& piece)
{
    if (!piece)
        return CRAFT_SATUS_NORMAL;
    // Tested before the stock, so that a piece in production shows as crafting whatever materials
    // are left.
    if (Crafting(worker, piece->EquipClass()))
        return CRAFT_SATUS_CRAFTING;
    if (!piece->isCraftMaterialEnough())
        return CRAFT_SATUS_NORMAL;
    // Ready takes both the materials and the lower pieces that go into the craft; lacking either
    // one gives the normal state.
    return piece->isCraftSubEquipEnough() ? CRAFT_SATUS_READY : CRAFT_SATUS_NORMAL;
}

int32_t EquipProxy::getSetCraftStatusMaterial(const std::shared_ptr<ZRClient::Worker>& worker, const EquipPtr& piece)
{
    if (!piece)
        return CRAFT_SATUS_NORMAL;
    if (Crafting(worker, piece->EquipClass()))
        return CRAFT_SATUS_CRAFTING;
    // The lower pieces are not looked at here, so a piece can be ready by this method and still
    // normal by getSetCraftStatus.
    return piece->isCraftMaterialEnough() ? CRAFT_SATUS_READY : CRAFT_SATUS_NORMAL;
}

int32_t EquipProxy::getSetCraftStatus(const std::shared_ptr<ZRClient::Worker>& worker, const ZRClient::EquipSetVO& set)
{
    // For a whole set the result is crafting or normal, never ready. Without a running job the
    // rows need not be walked at all.
    if (!worker || !worker->equipWorker || !worker->isBusy())
        return CRAFT_SATUS_NORMAL;
    const int32_t crafted = worker->equipWorker->equip_type;
    for (const auto& row : set.gdsList)
        for (const int32_t id : getIncludeEquip(row.get())) {
            // The job names a class while the set rows list equipment ids, so each id is first
            // turned into its class. Different ids of one class all match the same job.
            const auto piece = EquipRows::Equip(id);
            if (piece && piece->EQUIP_CLASS == crafted)
                return CRAFT_SATUS_CRAFTING;
        }
    return CRAFT_SATUS_NORMAL;
}

bool EquipProxy::IsBlacksmithUpgrade()
{
    const auto city = CityProxy::Instance();
    const auto blacksmith = city ? city->FindBlackSmithBuilding() : nullptr;
    // A blacksmith is found only through a city, so testing the blacksmith also covers the use of
    // city.
    return blacksmith && city->GetBusyBuildWorkerByBuilding(*blacksmith) != nullptr;
}
