#pragma once
#include "engine/Math.h"
#include "game/city/Worker.h"
#include "game/quest/AllianceTaskVO.h"
#include "game/quest/TaskExtendItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIProgressBar;
}

// A timed quest row (alliance, personal or VIP): grade icon and frame, grade name,
// duration or time left with a bar, the rewards' panel, and one button that begins,
// asks help for, speeds up or claims the quest.
class AllianceTaskItem final : public engine::Cloneable<AllianceTaskItem, TaskExtendItem> {
public:
    // The kingdom row's pool name: the two never share a list.
    static constexpr std::string_view TYPE_NAME = "TaskItem";
    static constexpr engine::Color TASK_NORMAL_COLOR { 1, 1, 1, 1 };
    static constexpr engine::Color TASK_ONGOING_COLOR { 1, 0.42f, 1, 1 };
    static constexpr engine::Color TASK_COMPLETE_COLOR { 0.42f, 1, 0.42f, 1 };
    static constexpr float SPIN_ALPHA = 0.25f;

    std::shared_ptr<ZRClient::AllianceTaskVO> taskVO;
    std::shared_ptr<ZRClient::AllianceTaskVO> acceptTempVO;
    engine::Color rewardBgColor {}, rewardBackColor {};

    engine::Weak<engine::UISprite> icoBorder;
    engine::Weak<engine::UILabel> taskType;
    engine::Weak<engine::UILabel> time;
    engine::Weak<engine::UILabel> leftTime;
    engine::Weak<engine::UIProgressBar> percent;
    engine::Weak<engine::UISprite> bg;
    engine::Weak<engine::UISprite> rewardBg;
    engine::Weak<engine::UISprite> rewardBack;
    engine::Weak<engine::TweenRotation> refreshRotationTween;

    void initData(const std::shared_ptr<ZRClient::AllianceTaskVO>& task);
    void updateLefttime();
    void onClickButton();
    void acceptAllianceTask();
    void callbackAcceptTask();
    void playRefreshRotation();
    void stopRefreshRotation();
    void afterStopRefreshRotation();
    bool isRefreshRotating() const { return m_spinning; }
    bool isShowHelp(const ZRClient::WorkerPtr& job) const;
    // The city's time-quest job of this row's kind.
    ZRClient::WorkerPtr GetTimeQuestWorker() const;

    void initUI() override;
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "AllianceTaskItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void OnDestroy() override { CancelInvoke(); }

protected:
    bool isComplete() const override { return taskVO && taskVO->isTaskCompleted(); }
    void claim() override { acceptAllianceTask(); }
    void changeNewData() override;
    std::string layoutMessage() const override { return "refreshTimeTasksTransform"; }

private:
    void fillRewards();
    void tint(engine::Color body, engine::Color rewardBody, engine::Color rewardEdge);
    void setSpinAlpha(float alpha);
    void setTouch(bool on);
    void onClickBodyGuarded();
    bool m_spinning { false };
};
