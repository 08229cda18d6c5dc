#pragma once
#include "core/services/Service.h"
#include "engine/SceneObject.h"
#include "ui/frame/IHudPopup.h"
#include "ui/frame/ZRContent.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class TweenPosition;
class UILabel;
class UISprite;
class UITexture;
}
class LevelUpCollectEffect;
class PlayerLevelupItem;

// The level-up panel: the new level, the power and skill points it brings, up to four
// reward items and the claim button that flies them to the HUD. The HUD shows one on
// its floating layer (the dialog frame counts it as an open window while it shows); the
// dialog content "playerlevelupview_content" is another.
class PlayerLevelupView final : public ZRContent, public IPlayerLevelupView {
public:
    // The claim button's background: the label's width plus this, at least CLAIM_MIN_WIDTH.
    static constexpr int CLAIM_PADDING = 26;
    static constexpr int CLAIM_MIN_WIDTH = 110;
    struct CellPosition {
        float x;
        float y;
    };
    // Cell positions by the number of rewards (1 to 4), in the panel's local space.
    static constexpr std::array<std::array<CellPosition, 4>, 4> CELL_POSITIONS { {
        { { { 228, -442 } } },
        { { { 128, -442 }, { 328, -442 } } },
        { { { 78, -442 }, { 228, -442 }, { 378, -442 } } },
        { { { 78, -442 }, { 178, -442 }, { 278, -442 }, { 378, -442 } } },
    } };

    engine::Weak<engine::UILabel> levelLabel;
    engine::Weak<engine::UILabel> levelStringLabel;
    engine::Weak<engine::UILabel> powerLabel;
    engine::Weak<engine::UILabel> skillPointLabel;
    engine::Weak<engine::UILabel> monsterSkillPointLabel;
    engine::Weak<engine::UILabel> powerValueLabel;
    engine::Weak<engine::UILabel> skillPointValueLabel;
    engine::Weak<engine::UILabel> monsterSkillPointValueLabel;
    engine::Weak<engine::UILabel> rewardTitleLabel;
    engine::Weak<engine::UILabel> lblClaim;
    // The claim button's background and touch box.
    engine::Weak<engine::UISprite> claimBg;
    engine::Weak<engine::BoxCollider> claimBox;
    engine::Weak<engine::UITexture> icoTexture;
    // The hidden cell template; cells are copies under its parent.
    engine::Weak<engine::SceneObject> itemPrefab;
    engine::Weak<LevelUpCollectEffect> collectEffect;
    engine::Weak<engine::TweenPosition> tweenPos;
    std::vector<std::shared_ptr<PlayerLevelupItem>> items;
    // The level shown.
    int32_t to { 0 };
    bool isInitUI { false };

    // Nothing while already shown (its close runs the flow again, so nothing is lost).
    void show(int32_t level);
    void Hide() override;
    bool isShow() const { return m_shown; }
    // The claim button: the rewards fly, the panel slides back.
    void clickClose();
    // All at once, as when the frame closes every window.
    void closeImmediately() override;
    // Bound to the end of the position tween; acts only once it has played backward, and
    // only on a shown panel (a second call finishes nothing twice).
    void OnTweenFinish();
    // Empty, then filled for the level.
    void initData(int32_t level);

    bool isShowing() const override { return m_shown; }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "PlayerLevelupView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void setDatas(int32_t level);
    void destroyItems();
    void flyItems();
    // The panel is gone: its level counts as shown and the flow goes on.
    void finish();

    bool m_shown { false };
    ScopedService<IPlayerLevelupView> m_service;
};
