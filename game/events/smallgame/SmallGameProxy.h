#pragma once
#include "core/mvc/Proxy.h"
#include "game/events/smallgame/CaveMonsterInfo.h"
#include "net/transport/ServerPacket.h"
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiCaveMonsterVO;
}
struct MonsterGameGDS;

// The small game's state: its monster tiers, the monster now fought, the swords and the
// free attacks; and the door of the game's five requests.
class SmallGameProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SmallGameProxy";
    // "Not sent": the stored value stays.
    static constexpr int32_t NOT_SENT = std::numeric_limits<int32_t>::min();
    static constexpr int32_t ADVANCE_MODE = 1;
    // The avatar of a tier the monster table does not know.
    static constexpr int32_t DEFAULT_AVATAR = 10;
    using Rewards = std::map<std::string, int32_t>;
    using ErrorCallback = std::function<void(const ZR::Net::ServerPacket::Error&)>;

    SmallGameProxy() : Proxy(NAME), currentMonster(std::make_shared<CaveMonsterInfo>()) { }
    static std::shared_ptr<SmallGameProxy> Instance() { return FindRegistered<SmallGameProxy>(NAME); }

    // Adds the tier rows not held yet (by monster type), then re-seeds the current monster
    // with a given record, and stores swords and free attacks unless NOT_SENT.
    void SeedMonsterInfo(const std::shared_ptr<ZRServer::ApiCaveMonsterVO>& cave, const std::vector<MonsterGameGDS>* rows, int32_t swords,
        int32_t free_attack_count);

    const std::shared_ptr<CaveMonsterInfo>& CaveInfo() const { return currentMonster; }
    const std::vector<std::shared_ptr<MonsterGameGDS>>& GameGdsList() const { return gdsList; }

    void GetMonsterInfo(int32_t type, std::function<void()> show = {}, std::function<void()> hide = {});
    void Attack(int32_t type, std::function<void(const Rewards&)> rewards = {}, ErrorCallback error = {});
    void SwitchMode(int32_t mode, int32_t type, std::function<void()> done = {}, ErrorCallback error = {});
    void OpenChest(int32_t no, int32_t slot, int32_t type, std::function<void()> done = {}, ErrorCallback error = {});
    void Claim(int32_t type, std::function<void()> done = {}, std::function<void(const Rewards&)> rewards = {}, ErrorCallback error = {});

    // Free attacks of the cave game are left.
    bool isFree() const { return free_attack_count > 0; }
    bool isAdvanceMode() const;
    static bool isAdvanceModeActived();
    bool isCanClaim() const;
    bool isCanAttackMonster() const;
    static int32_t getMonsterAvatar(int32_t type);
    static std::string GameBoardItemName(int32_t type);

    int32_t swords { 0 };
    int32_t free_attack_count { 0 };
    std::vector<std::shared_ptr<MonsterGameGDS>> gdsList;
    // Never replaced: screens hold it.
    const std::shared_ptr<CaveMonsterInfo> currentMonster;
};
