#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}

// The small rows of the event pages: ways to earn points, alliance participants, kingdom
// standings, item rewards and phase rewards.

class ActivityPointItem final : public engine::Cloneable<ActivityPointItem> {
public:
    engine::Weak<engine::UILabel> lblKey, lblValue, lblProgress;
    engine::Weak<engine::UISprite> gou;

    void SetData(const std::string& key, const std::string& value, int32_t cur_point, int32_t max_point);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityPointItem"; }
    bool WantsUpdate() const override { return false; }
};

class ActivityParticipateItem final : public engine::Cloneable<ActivityParticipateItem> {
public:
    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UILabel> lblName, lblPoint;

    // None clears the row.
    void SetData(const ZRView::Activity_PaymentAlliancePointVO* vo);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityParticipateItem"; }
    bool WantsUpdate() const override { return false; }
};

// One kingdom of a cross-kingdom event: its bar against the leader, with a scrolling light.
class ActivityKVKItem final : public engine::Cloneable<ActivityKVKItem> {
public:
    static constexpr int32_t BAR_WIDTH = 376;
    static constexpr int32_t SCORE_PADDING = 12;
    static constexpr float EFFECT_PERIOD = 0.033f;
    static constexpr float EFFECT_STEP = 0.015f;
    static constexpr int32_t CENTRE = 399;

    engine::Weak<engine::UISprite> crossleft_progress, crossleft_national;
    engine::Weak<engine::UILabel> crossleft_score, crossleft_kingdomname;
    engine::Weak<engine::UIButton> btngoto;
    engine::Weak<engine::UITexture> effect;
    ZRView::Activity_kvkVO _vo;
    float effectTime { 0 };

    void SetData(const ZRView::Activity_kvkVO& vo, int32_t maxPoint, int32_t index, int32_t length);
    void Jump();
    void UpdateEffects();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityKVKItem"; }
    bool WantsUpdate() const override { return false; }
};

// An item reward: its icon, name and count. The three kinds differ only in whether the
// transform is reset first.
class ActivityItemRewardRow : public engine::Cloneable<ActivityItemRewardRow> {
public:
    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UILabel> lblName, lblCount;

    void SetData(int32_t itemid, int32_t count);

    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

protected:
    virtual bool ResetsTransform() const { return true; }
};

class ActivityRewardItem final : public engine::Cloneable<ActivityRewardItem, ActivityItemRewardRow> {
public:
    std::string_view TypeName() const override { return "ActivityRewardItem"; }

protected:
    bool ResetsTransform() const override { return false; }
};

class ActivityCommonRewardItem final : public engine::Cloneable<ActivityCommonRewardItem, ActivityItemRewardRow> {
public:
    std::string_view TypeName() const override { return "ActivityCommonRewardItem"; }
};

class ActivityLeaderRewardItem final : public engine::Cloneable<ActivityLeaderRewardItem, ActivityItemRewardRow> {
public:
    std::string_view TypeName() const override { return "ActivityLeaderRewardItem"; }
};

// The rewards of one phase with its point and whether it was reached.
class ActivityPhaseRewardItem final : public engine::Cloneable<ActivityPhaseRewardItem> {
public:
    static constexpr int32_t ROW_STEP = 55;
    static constexpr int32_t PADDING = 23;

    engine::Weak<engine::UISprite> bg, line, imageState;
    engine::Weak<engine::UILabel> lblPoint;
    engine::Weak<ActivityRewardItem> rewardItemTemp;

    void SetData(const ZRView::RewardArrays& rewards, int32_t point, int32_t state);
    int32_t getHeight() const;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityPhaseRewardItem"; }
    bool WantsUpdate() const override { return false; }
};
