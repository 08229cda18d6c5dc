#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/IAllianceProxy.h"
#include "game/alliance/AllianceVO.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct AlianceWarHistoryItemVO;
struct MarketHelpInfo;
struct NetIndicatorVO;
namespace engine {
class Texture;
}
namespace ZRClient {
class AllianceContent;
class MapCellVO;
class PlayerVO;
}
namespace ZRServer {
struct AllianceBuildingResultVO;
struct HallofwarRallyListResponseVO;
struct RallyAttackVO;
struct RallyDefendVO;
}

// The player's own alliance: the record the alliance replies are copied into, the
// membership test, the name rules, the operations on the alliance, the player's pending
// applications, the leader's position and the hall of war's rally list.
class AllianceProxy final : public ZR::MVC::Proxy, public IAllianceProxy {
public:
    static constexpr std::string_view NAME = "AllianceProxy";
    AllianceProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceProxy> Instance() { return FindRegistered<AllianceProxy>(NAME); }
    static constexpr int32_t ALLIANCE_MEMBER_MAX = 50;
    static constexpr int32_t MANAGER_POSITION = 3;

    // Updated in place by every seed, so a view holding it sees each update.
    std::shared_ptr<ZRClient::AllianceVO> alliance { std::make_shared<ZRClient::AllianceVO>() };

    // The player's alliance id is above 0.
    bool HasAlliance() const override;
    int32_t AllianceFunds() const { return alliance->allianceFunds; }
    // The player has not yet opened the alliance dialog once.
    bool IsFirstOpen() const;
    static constexpr bool EnableCreateAlliance = false;
    static constexpr int32_t AllianceTechLevel = 0;
    static std::string getAllianceIcoPath(int64_t allianceID);
    static std::string getDefaultAllianceIcoPath();
    // The alliance's built-in icon, else the default one.
    static std::shared_ptr<engine::Texture> loadAllianceIcoTexture(int64_t allianceID);
    // Copies a reply's alliance into the player's alliance record and sends
    // "update_alliance_info"; an absent alliance changes nothing. A count of -1 keeps the
    // stored one; absent titles keep the stored titles.
    void SeedAllianceVO(const std::shared_ptr<ZRServer::AllianceInfoVO>& info,
        const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titles, int32_t applyCount, int32_t commentCount);

    // The name rule on a trimmed name: not empty, 3 to 20 UTF-16 units, ASCII letters and
    // digits with white space only inside. A failure shows its notice alert.
    static bool VerifyAllianceName(const std::string& name);
    // The tag rule: exactly 3 units, ASCII letters and digits. A failure shows its alert.
    static bool VerifyAllianceTag(const std::string& tag);
    // lang: a language's short code; badge: the six-digit badge code.
    void CreateAlliance(const std::string& name, const std::string& tag, const std::string& lang, const std::string& badge, std::function<void()> callBack);
    // The paid changes of the player's alliance, each at its cost in gold.
    void ChangeAllianceName(const std::string& name, std::function<void()> callback);
    void ChangeAllianceTag(const std::string& tag, std::function<void()> callback);
    void ChangeAllianceBadge(const std::string& badge, std::function<void()> callback);
    void ChangeAllianceLanguage(const std::string& lan);
    // needCheck 1: joining needs the leader's approval.
    void ChangeAllianceRecruitment(int32_t needCheck);
    // errCallBack runs on an error reply, before the common handling.
    void ChangeAllianceDesc(const std::string& desc, std::function<void()> errCallBack);
    void EditNotice(const std::string& notice);
    // A mail without title to every member.
    void SendMessageToAll(const std::string& message);
    // Leaving, or disbanding as the last member, after the player confirms; a leader
    // with members left only gets the notice.
    void QuitAlliance();
    // The answer to the invitation mail; callback gets the invitation's status.
    void AcceptInvite(const ZRClient::AllianceContent& alliance, std::function<void(int32_t)> callback);
    void RejectInvite(const ZRClient::AllianceContent& alliance, std::function<void(int32_t)> callback);
    // Players by name, a page at a time (13103): one new record a hit and the number of
    // matches; vo: the busy indicator.
    void SearchPlayer(const std::string& playerName, int32_t page,
        std::function<void(const std::vector<std::shared_ptr<ZRClient::PlayerVO>>&, int32_t)> callBack, std::shared_ptr<NetIndicatorVO> vo = {});
    // An invitation to the player's alliance (16030); the catalogue toasts after callBack.
    void InvitesPlayer(int32_t playerId, std::function<void()> callBack, std::function<void()> error = {});
    // max when not 0, else the alliance member limit.
    static int32_t getMaxMemberCount(int32_t max);

    // Asks the market help data of that player (13160); on the reply opens the market
    // dialog with it unless isChild, then hands it to callback.
    void OpenMarket(int32_t playerId, const ZR::OutsideText& playerName, bool isChild, std::function<void(const MarketHelpInfo&)> callback);
    // Asks the reinforcement capacity of the cell's castle, throne or alliance building
    // (13034), then opens the reinforcement confirmation with it.
    void ReinforcePlayer(const std::shared_ptr<ZRClient::MapCellVO>& cell);
    // The record emptied, in place.
    void ClearAlliance();

    // Alliance id text -> the id of the player's pending application to it.
    const std::map<std::string, int64_t>& AppliedDictionary() const { return m_applied; }
    void SetAppliedDictionary(std::map<std::string, int64_t> applied);

    // The leader's city and the recommended place near it (the alliance teleport).
    int32_t LeaderX { 0 }, LeaderY { 0 }, RecommendX { 0 }, RecommendY { 0 };
    bool isLeader { false };

    // The last hall-of-war list; null until the first. Storing one gives each defended
    // entry the reinforcement groups standing there (when the list has groups), then
    // folds the war buildings in (MergeAllianceWarBuilding).
    const std::shared_ptr<ZRServer::HallofwarRallyListResponseVO>& RallyListResponse() const { return m_rallyList; }
    void SetRallyListResponse(std::shared_ptr<ZRServer::HallofwarRallyListResponseVO> reply);
    // In an alliance whose last hall-of-war list holds a rally attack or defence.
    bool isWarHappen() const;
    // Each war building becomes a rally entry, put in front of the attack list (another
    // alliance's building) or of the defence list (the player's alliance's), in order.
    void MergeAllianceWarBuilding();
    static ZRServer::RallyAttackVO GetRallyAttack(const ZRServer::AllianceBuildingResultVO& building);
    static ZRServer::RallyDefendVO GetRallyDefend(const ZRServer::AllianceBuildingResultVO& building);

    using WarHistoryBack = std::function<void(int64_t min_his_id, const std::vector<AlianceWarHistoryItemVO>& rows)>;
    // 16130: the page before his_id (0: the first) as the history page's rows, with the
    // reply's min_his_id; nothing is asked without a callback.
    void GetWarHistoryList(int64_t his_id, WarHistoryBack callback, std::function<void()> failed = {});

private:
    std::map<std::string, int64_t> m_applied;
    std::shared_ptr<ZRServer::HallofwarRallyListResponseVO> m_rallyList;
};
