/*
 * Turns a request to buy or use an item into a network call. The public entries meet in netItem,
 * which records the request, raises at most one warning or notice and otherwise passes on to
 * setItem; a confirmed warning also leads to setItem. There the gold is checked, a plain purchase
 * is sent at once, and a use is routed by item type, then by item id, then to a general request.
 * Routes read the untyped target by exact type and return false when it does not fit, which ends
 * in a logged refusal. Success replies come back through a toast and then the caller's callback.
 */
#include "content/GDSManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonProxy.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/items/BuyItemVO.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/items/StoreProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "game/war/RallyAttackLockedItem.h"
#include "net/records/WarRecords.h"
#include "net/records/WheelRecords.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/popup/QuickWindow.h"
#include "ui/toast/ToasterProxy.h"
#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace {

using Type = ItemTypeConstants;
using Action = ItemProxy::Action;
using Request = ItemProxy::ItemRequest;
using JackpotSlot = std::vector<std::shared_ptr<ZRServer::ActiveWheelGame2ndJackpotVO>>;

constexpr int32_t KINGDOM_CHAT = 12001;
constexpr int32_t ALLIANCE_CHAT = 12002;
// Sent by ChestKey when the target holds no usable integer.
constexpr int32_t CHEST_WITHOUT_TARGET = 3;

// Gives a pointer into the target itself, or null when the stored type differs. The match is
// exact, with no conversion: a stored int32_t is not found as int64_t. The pointer lasts no longer
// than the request that owns the target.
template <typename T>
const T* As(const std::any& target)
{
    return std::any_cast<T>(&target);
}

std::optional<int32_t> IntOf(const std::any& target)
{
    if (const auto* v = As<int32_t>(target))
        return *v;
    // The range check precedes the cast so that a wide value is rejected, not truncated: 7 stored
    // as int64_t gives 7, while 5000000000 gives no value.
    if (const auto* v = As<int64_t>(target); v && *v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(*v);
    return std::nullopt;
}

// A destination {x, y, kingdom}.
std::optional<std::array<int32_t, 3>> PlaceOf(const std::any& target)
{
    const auto* v = As<std::vector<int32_t>>(target);
    // Three entries are the minimum because the lines below index them directly; further entries
    // are ignored.
    if (!v || v->size() < 3)
        return std::nullopt;
    return std::array<int32_t, 3> { (*v)[0], (*v)[1], (*v)[2] };
}

// {equipment id, hole}.
std::optional<std::pair<int64_t, int32_t>> HoleOf(const std::any& target)
{
    const auto* v = As<std::vector<int64_t>>(target);
    // The hole is narrowed to int32_t below, so it must lie between 0 and the int32_t maximum. The
    // equipment id stays 64 bits wide and is not checked.
    if (!v || v->size() < 2 || (*v)[1] < 0 || (*v)[1] > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return std::pair { (*v)[0], static_cast<int32_t>((*v)[1]) };
}

// The pattern is a translation known only at run time, so a bad placeholder shows up as an
// exception. "{0} x{1}" with Wood and 3 gives "Wood x3"; a pattern asking for {2} throws and is
// returned unformatted.
std::string FormatTwo(const std::string& text, const std::string& first, const std::string& second)
{
    try {
        return fmt::format(fmt::runtime(text), first, second);
    } catch (const fmt::format_error&) {
        return text;
    }
}

// Nothing is sent: the caller hears so, and a pressed button comes back.
void Refused(const Request& r, std::string_view why, const Action& error)
{
    ZRLog::PrintfError("ItemProxy: item " + std::to_string(r.itemId) + " not used: " + std::string(why));
    // The callback may be empty, and calling an empty std::function throws.
    if (error)
        error();
}

// The success announcement of this request, then the callback.
Action Announce(const Request& r, Action callback)
{
    // The request is copied into the closure because the reply can arrive after setItem has
    // returned and its local request is gone.
    return [r, callback = std::move(callback)] {
        if (auto items = ItemProxy::Instance())
            items->itemSuccessCallback(r, callback);
        else if (callback)
            callback();
    };
}

void BuyFor(NetProxy& net, const Request& r, Action callback, Action error)
{
    net.OnBuyItem(r.itemId, r.count, Announce(r, std::move(callback)), std::move(error));
}

// What one route works with.
struct Route {
    // net and r refer to objects that live while setItem runs. A route that needs something in its
    // reply must copy it into the closure and must not capture the Route.
    NetProxy& net;
    const Request& r;
    // Price of the whole count in gold when the request also buys, and 0 when the item is already
    // owned.
    int32_t gold;
    // The caller's callback, the success announcement with it, and the error callback.
    Action callback;
    // callback wrapped by Announce: toast first, then callback. A route passes either this or
    // callback to a request, since using both would run the caller's callback twice.
    Action success;
    Action error;
};

bool SpeedUp(Route& c)
{
    const auto* worker = As<ZRClient::WorkerPtr>(c.r.target);
    // Two tests are needed: the target may hold another type, or the right type with a null
    // pointer.
    if (!worker || !*worker)
        return false;
    c.net.OnJobWorkerSpeedupByItems(*worker, c.r.itemId, c.r.count, c.gold, c.success, c.error);
    return true;
}

bool Recall(Route& c)
{
    const auto* worker = As<ZRClient::WorkerPtr>(c.r.target);
    if (!worker || !*worker)
        return false;
    c.net.OnMarchCallBack(*worker, c.r.itemId, c.r.count, c.gold, c.success, c.error);
    return true;
}

bool ResetSkill(Route& c)
{
    // The request carries a reset type, not the item id. The type is the item's place in the
    // skill-reset list counted from 1, so the third id sends 3 and an id outside the list sends 1.
    // The order of that list therefore matters.
    const auto ids = ItemProxy::getSkillResetItem();
    const auto at = std::find(ids.begin(), ids.end(), c.r.itemId);
    const int32_t type = at == ids.end() ? 1 : static_cast<int32_t>(at - ids.begin()) + 1;
    c.net.OnResetSkill(type, c.gold, c.success, c.error);
    return true;
}

bool Dragon(Route& c, DRAGON_ACTION action, bool withId)
{
    const auto* dragon = As<std::shared_ptr<DragonVO>>(c.r.target);
    if (!dragon || !*dragon)
        return false;
    // Shared by the three dragon routes. The dragon's type is sent in each case; its id is sent
    // just for experience and soul stones, and feeding sends 0 in its place.
    c.net.SetDragonInfo(static_cast<int32_t>(action), nullptr, c.r.itemId, c.r.count, c.gold, c.success, {}, withId ? (*dragon)->id() : 0, (*dragon)->DragonType(), c.error);
    return true;
}

bool DragonExp(Route& c) { return Dragon(c, DRAGON_ACTION::USE_EXP_INVENTORY, true); }
bool DragonSoul(Route& c) { return Dragon(c, DRAGON_ACTION::USE_STONE_INVENTORY, true); }
bool DragonLove(Route& c) { return Dragon(c, DRAGON_ACTION::FEED, false); }

bool EquipBag(Route& c)
{
    c.net.OnUnLockEquipmentSlot(c.r.itemId, 1, c.gold, c.success, c.error);
    return true;
}

bool RallySlot(Route& c)
{
    const auto* item = As<std::shared_ptr<RallyAttackLockedItem>>(c.r.target);
    if (!item || !*item || !(*item)->rallyVO)
        return false;
    const RallyAttackLockedItem& locked = **item;
    const auto toggle = locked.checkbox1.Get();
    // A checkbox that no longer exists counts as unticked.
    const bool reserve = toggle && toggle->Value();
    const AllianceWarItemVO& rally = *locked.rallyVO;
    // The item's own callback gets the full reply first, then the announcement follows. Both are
    // copied because the reply comes after the route has ended.
    auto onReply = [callback = locked.callback, success = c.success](const ZRServer::WarRallUnlockSlotResponseVO& reply) {
        if (callback)
            callback(reply);
        if (success)
            success();
    };
    // The dominion item on an alliance building is addressed by the building's object id. The same
    // item on another kind of target goes on to the ordinary rally request below.
    if (c.r.itemId == ItemProxy::ID_RALLY_ALLIANCE_DOMINION && rally.d_objtype == AllianceTerritoryVO::ALLIANCE_BUILDING) {
        c.net.OnAllianceBuildingUnlockSlot(c.r.itemId, c.r.count, rally.d_obj_id, 0, c.gold, std::move(onReply), {}, c.error);
        return true;
    }
    // The rally request needs both ids. If one is -1, nothing is sent and the plain callback runs
    // without a toast; returning true keeps setItem from logging a refusal.
    if (rally.job_id() == -1 || rally.march_id() == -1) {
        if (c.callback)
            c.callback();
        return true;
    }
    c.net.OnWarRallyUnlockSlot(c.r.itemId, c.r.count, rally.job_id(), rally.march_id(), reserve ? 1 : 0, c.gold, std::move(onReply), {}, c.error);
    return true;
}

bool VipPoint(Route& c)
{
    c.net.OnVIPPointItem(c.r.itemId, c.gold, c.r.count, c.success, c.error);
    return true;
}

bool VipActive(Route& c)
{
    c.net.OnVIPStartItem(c.r.itemId, c.gold, c.success, c.error);
    return true;
}

bool ChestKey(Route& c)
{
    auto chests = ActivityLoginProxy::Instance();
    if (!chests)
        return false;
    // A target that is absent or not an integer is no reason to refuse here; the fallback chest
    // number is used instead.
    chests->UnLockChest(IntOf(c.r.target).value_or(CHEST_WITHOUT_TARGET), c.r.itemId, c.success, c.error);
    return true;
}

bool Speaker(Route& c)
{
    // The target must hold a std::string. A string literal put straight into std::any is stored as
    // const char* and would not match.
    const auto* text = As<std::string>(c.r.target);
    if (!text)
        return false;
    c.net.OnSendChatMessage(KINGDOM_CHAT, *text, {}, c.success, c.error);
    return true;
}

bool Lucky(Route& c)
{
    const auto* gems = As<std::vector<int32_t>>(c.r.target);
    if (!gems || gems->size() < 2)
        return false;
    c.net.OnGemCombine((*gems)[0], (*gems)[1], c.r.itemId, c.gold, {}, c.success, c.error);
    return true;
}

bool QuestRefresh(Route& c)
{
    const auto type = IntOf(c.r.target);
    if (!type)
        return false;
    // Goes out after the target check, so listeners hear of a refresh only when a request is about
    // to follow.
    DefaultNotication::Send("alliance_task_refresh_begin");
    if (!c.r.buy) {
        c.net.OnRefreshTimeTaskList(*type, 0, c.success, c.error);
        return true;
    }
    // Bought first; the refresh then costs the price again only in the catalogue's check.
    auto refresh = [type = *type, gold = c.gold, callback = c.callback, error = c.error] {
        if (auto net = NetProxy::Instance())
            net->OnRefreshTimeTaskList(type, gold, callback, error);
    };
    BuyFor(c.net, c.r, std::move(refresh), c.error);
    return true;
}

bool Jackpot(Route& c)
{
    const auto* slot = As<std::shared_ptr<JackpotSlot>>(c.r.target);
    // The slot is a holder shared with the caller, through which the reply is handed back. It is
    // optional: without it the request is still sent and the reply is not stored.
    std::shared_ptr<JackpotSlot> keep = slot ? *slot : nullptr;
    c.net.activeWheelGame2ndJackpot([keep, success = c.success](const ZRServer::ActiveWheelGame2ndJackpotVO& reply) {
        if (keep) {
            auto copy = std::make_shared<ZRServer::ActiveWheelGame2ndJackpotVO>(reply);
            // The first entry is replaced, or created if there is none; later entries stay. This
            // happens before success runs, so the caller's callback already finds the new reply in
            // the slot.
            if (keep->empty())
                keep->push_back(std::move(copy));
            else
                keep->front() = std::move(copy);
        }
        if (success)
            success();
    },
        c.error);
    return true;
}

bool BuildingValue(Route& c)
{
    const auto* building = As<ZRClient::AllianceBuildingPtr>(c.r.target);
    if (!building || !*building)
        return false;
    // Copied now so that the reply closure can name the building type without holding on to the
    // building.
    const int32_t kind = (*building)->typeId;
    c.net.OnAddAllianceBuildingValue(*building, c.r.itemId, c.r.count, c.gold, [success = c.success, kind] {
        if (success)
            success();
        // The alliance chat line is posted after the announcement, and only on success. The proxy
        // is fetched again because the reference in the Route may no longer be valid.
        if (auto net = NetProxy::Instance())
            net->OnSendChatMessage(ALLIANCE_CHAT, Utils::CreatePushChat({ "system.chat.alliance.buildingdefense", std::to_string(kind) }));
    },
        c.error);
    return true;
}

bool GemRemove(Route& c)
{
    const auto hole = HoleOf(c.r.target);
    if (!hole)
        return false;
    c.net.OnGemUnInlay(hole->first, hole->second, c.r.itemId, c.gold, c.success, c.error);
    return true;
}

bool GemSocket(Route& c)
{
    const auto hole = HoleOf(c.r.target);
    if (!hole)
        return false;
    c.net.OnEquipOpenHole(hole->first, hole->second, c.r.itemId, c.gold, c.success, c.error);
    return true;
}

// A route gives false when the target is not of its kind: nothing is sent.
using RouteFn = bool (*)(Route&);

// Several item types can share one handler. setItem searches the rows from top to bottom and the
// first row containing the type decides.
struct TypeRoute {
    std::vector<Type> types;
    RouteFn route;
};

const std::vector<TypeRoute>& TypeRoutes()
{
    // Built on the first call and reused afterwards. A type listed here takes precedence over the
    // id table, so adding one also diverts items that ID_ROUTES used to handle.
    static const std::vector<TypeRoute> table {
        { { Type::MARCH_SPEED_UP, Type::SPEEDUP, Type::SPEEDUP_BUILDING, Type::SPEEDUP_TECH, Type::SPEEDUP_TRAIN, Type::SPEEDUP_CURE, Type::SPEEDUP_FORGE },
            SpeedUp },
        { { Type::MARCH_RECALL }, Recall },
        { { Type::SKILL_RESET }, ResetSkill },
        { { Type::DRAGON_EXP_ADD }, DragonExp },
        { { Type::DRAGON_SOUL }, DragonSoul },
        { { Type::DRAGON_ADD_CLOSE }, DragonLove },
        { { Type::EQUIP_BAG }, EquipBag },
        { { Type::RALLY }, RallySlot },
        { { Type::VIP_POINT }, VipPoint },
        { { Type::VIP_ACTIVE }, VipActive },
        { { Type::LOGIN_CHEST_KEY }, ChestKey },
        { { Type::SPEAKER }, Speaker },
        { { Type::LUCKY }, Lucky },
        { { Type::MISSION_REFRESH }, QuestRefresh },
        { { Type::ROULETTE_SEC_REWARD }, Jackpot },
        { { Type::ALLIANCE_BUILDING_VALUE }, BuildingValue },
        { { Type::REMOVE }, GemRemove },
        { { Type::SOCKET }, GemSocket },
    };
    return table;
}

int64_t CityId()
{
    auto city = CityProxy::Instance();
    return city ? city->City.id : 0;
}

bool Relocate(Route& c, const std::array<int32_t, 3>& to)
{
    // Moves exactly one item's worth, whatever the request's count. The kingdom, to[2], is passed
    // after the success callback, apart from x and y.
    c.net.OnRelocateCity(CityId(), to[0], to[1], c.r.itemId, 1, c.gold, c.success, to[2], c.error);
    return true;
}

bool RandomTeleport(Route& c)
{
    c.net.OnRandomRelocateCity(CityId(), c.r.itemId, 1, c.gold, c.success, c.error);
    return true;
}

bool AdvancedTeleport(Route& c)
{
    const auto to = PlaceOf(c.r.target);
    if (!to)
        return false;
    auto cross = CrossKVKProxy::Instance();
    // The target kingdom decides the request: if the player can travel back to it, the
    // cross-server return is sent, otherwise the ordinary relocation with the item.
    if (cross && cross->canTravelBack((*to)[2])) {
        c.net.CrossBackServer(c.gold, (*to)[0], (*to)[1], (*to)[2], c.success, c.error);
        return true;
    }
    return Relocate(c, *to);
}

bool BeginnerTeleport(Route& c)
{
    const auto to = PlaceOf(c.r.target);
    return to && Relocate(c, *to);
}

bool AllianceTeleport(Route& c)
{
    // The item is used in two passes. The first has no target and just asks for the recommended
    // spot, which reopens the item offer with coordinates attached; the second arrives with them
    // and relocates. Returning true in the first pass avoids a refusal.
    if (!c.r.target.has_value()) {
        if (auto items = ItemProxy::Instance())
            items->GetAllianceTeleportCoords();
        return true;
    }
    const auto to = PlaceOf(c.r.target);
    return to && Relocate(c, *to);
}

bool CrossTeleport(Route& c)
{
    const auto to = PlaceOf(c.r.target);
    if (!to)
        return false;
    // PlaceOf requires all three numbers, but this request uses the kingdom alone.
    c.net.CrossToServer(c.gold, (*to)[2], c.success, c.error);
    return true;
}

bool AllianceCity(Route&)
{
    auto territory = AllianceTerritoryProxy::Instance();
    if (!territory)
        return false;
    // The dialogs are closed only once placing has been accepted, so they stay open otherwise.
    if (territory->PlaceBuilding(territory->territory.city()))
        if (auto frames = ZRFrameManager::Instance()) {
            frames->Hide("alliance_dialog");
            frames->Hide("alliance_territory_dialog");
        }
    return true;
}

bool Avatar(Route& c)
{
    const auto avatar = IntOf(c.r.target);
    if (!avatar)
        return false;
    c.net.OnChangePlayerAvatar(*avatar, c.gold, c.success, c.error);
    return true;
}

bool Durability(Route& c)
{
    c.net.OnFillUpDurability(CityId(), c.gold, c.success, c.error);
    return true;
}

bool Defense(Route& c)
{
    c.net.OnFillUpDefense(CityId(), c.gold, c.success, c.error);
    return true;
}

struct IdRoute {
    int32_t id;
    RouteFn route;
};

// Consulted only when the item's type has no row in TypeRoutes, so an id listed here has no effect
// if its type is routed there.
constexpr IdRoute ID_ROUTES[] = {
    { ItemProxy::ID_RANDOM_TELEPORT_CITY, RandomTeleport },
    { ItemProxy::ID_ADVANCED_TELEPORT_CITY, AdvancedTeleport },
    { ItemProxy::ID_BEGINNER_TELEPORT_CITY, BeginnerTeleport },
    { ItemProxy::ID_ALLIANCE_TELEPORT, AllianceTeleport },
    { ItemProxy::ID_CROSS_TELEPORT, CrossTeleport },
    { ItemProxy::ID_ALLIANCE_CITY_TELEPORT, AllianceCity },
    { ItemProxy::ID_CHANGE_AVATAR, Avatar },
    { ItemProxy::ID_DURABLE_ASH, Durability },
    { ItemProxy::ID_CITY_DEFENSE, Defense },
};

// The warning a use raises before it is routed: text, title, level.
struct Warning {
    std::string text;
    // A translation key, unlike text, which is translated already; showUseItemConfirm translates
    // it. The view does not own its characters, so it must point to a string literal or other
    // static text.
    std::string_view title;
    ZRClient::ALERT_LEVEL level;
};

std::optional<Warning> IdWarning(const Request& r)
{
    constexpr std::string_view WARN = "common.warning";
    switch (r.itemId) {
    case ItemProxy::ID_RANDOM_TELEPORT_CITY:
    case ItemProxy::ID_ADVANCED_TELEPORT_CITY:
        return Warning { ZR::Translate("alert.notice.use.teleport.within"), WARN, ZRClient::ALERT_LEVEL::WARNING };
    case ItemProxy::ID_BEGINNER_TELEPORT_CITY:
        return Warning { ZR::Translate("alert.notice.use.teleport.without"), WARN, ZRClient::ALERT_LEVEL::WARNING };
    case ItemProxy::ID_ALLIANCE_TELEPORT:
        // Without a target the first pass merely looks up coordinates and moves nothing, so the
        // warning waits for the second pass.
        if (r.target.has_value())
            return Warning { ZR::Translate("alert.notice.use.teleport.within"), WARN, ZRClient::ALERT_LEVEL::WARNING };
        return std::nullopt;
    case ItemProxy::ID_CROSS_TELEPORT:
        return Warning { ZR::Translate("redconfirm.warning.kvk.teleport"), WARN, ZRClient::ALERT_LEVEL::WARNING };
    default:
        return std::nullopt;
    }
}

// Filling a gauge beyond its cap; a full gauge warns nothing.
bool Overfills(int64_t now, int64_t cap, int64_t added) { return now < cap && now + added > cap; }

constexpr std::string_view NOTICE = "common.notice";

std::optional<Warning> TypeWarning(const Request& r, Type type)
{
    // One operand is widened before multiplying, so a large count cannot overflow 32 bits. An item
    // worth 50 used three times adds 150.
    const int64_t added = int64_t { ItemProxy::getItemValue(r.itemId) } * r.count;
    switch (type) {
    case Type::STAMINA_ADD: {
        auto player = PlayerProxy::Instance();
        if (player && Overfills(player->CurrentStamina(), player->TotalStamina(), added))
            return Warning { ZR::Translate("alert.notice.add_stamina_over", { { "name", ZR::Translate("common.stamina") } }), NOTICE,
                ZRClient::ALERT_LEVEL::NOTICE };
        return std::nullopt;
    }
    case Type::DRAGON_ADD_CLOSE: {
        const auto* dragon = As<std::shared_ptr<DragonVO>>(r.target);
        // The same rule as Overfills, with LoveFull taking the place of the comparison with the
        // cap.
        if (dragon && *dragon && !(*dragon)->LoveFull() && (*dragon)->loveValue() + added > (*dragon)->maxLoveValue())
            return Warning { ZR::Translate("alert.notice.add_dragonlove_over"), NOTICE, ZRClient::ALERT_LEVEL::NOTICE };
        return std::nullopt;
    }
    case Type::ALLIANCE_BUILDING_VALUE: {
        const auto* building = As<ZRClient::AllianceBuildingPtr>(r.target);
        if (building && *building && Overfills((*building)->leftBuildValue(), (*building)->TotalDefenseValue(), added))
            return Warning { ZR::Translate("alert.notice.add_alliancebuilding_over"), NOTICE, ZRClient::ALERT_LEVEL::NOTICE };
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The resource boosts and the building each needs.
struct Boost {
    Type type;
    BuildingConstants building;
    std::string_view notice;
};

// A type appears at most once, since MissingBuilding lets its first match decide.
constexpr Boost BOOSTS[] = {
    { Type::UP_WOOD, BuildingConstants::LOGGINGCAMP, "alert.notice.up.wood.no.building" },
    { Type::UP_FOOD, BuildingConstants::FARM, "alert.notice.up.food.no.building" },
    { Type::UP_STONE, BuildingConstants::QUARRY, "alert.notice.up.stone.no.building" },
    { Type::UP_ORE, BuildingConstants::MINE, "alert.notice.up.ore.no.building" },
};

// The notice of a boost whose building the city lacks.
std::optional<std::string_view> MissingBuilding(Type type)
{
    for (const Boost& b : BOOSTS)
        if (b.type == type) {
            auto city = CityProxy::Instance();
            // One building of the kind is enough. If the city itself is unavailable, the building
            // counts as missing and the notice is returned.
            if (city && city->City.FindBuildingByType(static_cast<int32_t>(b.building)))
                return std::nullopt;
            return b.notice;
        }
    return std::nullopt;
}

bool BuffActive(int32_t itemId)
{
    auto gds = GDSManager::Instance();
    auto buffs = BuffProxy::Instance();
    if (!gds || !buffs)
        return false;
    try {
        for (const auto& row : gds->buffGDS())
            if (row && row->ID == itemId)
                return buffs->isBuffActive(row->TYPE);
    } catch (const std::exception& e) {
        // A failure while reading the table is logged and treated as no active buff, so the use
        // goes ahead without this warning.
        ZRLog::PrintfError(std::string("ItemProxy: the buff table: ") + e.what());
    }
    return false;
}

void ShowQuick(std::string_view contentId, std::any data)
{
    auto quick = QuickWindow::instance.Get();
    if (!quick) {
        ZRLog::PrintfWarning("ItemProxy: no quick window for \"" + std::string(contentId) + "\"");
        return;
    }
    // The qualified name calls TopWindow's Show directly, bypassing an override or a hiding
    // overload in a derived class.
    quick->TopWindow::Show(std::string(contentId), data);
}

}

// One lock shared by the request methods. It has to be recursive: netItem and confirmUseCallback
// hold it while calling setItem, which takes it again on the same thread.
std::recursive_mutex& ItemProxy::Locker()
{
    static std::recursive_mutex locker;
    return locker;
}

void ItemProxy::useItem(int32_t itemId, int32_t count, std::any target, Action callback, Action error)
{
    netItem(itemId, count, std::move(target), false, true, std::move(callback), std::move(error));
}

void ItemProxy::getAndUseItem(int32_t itemId, int32_t count, std::any target, Action callback, Action error)
{
    netItem(itemId, count, std::move(target), true, true, std::move(callback), std::move(error));
}

void ItemProxy::buyItem(int32_t itemId, int32_t count, std::any target, Action callback, Action error)
{
    netItem(itemId, count, std::move(target), true, false, std::move(callback), std::move(error));
}

void ItemProxy::netItem(int32_t itemId, int32_t count, std::any target, bool buy, bool use, Action callback, Action error)
{
    std::lock_guard lock(Locker());
    m_current = { itemId, count, std::move(target), buy, use };
    // A separate copy, because m_current is overwritten by the next request while a confirmation
    // may still be waiting for its answer.
    const Request request = m_current;
    // A plain purchase needs none of the checks on use and goes straight to the gold check.
    if (!use) {
        setItem(itemId, count, request.target, buy, use, std::move(callback), std::move(error));
        return;
    }
    // Captures by reference because it is called within netItem; the inner closure outlives the
    // method and copies what it needs. Continuing leads to setItem, not back here, so the same
    // warning is not raised again and the later checks are skipped. Cancelling sends nothing and
    // runs the plain callback.
    auto confirm = [&](const Warning& w) {
        // Continuing routes this request, whatever was recorded since.
        showUseItemConfirm(w.text, std::string(w.title),
            [request, callback, error] {
                if (auto items = ItemProxy::Instance())
                    items->confirmUseCallback(request, callback, error);
            },
            callback, static_cast<int32_t>(w.level));
    };
    // Warnings by id come first, and each check that fires ends the method, so the player sees one
    // dialog per request.
    if (auto w = IdWarning(request)) {
        confirm(*w);
        return;
    }
    const auto type = static_cast<Type>(getItemGDSType(itemId));
    // This notice has a single button and cannot be overridden: the use stops here and the error
    // callback is told.
    if (auto notice = MissingBuilding(type)) {
        ZRAlert::Show(ZR::Translate(*notice), ZR::Translate(NOTICE), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr,
            nullptr, "", ZRAlert::ALIGN_CENTER);
        if (error)
            error();
        return;
    }
    if (auto w = TypeWarning(request, type)) {
        confirm(*w);
        return;
    }
    if (BuffActive(itemId)) {
        confirm(Warning { ZR::Translate("alert.notice.buff.effect.simu"), NOTICE, ZRClient::ALERT_LEVEL::NOTICE });
        return;
    }
    setItem(itemId, count, request.target, buy, use, std::move(callback), std::move(error));
}

void ItemProxy::setItem(int32_t itemId, int32_t count, std::any target, bool buy, bool use, Action callback, Action error)
{
    std::lock_guard lock(Locker());
    const Request r { itemId, count, std::move(target), buy, use };
    int32_t gold = 0;
    if (buy) {
        // Computed in 64 bits: 100000 pieces at 30000 gold make 3000000000, above the int32_t
        // maximum of 2147483647. A negative count is priced as zero.
        const int64_t price = int64_t { StoreProxy::getStorePrice(itemId) } * std::max(count, 0);
        auto player = PlayerProxy::Instance();
        // The order of the terms matters: the player is tested before being used, and the limit
        // before the price is narrowed. A price too large for int32_t is thus refused, not wrapped
        // to a smaller one.
        const bool affordable = player && price <= std::numeric_limits<int32_t>::max() && player->HasEnoughGold(static_cast<int32_t>(price), true);
        if (!affordable) {
            // A refused purchase is no success.
            if (error)
                error();
            else if (callback)
                callback();
            return;
        }
        gold = static_cast<int32_t>(price);
    }
    auto net = NetProxy::Instance();
    if (!net) {
        Refused(r, "no request catalogue", error);
        return;
    }
    // Leaves before the route tables, so a route only sees requests that use the item.
    if (!use) {
        BuyFor(*net, r, std::move(callback), std::move(error));
        return;
    }
    const int32_t type = getItemGDSType(itemId);
    // The callbacks are copied into the Route, not moved, because the code after the tables still
    // needs them when no route matches. A false result is turned into a refusal here, so routes
    // need not report it themselves.
    auto run = [&](RouteFn route) {
        Route c { *net, r, gold, callback, Announce(r, callback), error };
        if (!route(c))
            Refused(r, "the target is not of its kind", error);
    };
    for (const TypeRoute& t : TypeRoutes())
        if (std::find(t.types.begin(), t.types.end(), static_cast<Type>(type)) != t.types.end()) {
            run(t.route);
            return;
        }
    for (const IdRoute& i : ID_ROUTES)
        if (i.id == itemId) {
            run(i.route);
            return;
        }
    // For a choice box the target is the number of the chosen entry. A target that is not an
    // integer sends no index, and neither do other item types.
    const std::optional<int32_t> index = IsChooseBox(type) ? IntOf(r.target) : std::nullopt;
    if (buy)
        net->OnBuyAndUseItem(itemId, count, Announce(r, std::move(callback)), std::move(error), index);
    else
        net->OnUseItem(itemId, count, Announce(r, std::move(callback)), std::move(error), index);
}

// Sends the purchase directly, without netItem's record in m_current and without the gold check in
// setItem.
void ItemProxy::onBuyItem(int32_t itemId, int32_t count, Action callback, Action error)
{
    if (auto net = NetProxy::Instance())
        BuyFor(*net, { itemId, count, {}, true, false }, std::move(callback), std::move(error));
}

// title must be a translation key and is translated here, whereas text is shown as given and must
// arrive translated.
void ItemProxy::showUseItemConfirm(const std::string& text, const std::string& title, Action onContinue, Action onCancel, int32_t level)
{
    ZRAlert::Show(text, ZR::Translate(title), static_cast<ZRClient::ALERT_LEVEL>(level), ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT,
        ZR::Translate("common.continue"), std::move(onContinue), std::move(onCancel), ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

void ItemProxy::confirmUseCallback(const ItemRequest& request, Action callback, Action error)
{
    // Uses the request captured when the dialog opened, not m_current, which may describe a later
    // request by now.
    std::lock_guard lock(Locker());
    setItem(request.itemId, request.count, request.target, request.buy, request.use, std::move(callback), std::move(error));
}

void ItemProxy::itemSuccessCallback(const ItemRequest& request, Action callback)
{
    std::lock_guard lock(Locker());
    const auto info = getGdsItemVO(request.itemId);
    std::string text;
    // Use is tested before buy, so an item bought and used in one go is announced once, as used. A
    // request that is neither leaves the text empty and shows no toast, but the callback still
    // runs.
    if (request.use)
        text = FormatTwo(ZR::Translate("toaster.item.apply.successfully"), info.name, std::to_string(request.count));
    else if (request.buy)
        text = ZR::Translate("toaster.item.purchase.successfully", { { "itemname", info.name }, { "count", std::to_string(request.count) } });
    if (!text.empty())
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(text, info.icon, 0);
    if (callback)
        callback();
}

// Announces whichever request netItem recorded last, for callers that do not hold the request
// themselves.
void ItemProxy::itemSuccessCallback(Action callback) { itemSuccessCallback(m_current, std::move(callback)); }

void ItemProxy::showBuyItemWindow(int32_t itemId)
{
    auto vo = std::make_shared<BuyItemVO>();
    vo->itemId = itemId;
    vo->use = 0;
    auto player = PlayerProxy::Instance();
    vo->totalCoin = player ? player->Gold() : 0;
    vo->price = StoreProxy::getStorePrice(itemId);
    // How many the player can afford, rounded down: 1000 gold at a price of 300 gives 3. The test
    // on price also prevents a division by zero.
    vo->total = vo->price > 0 ? vo->totalCoin / vo->price : 0;
    vo->icoSign = "ico_gold";
    // With use set to false, netItem skips its warnings and the request ends as a plain purchase.
    // The proxy is looked up when the button is pressed instead of being captured.
    vo->BuyItemHandler = [](int32_t id, int32_t count) {
        if (auto items = ItemProxy::Instance())
            items->netItem(id, count, {}, true, false, {}, {});
    };
    ShowQuick(ContentID::BUYITEM_WINDOW_CONTENT, BuyItemPtr(vo));
}

void ItemProxy::GetAllianceTeleportCoords()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The reply brings no arguments; the coordinates are read from AllianceProxy once it has
    // arrived. If a proxy is gone by then, nothing is opened.
    net->OnGetAllianceLeaderPos([] {
        auto alliance = AllianceProxy::Instance();
        auto scene = SceneProxy::Instance();
        if (!alliance || !scene)
            return;
        const int32_t x = alliance->RecommendX;
        const int32_t y = alliance->RecommendY;
        // x and y are copied because this runs after the map has moved. They are packed as a
        // vector of int32_t {x, y, 0}, exactly the type and length PlaceOf accepts, with 0 in the
        // kingdom position.
        scene->GoToMap(x, y, -1, false, [x, y] {
            ShowQuick(ContentID::GETANDUSE_ITEM_CONTENT,
                std::make_shared<GetAndUseItemData>(std::vector<int32_t> { ID_ALLIANCE_TELEPORT }, std::any(std::vector<int32_t> { x, y, 0 }),
                    std::string(), nullptr, nullptr, nullptr));
        });
    });
}
