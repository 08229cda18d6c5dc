#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/SystemReportJson.h"
#include <cstdint>
#include <string>
#include <vector>

namespace ZRClient {

// A view tower report: an attack on a tower (type 16, to the attacker, with the stamina
// spent and the resources gained) or the loss of one's own tower (type 17).
class MapTowerContent final : public MessageContentVO {
public:
    static constexpr int64_t ATTACKED = 16;

    MapAttackedTowerJson attackJson;
    MapDestroyedTowerJson destroyJson;

    bool IsAttack() const { return type == ATTACKED; }
    std::string title() const override { return SummaryTitle(); }
    void title(std::string text) override { MessageContentVO::title(std::move(text)); }
    std::string msgIco() const override { return "ico_mail_territory"; }
    std::string headbg() const override { return "msg_13"; }
    void headbg(std::string name) override { m_headbg = std::move(name); }
    std::string SummaryTitle() const override;
    std::string summary() const override { return subTitle(); }
    std::string subTitle() const;
    int32_t x() const { return IsAttack() ? attackJson.x : destroyJson.x; }
    int32_t y() const { return IsAttack() ? attackJson.y : destroyJson.y; }
    int64_t msgType() const { return type; }
    std::string desc() const;
    std::string resDesc() const;
    // FOOD to GOLD (MapTypeConstants), in that order, of the kinds gained.
    std::vector<int32_t> resource_types() const;
    // The amount gained of a kind, never below 0; 0 for a kind that is no resource.
    int32_t getGathered_amountByType(int32_t kind) const;
    static std::string getResIcoByType(int32_t kind);
    static std::string getResDescByType(int32_t kind);

protected:
    bool ParseContent(const std::string& text) override;
    void ParseFail() override;

private:
    std::string m_headbg;
};

}
