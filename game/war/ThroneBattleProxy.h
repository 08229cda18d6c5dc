#pragma once
#include "core/mvc/Proxy.h"
#include "game/war/ThroneVO.h"
#include "net/records/ThroneRecords.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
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

    // Asks for the throne details of the kingdom on view (17000); callback after the reply.
    void GetThroneInfo(std::function<void()> callback = {});
    // The kingdom's throne, made on first use and kept; never null.
    ZRClient::ThroneVO& GetThroneInfoByKid(int32_t kid);
    // The kingdom's throne when it was ever asked for, else null.
    const ZRClient::ThroneVO* FindThroneInfoByKid(int32_t kid) const;

    // Each tower filed under the kind it raises (a held tower of the same id replaced, a
    // tower of no kind dropped), the fog's tower points made again, then "throne_tower_change".
    void SeedThroneTower(const std::vector<ZRServer::ApiThroneTowerVO>& towers, int32_t kid);
    // The details kept, and the state, times and king read from them.
    void SeedThroneInfo(const ZRServer::ApiThroneDetailsVO& detail, int32_t kid);
    // Clears and refills the past kings.
    void SeedKingHistory(const std::vector<ZRServer::ApiThroneKingVO>& kings, int32_t kid);
    // The king's title a new record from the row of title 1 (none without one); each of the
    // sixteen titles seeded from its row, or reset without one.
    void SeedThroneTitles(const std::vector<ZRServer::ApiThroneTitlesVO>& titles, int32_t kid);
    // Replaces the gifts; once a row was got, every gift of another id is marked 100.
    void SeedThroneGifts(const std::vector<ZRServer::ApiThroneGiftVO>& gifts, int32_t kid);

    // The reads of the kingdom on view: past kings (17002), titles (17003), gifts (17004).
    void GetKingList(std::function<void()> callback = {}, std::shared_ptr<NetIndicatorVO> indicator = {});
    void GetThroneTitles(std::function<void()> callback = {}, std::shared_ptr<NetIndicatorVO> indicator = {});
    void GetThroneGift(int32_t playerId, std::function<void()> callback = {}, std::shared_ptr<NetIndicatorVO> indicator = {});
    // The king's grants (17005, 17006), seeded into the own kingdom; the count is not sent.
    void GrantTitleToPlayer(int32_t playerId, int32_t titleType, std::function<void()> callback = {}, std::function<void()> error = {});
    void SendThroneGiftToPlayer(int32_t playerId, int32_t giftId, int32_t count, std::function<void()> callback = {});
    // A player's kingdom title (17007); nothing stored.
    void GetThroneTitleInfo(int32_t playerId, std::function<void(const ZRServer::ApiThroneTitleInfo&)> callback);
    // 17009 with the flag's value.
    void ChooseKingFlag(int32_t flag);
    // 17001.
    void GetTowerList();
    // The state changes only with new details from the server.
    void StartThroneBattle() { }
    static std::string GetThroneIco() { return "Textures/world/k_0"; }

    // The holder of title 1 in the last titles seeded, whichever kingdom; null when none.
    std::shared_ptr<ZRClient::ThroneTitleVO> kingTitle;

private:
    // throneLib: by kingdom id.
    std::map<int32_t, ZRClient::ThroneVO> m_throneLib;
};
