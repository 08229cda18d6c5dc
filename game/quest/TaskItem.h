#pragma once
#include "game/quest/TaskExtendItem.h"
#include "game/quest/TaskVO.h"
#include <memory>
#include <string>
#include <string_view>

// A kingdom quest row: the goal's icon, text and progress, a button that goes to the goal
// or claims the rewards, and the reward panel.
class TaskItem : public engine::Cloneable<TaskItem, TaskExtendItem> {
public:
    static constexpr std::string_view TYPE_NAME = "TaskItem";
    // The tutorial's marker on the button of the first claimable quest.
    static constexpr std::string_view HIGHLIGHT_ID = "RecommendedQuestItemButton";

    std::shared_ptr<ZRClient::TaskVO> taskVO;
    bool addHighLight { false };
    std::shared_ptr<ZRClient::TaskVO> acceptTempVO;
    engine::Weak<engine::UILabel> desc;
    engine::Weak<engine::UILabel> number;

    void initData(const std::shared_ptr<ZRClient::TaskVO>& task, bool highlight);
    void onClickButton();
    void acceptTask();
    void callbackAcceptTask();
    void setResourceData(size_t index, int32_t count, int32_t type) { setRewardData(index, count, type, 0); }
    void setItemData(size_t index, int32_t count, int32_t id);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    bool isComplete() const override { return taskVO && taskVO->isTaskCompleted(); }
    void claim() override { acceptTask(); }
    void changeNewData() override;
    std::string layoutMessage() const override { return "refreshKingdomTasksTransform"; }

private:
    void fillRewards();
    void setMarker(bool on);
};
