#pragma once
#include "core/map/MapCoord.h"
#include "core/mvc/Proxy.h"
#include "game/march/MarchSubType.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
struct MarchLineVO;
class MapCellVO;
struct TroopVO;
class Worker;
}
namespace ZRView {
struct MarchVO;
}

// What every march dialog goes through: how long a march takes, the confirmations before
// one goes (the peace shield, a crowded target, a much stronger player), and the march
// itself. It holds nothing: the routes are the map model's, the march jobs the city's.
// Cells and coordinates are local; the forms without a start start at the player's city.
class MarchProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MarchProxy";
    MarchProxy() : Proxy(NAME) { }
    static std::shared_ptr<MarchProxy> Instance() { return FindRegistered<MarchProxy>(NAME); }
    void OnRemove() override;

    using Troops = std::vector<std::shared_ptr<ZRClient::TroopVO>>;
    // Troop type id to count, and cost key to amount.
    using TroopCounts = std::map<int32_t, int32_t>;
    using Resources = std::map<int32_t, int64_t>;

    // How much faster troops march on a camp (configuration 190004; 3 when absent or not a
    // number).
    static float attack_campsite_rate();

    // Seconds at the speed of the slowest troop, with the march speed bonus (the rally one
    // for RALLY_JOIN), faster on a camp. No troops take no time.
    static int32_t GetTroopMarchTime(const ZRClient::MapCellVO& target, const Troops& troops, int32_t march_type);
    static int32_t GetTroopMarchTime(const ZRClient::MapCellVO& target, int32_t startX, int32_t startY, const Troops& troops, int32_t march_type);
    static int32_t GetScoutTime(const ZRClient::MapCellVO& target);
    static int32_t GetScoutTime(const ZRClient::MapCellVO& target, int32_t startX, int32_t startY);
    // At the lord's own speed.
    static int32_t GetAttackMonsterTime(const ZRClient::MapCellVO& target);
    static int32_t GetAttackMonsterTime(const ZRClient::MapCellVO& target, int32_t startX, int32_t startY);
    static int32_t GetResourceHelpMarchTime(int32_t targetX, int32_t targetY);
    static int32_t GetResourceHelpMarchTime(int32_t targetX, int32_t targetY, int32_t startX, int32_t startY);
    static int32_t GetBuildFogMarchTime(int32_t targetX, int32_t targetY);
    static int32_t GetBuildFogMarchTime(int32_t targetX, int32_t targetY, int32_t startX, int32_t startY);
    // The cells of the straight line inside the throne area at the throne's seconds a cell,
    // the others at the base; each part floored on its own.
    static int32_t GetBaseMarchTime(MapCoord start, MapCoord end, float speed);
    // The amount gathered since start_time at speed units an hour:
    // floor(speed / 3600 * (server time - start_time)).
    static int32_t GetGethed(int32_t speed, int32_t start_time);

    // action(1) once the player agreed to break his peace shield (asked only with
    // checkProtect), action(0) once he agreed to march where someone else's route ends, or at
    // once when there is nothing to ask. Cancelling does nothing more.
    static void CheckProtection(const ZRClient::MapCellVO& mapCell, std::function<void(int32_t)> action, bool checkProtect);
    // An attack on a city of a player with twice the player's power or more asks first; a
    // failed profile lookup does not hold the march.
    static void CheckPower(const ZRView::MarchVO& march, std::function<void()> action);
    // The route from the player's city to the cell, and the request (13031). dragon_type and
    // dragon_level are not sent: the reply gives them to a job that knows no dragon.
    static void CreateMarch(const ZRClient::MapCellVO& mapCell, MarchSubType subType, const TroopCounts& troops,
        std::function<void(int64_t, int32_t)> callback, int32_t do_break_peaceshield, const Resources& resources, int32_t rallyTime,
        int64_t targetJobId, int32_t towerID, int64_t dragon_id, int32_t dragon_type, int32_t dragon_level);

    // A rally (join, leader, follower, done) of the player's alliance.
    static bool InRallyWar(const ZRClient::MarchLineVO& marchLine);
    // The player's first march job (in the city's order) aimed at that object; null when none.
    static std::shared_ptr<ZRClient::Worker> GetReinforceMarch(int64_t objId);
    // A route of someone outside the player and his alliance ends on the cell (any kingdom).
    static bool hasOtherMarchLine(const ZRClient::MapCellVO& mapCell);
    // Counts adding up to more than 0.
    static bool HaveTroops(const TroopCounts& troops);

    // Rally notices of the server's broadcast: sent as rally notifications once the game is
    // in play, else kept by the mailbox for its first showing of the city; then the
    // alliance's counters are asked again. None does nothing; an empty one is ignored.
    void NotifyRallyInfo(const std::optional<std::vector<std::string>>& rallies);
    void NotifyRallyInfo(const std::string& rallyType);
};
