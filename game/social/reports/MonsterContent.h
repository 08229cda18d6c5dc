#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/MonsterJson.h"
#include "ui/widgets/RewardVO.h"
#include <cstdint>
#include <string>
#include <vector>

namespace ZRClient {

// A report of an attack on a monster.
class MonsterContent final : public MessageContentVO {
public:
    // The monster type of a report whose type is not in the monster table.
    static constexpr int32_t FALLBACK_TYPE = 101;

    MonsterJson details;

    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override { return "ico_mail_monster"; }
    std::string headbg() const override { return "msg_3"; }
    void headbg(std::string name) override { m_headbg = std::move(name); }
    std::string SummaryTitle() const override;
    std::string summary() const override;

    // The type id; one missing from the monster table becomes FALLBACK_TYPE, kept.
    int32_t type_id();
    std::string level() const;
    std::string monsterName() const;
    bool hasDisappear() const { return details.done_time == -1; }
    bool isCriticalHit() const { return details.critical_hits > 0; }
    bool isKilled() const { return details.monster_hp_current < 1; }
    int32_t xp() const { return details.exp; }
    int32_t x() const { return details.x; }
    int32_t y() const { return details.y; }
    int32_t monsterLevel() const { return details.monster_level; }
    // Fractions of the full health; 0 when the full health is not above 0.
    float percent() const;
    float hppercent() const;
    std::string normalHit() const;
    std::string criticalHit() const;
    std::string attack() const;
    std::string attackBuff() const;
    bool hasLoot() const { return details.looted_items && !details.looted_items->empty(); }
    // One reward a loot entry whose key is an item with a row; others skipped (logged).
    std::vector<RewardPtr> rewardList() const;
    int32_t ico() const;
    std::string resType() const { return {}; }
    // "(tag)name" of the attacker, the player when the report names none; as label markup.
    std::string PlayerName() const;

protected:
    bool ParseContent(const std::string& text) override;
    void ParseFail() override { details = {}; }

private:
    // The type id as type_id() answers it, without keeping it.
    int32_t Type() const;

    std::string m_headbg;
};

}
