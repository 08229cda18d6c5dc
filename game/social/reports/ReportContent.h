/*
 * Turns one battle mail into the answers a report view asks for: who fought, what was lost or won,
 * and which headline and picture suit the reader. The base class hands the mail's text to
 * ParseContent, and the decoded record is held in details behind a shared pointer. The headline
 * methods work in two steps, first choosing a report type, for the reader or for a given side, and
 * then turning that type into text. Rows such as ReportListItem hold the report as a shared
 * pointer to const, so they read it through the const methods only.
 */
#pragma once
#include "core/utils/ArrivalMap.h"
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/ReportRecords.h"
#include "ui/widgets/RewardVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class Texture;
}

namespace ZRClient {

// Only declared here: a shared_ptr member can be held and destroyed without the full type, so
// including this header doesn't pull in the layout of the decoded record.
struct PvpReportJson;

// A battle report, against players (PVP_REPORT) or barbarian camps (PVE_REPORT). Only the
// decoded report is kept; every value is worked out at each call for the player reading.
class ReportContent final : public MessageContentVO {
public:
    using TroopLines = ZR::ArrivalMap<int32_t, std::vector<ReportTroop>>;
    // In the order the icons first arrived; a later texture keeps its key's place.
    using IconMap = ZR::ArrivalMap<std::string, std::shared_ptr<engine::Texture>>;

    ReportContent();
    ~ReportContent() override;

    // An override hides every base overload of the same name, so the using line below keeps the
    // other forms of title() callable on a ReportContent.
    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override;
    std::string headbg() const override;
    // Overwrites m_headbg outright; the argument is taken by value and moved in, so a temporary
    // string costs no copy.
    void headbg(std::string name) override { m_headbg = std::move(name); }
    std::string SummaryTitle() const override { return title(); }
    std::string summary() const override { return subTitle(); }

    bool isAttacker() const;
    bool isDefender() const;
    // ReportListItem::Layout compares this with 1: that value alone puts the defender's blocks on
    // the left, every other value the attacker's.
    int32_t GetRoleByPlayerId() const;
    PvPReportTypeConstants GetPvPReportType() const;
    // The flag picks the side whose result is wanted, whoever is reading. singleSubTitle() goes
    // through here, while subTitle() uses GetPvPReportType(), which takes no side.
    PvPReportTypeConstants GetSinglePVPReportType(bool isAttacker) const;
    bool hideFullPvPReport2Attacker() const;
    // An integer to be compared with MapTypeConstants values after a cast, as ReportListItem does
    // to hide the map link for a city.
    int32_t TargetType() const;
    bool IsCampsite() const;
    bool IsAllianceCampsite() const;
    bool IsThrone() const;
    bool IsAllianceBuilding() const;
    bool hasCampsiteDisappear() const;
    // Decides the middle of a report row: true shows the resource block, false leaves room for the
    // rewards of a campsite.
    bool HaveResource() const;

    std::string subTitle() const { return getSubTitle(GetPvPReportType()); }
    std::string getSubTitle(PvPReportTypeConstants type) const;
    std::string singleSubTitle(bool isAttacker) const { return getSubTitle(GetSinglePVPReportType(isAttacker)); }
    std::string singleheadbg(bool isAttacker) const;

    ZR::OutsideText attackername() const;
    ZR::OutsideText attackernamenoAllianceTag() const;
    ZR::OutsideText defendername() const;
    ZR::OutsideText defendernamenoAllianceTag() const;
    // Returned by reference, unlike GetPlayerNames(), which hands out its own vector; copy the
    // list if it has to outlive the report.
    const std::vector<int32_t>& GetPlayerIds(bool isAttacker) const;
    std::vector<ZR::OutsideText> GetPlayerNames(bool isAttacker) const;
    const std::vector<int32_t>& GetPlayerAvatars(bool isAttacker) const;
    std::string aAllianceBadge() const;
    std::string dAllianceBadge() const;
    int64_t attackerAllianceId() const;
    int32_t attack_throne_title_type() const;
    int32_t defence_throne_title_type() const;
    int32_t campsite_level() const;
    int32_t x() const;
    int32_t y() const;
    int32_t aCityX() const;
    int32_t aCityY() const;
    int32_t dCityX() const;
    int32_t dCityY() const;
    int32_t aLostPower() const;
    int32_t dLostPower() const;
    int32_t aDragonType() const;
    int32_t aDragonLevel() const;
    int32_t dDragonType() const;
    int32_t dDragonLevel() const;

    int32_t totalATroops() const;
    int32_t survivedATroops() const;
    int32_t woundedATroops() const;
    int32_t lostATroops() const;
    int32_t killedATroops() const;
    int32_t totalDTroops() const;
    int32_t survivedDTroops() const;
    int32_t woundedDTroops() const;
    int32_t lostDTroops() const;
    int32_t killedDTroops() const;
    // Reads nothing from the report: the attacker's count is zero in every battle, and only
    // lostDTraps() has a figure to look up.
    int32_t lostATraps() const { return 0; }
    int32_t lostDTraps() const;

    TroopLines GetReportTroops(bool isAttacker) const;
    std::vector<ReportBonus> GetReportBonus(bool isAttacker) const;
    ReportResourceVO wood() const;
    ReportResourceVO food() const;
    ReportResourceVO stone() const;
    ReportResourceVO ore() const;
    std::vector<RewardPtr> getCampsiteRewards() const;
    std::shared_ptr<engine::Texture> troopAttackBoostA() const;
    std::shared_ptr<engine::Texture> troopDefenseBoostA() const;
    std::shared_ptr<engine::Texture> troopAttackBoostD() const;
    std::shared_ptr<engine::Texture> troopDefenseBoostD() const;
    // Fill the caller's map as the icons arrive, now and later; the map is shared so a late
    // icon never lands in a map that is gone. The owner ends the loads it outlives.
    void dragonAttackTalents(const std::shared_ptr<IconMap>& icoDic, engine::Component* owner = nullptr) const;
    void dragonDefenseTalents(const std::shared_ptr<IconMap>& icoDic, engine::Component* owner = nullptr) const;

protected:
    bool ParseContent(const std::string& text) override;
    void ParseFail() override;

private:
    PvPReportTypeConstants AttackerType() const;
    PvPReportTypeConstants DefenderType() const;
    std::string HeadPicture(PvPReportTypeConstants type) const;
    ReportResourceVO Looted(const std::vector<int32_t>& list, const char* key) const;

    std::shared_ptr<PvpReportJson> details;
    // Mutable so that the const headbg() can write it too, even through the pointer to const that
    // the rows hold.
    mutable std::string m_headbg;
};

}
