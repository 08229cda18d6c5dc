#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class TweenRotation;
class TweenScale;
class UIButton;
class UILabel;
class UISprite;
}
class TaskRewardItem;

// What the kingdom and the timed quest rows share: the fold-out reward panel with its
// open and close tween, the claim sequence (panel open, rewards flying one after another,
// panel closed, body flipped and back) and the heights the dialog lays the rows out by.
class TaskExtendItem : public ViewListItem {
public:
    static constexpr float FRAME_BLANK = 6;
    enum Extend : int32_t { CLOSED = 0, OPEN = 1, CLOSING = 2 };
    // The delay between the steps of a claim sequence.
    static constexpr float STEP_DELAY = 0.2f;

    float bodyHeight { 0 }, gridHeight { 0 }, frameHeight { 0 };
    int32_t ExtendStatus { CLOSED };
    bool isAccepting { false };
    // Set by the dialog when a new list has no place for the row during its claim: the
    // sequence plays to its end, then the row leaves the dialog.
    bool leavesAfterClaim { false };

    engine::Weak<engine::UISprite> ico;
    engine::Weak<engine::UILabel> buttonText;
    engine::Weak<engine::UIButton> button;
    engine::Weak<engine::UISprite> frame;
    engine::Weak<engine::SceneObject> body;
    engine::Weak<engine::SceneObject> reward;
    std::vector<engine::Weak<TaskRewardItem>> rewardItems;
    engine::Weak<engine::SceneObject> statu;
    // The panel's scale tween, the body's flip, the row's and the panel's touch areas.
    engine::Weak<engine::TweenScale> rewardTween;
    engine::Weak<engine::TweenRotation> bodyTween;
    engine::Weak<engine::BoxCollider> bodyCollider;
    engine::Weak<engine::BoxCollider> gridCollider;

    bool isAcceptAnimation() const { return isAccepting; }
    float getExtendedHeight() const;
    float getHeight() const;
    float getAcceptingHeight() const;

    void onClickBody();
    void onRewardTweenFinish();
    void onBodyTweenFinish();
    void taskItemAnimationFinished(int32_t index);
    void acceptAniStartJump();
    void rotateBodytoChange();
    void disableButton();
    void enabledButton();

    void initUI() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

protected:
    TaskExtendItem() = default;
    TaskExtendItem(const TaskExtendItem&) = default;

    virtual bool isComplete() const = 0;
    virtual void claim() = 0;
    // The end of the claim sequence, once the body has flipped.
    virtual void changeNewData() = 0;
    // The message that asks the dialog for a new layout.
    virtual std::string layoutMessage() const = 0;

    void measureHeights();
    // ExtendStatus 0 and the frame back to its height, the panel hidden.
    void closeAtOnce();
    void applyExtendStatus();
    void openExtend();
    void closeExtend();
    void closedExtend();
    void Send(const std::string& message, bool withSelf = false);
    // Fills cell index; false when the row has no more cells.
    bool setRewardData(size_t index, int32_t count, int32_t type, int32_t id);
    void hideRewardsFrom(size_t index);
    bool buttonEnabled() const;
    // Asks the dialog to drop and destroy the row.
    void leaveDialog();

private:
    void closeAfterRewards();
    bool m_measured { false };
};
