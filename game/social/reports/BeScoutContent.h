#pragma once
#include "game/social/reports/SystemReportContent.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// The notice that another player scouted one of the player's places.
class BeScoutContent final : public SystemReportContent<BeScoutJson> {
public:
    // Worded by the place scouted; empty for a kind of place the notice has no words for.
    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override { return "ico_mail_scout"; }
    std::string headbg() const override { return "msg_0"; }
    void headbg(std::string name) override { m_headbg = std::move(name); }
    std::string SummaryTitle() const override;
    // Who scouted what, or that the anti-scout effect stopped them.
    std::string desc() const;
    int32_t PlayerAvatar() const { return details.player_avatar; }

private:
    std::string m_headbg;
};

}
