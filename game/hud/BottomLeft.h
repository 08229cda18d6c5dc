#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/quest/TaskVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TweenRotation;
class UIButton;
class UILabel;
class UIPlayTween;
class UISprite;
}

// The HUD's bottom-left region: the quest button with its count badge and claim mark, the
// recommended quest's title (a tap claims or leads to it), the settings and GPS buttons.
class BottomLeft final : public engine::Cloneable<BottomLeft> {
public:
    static constexpr engine::Color TASK_TEXT_COLOR_NORMAL { 1, 0.9529412f, 0.87058824f, 1 };
    static constexpr float COMPLETED_TITLE_Y = 11.7f;
    static constexpr float REWARD_STEP = 150;
    static constexpr float ICON_POP_TIME = 0.3f;
    static constexpr engine::Vector3 ICON_POP_FROM { 3, 3, 1 };

    engine::Weak<engine::UIButton> btnTask;
    engine::Weak<engine::UILabel> lblQuest;
    engine::Weak<engine::SceneObject> transQuestPoint;
    engine::Weak<engine::UILabel> lblPointCount;
    engine::Weak<engine::SceneObject> claimpoint;
    engine::Weak<engine::SceneObject> transQuest;
    engine::Weak<engine::UILabel> lblTaskTips, lblClaimQuest;
    engine::Weak<engine::SceneObject> transQuestTitle;
    engine::Weak<engine::UILabel> lblQuestTitle;
    engine::Weak<engine::TweenRotation> tweenRotationQuestTitle;
    engine::Weak<engine::UIPlayTween> playTweenQuestEffect;
    engine::Weak<engine::UISprite> leftIcon;
    engine::Weak<engine::SceneObject> textClaimpoint;
    std::string questTitleStr;
    std::shared_ptr<ZRClient::TaskVO> currentRecommendTask;
    engine::Weak<engine::SceneObject> btnSettings, btnGpsList;
    engine::Weak<engine::UILabel> lblGpsList;
    // The last claim's reward row ([kind, amount] or [8, item, count]) and where each
    // entry started, in the HUD's world space.
    std::vector<std::vector<int64_t>> flownEntries;
    std::vector<engine::Vector3> flownStarts;

    void setQuestPoint();
    void setQuestTips(bool justCompleteFte);

    void OnQuest();
    void OnQuestLabel();
    void OnSettings();
    void OnGPS();
    void OnQuestTweenFinished();

    void Awake() override;
    std::string_view TypeName() const override { return "BottomLeft"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    // The rewards of a claimed quest fly from the quest strip to their counters.
    void FlyRewards(const ::TaskGDS& row);
};
