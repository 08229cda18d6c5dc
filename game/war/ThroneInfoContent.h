#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}
class AllianceBadge;

// The throne information page: the contest state, its countdown and who holds the throne
// (or held it last).
class ThroneInfoContent final : public engine::Cloneable<ThroneInfoContent> {
public:
    engine::Weak<engine::SceneObject> top, bottom;
    engine::Weak<engine::UITexture> icoPlayer;
    engine::Weak<engine::UILabel> lblPlayerName, lblAllianceName, lblTitle, lblTime, lblnoking;
    engine::Weak<AllianceBadge> badge;

    ZRClient::ThroneVO vo;

    // Stores the record and redraws; every redraw restarts the one countdown its state has.
    void SetData(const ZRClient::ThroneVO& throne);
    void UpdateNextBattleTime();
    void UpdateOccupyTime();
    // The holder's profile (13102); nothing without a king.
    void OnClickPlayer();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneInfoContent"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Redraw();
    void FillKing();
    // Writes the time left and keeps counting while at least a second is left.
    void Countdown(const char* method, int64_t left);
};
