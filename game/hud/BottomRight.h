#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// The HUD's bottom-right region: the mail, alliance and items buttons with their badges,
// the alliance help count with its poll, the alliance war glow and the small-game button.
class BottomRight final : public engine::Cloneable<BottomRight> {
public:
    static constexpr float TIP_PERIOD = 5;
    static constexpr int HELP_BG_PAD = 10;

    engine::Weak<engine::UISprite> mailTipIco, allianceTipIco, itemTipIco;
    engine::Weak<engine::UILabel> lblMail, lblAlliance, lblItem;
    engine::Weak<engine::SceneObject> allianceWarEffect;
    engine::Weak<engine::SceneObject> btnAllianceHelp;
    engine::Weak<engine::UILabel> lblAllianceHelpNumber;
    engine::Weak<engine::UISprite> lblAllianceHelpNumberBG;
    engine::Weak<engine::SceneObject> btnSmallGame;

    void UpdateMailTips(int32_t unread);
    void UpdateItemPoint();
    void UpdateAllianceWar();
    void SetAllianceHelpNumber(int32_t count);
    void CheckSmallGame();
    // The poll of the alliance tips while help is asked for.
    void updatetip();

    void OnAlliance();
    void OnMail();
    void OnStoreItems();
    void OnAllianceHelpClick();
    void OnSmallGame();

    void Awake() override;
    std::string_view TypeName() const override { return "BottomRight"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
