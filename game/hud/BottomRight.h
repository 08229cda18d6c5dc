#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

// The HUD's bottom-right region: the mail, item, alliance and small-game markers. So far it
// holds what it was last asked to show.
class BottomRight final : public engine::Cloneable<BottomRight> {
public:
    engine::Weak<engine::SceneObject> btnSmallGame, allianceTipIco;
    int32_t mailTips { 0 }, allianceHelpNumber { 0 };
    int32_t allianceWarUpdates { 0 }, itemPointUpdates { 0 }, smallGameChecks { 0 };

    void CheckSmallGame() { ++smallGameChecks; }
    void UpdateItemPoint() { ++itemPointUpdates; }
    void UpdateMailTips(int32_t unread) { mailTips = unread; }
    void UpdateAllianceWar() { ++allianceWarUpdates; }
    void SetAllianceHelpNumber(int32_t count) { allianceHelpNumber = count; }

    std::string_view TypeName() const override { return "BottomRight"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
