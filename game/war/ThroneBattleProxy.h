#pragma once
#include "core/mvc/Proxy.h"
#include "game/war/ThroneVO.h"
#include "net/records/ThroneRecords.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

struct NetIndicatorVO;

// The throne of each kingdom seen, as the throne requests seed it. Its battle and screens
// come with the throne subsystem.
class ThroneBattleProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ThroneBattleProxy";
    // The king's own title.
    static constexpr int32_t KING_TITLE = 1;
    // The mark of the gifts left to the king once one of the list was got.
    static constexpr int32_t GOT_BY_ANOTHER = 100;

    ThroneBattleProxy() : Proxy(NAME) { }
    static std::shared_ptr<ThroneBattleProxy> Instance() { return FindRegistered<ThroneBattleProxy>(NAME); }

    // Asks for the throne details (17000); callback after the reply.
    void GetThroneInfo(std::function<void()> callback = {});
    // The kingdom's throne, made on first use.
    ZRClient::ThroneVO& Throne(int32_t kid);
    const ZRClient::ThroneVO* FindThrone(int32_t kid) const;
    ZRClient::ThroneVO& GetThroneInfoByKid(int32_t kid) { return Throne(kid); }

    // Each tower into its tower type (replacing the one of the same id), the fog's throne
    // tower points made again, then "throne_tower_change".
    void SeedThroneTower(const std::vector<ZRServer::ApiThroneTowerVO>& towers, int32_t kid);
    // The details kept, and the state, times and king read from them.
    void SeedThroneInfo(const ZRServer::ApiThroneDetailsVO& detail, int32_t kid);
    // Clears and refills the past kings.
    void SeedKingHistory(const std::vector<ZRServer::ApiThroneKingVO>& kings, int32_t kid);
    // The king's title from the row of title 1 (none without one); each held title from
    // the row of its id, or reset without one.
    void SeedThroneTitles(const std::vector<ZRServer::ApiThroneTitlesVO>& titles, int32_t kid);
    // Replaces the gifts; once a row was got, every other gift of the list is marked 100.
    void SeedThroneGifts(const std::vector<ZRServer::ApiThroneGiftVO>& gifts, int32_t kid);

    // Asks the kingdom's titles (17003); callback after the reply.
    void GetThroneTitles(std::function<void()> callback = {}, std::shared_ptr<NetIndicatorVO> indicator = {});
    // A player's kingdom title, through the catalogue.
    void GetThroneTitleInfo(int32_t playerId, std::function<void(const ZRServer::ApiThroneTitleInfo&)> callback);

    // The holder of title 1 in the last titles seeded; null when nobody.
    std::shared_ptr<ZRClient::ThroneTitleVO> kingTitle;

private:
    std::map<int32_t, ZRClient::ThroneVO> m_thrones;
};
