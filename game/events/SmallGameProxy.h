#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiCaveMonsterVO;
}
struct MonsterGameGDS;

// The small game's state: its monster tiers, the current cave monster, the swords and
// the free attacks. The cave screens come with the small game.
class SmallGameProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SmallGameProxy";
    // "Not sent": the stored value stays.
    static constexpr int32_t NOT_SENT = std::numeric_limits<int32_t>::min();

    SmallGameProxy() : Proxy(NAME) { }
    static std::shared_ptr<SmallGameProxy> Instance() { return FindRegistered<SmallGameProxy>(NAME); }

    // Adds the tier rows not held yet (by monster type), keeps the cave monster when one
    // is given, and stores swords and free attacks unless NOT_SENT.
    void SeedMonsterInfo(const std::shared_ptr<ZRServer::ApiCaveMonsterVO>& cave, const std::vector<MonsterGameGDS>* rows, int32_t swords,
        int32_t free_attack_count);

    int32_t swords { 0 };
    int32_t free_attack_count { 0 };
    // Free attacks are left.
    bool isFree() const { return free_attack_count > 0; }
    std::vector<std::shared_ptr<MonsterGameGDS>> monsterRows;
    std::shared_ptr<ZRServer::ApiCaveMonsterVO> caveMonster;
};
