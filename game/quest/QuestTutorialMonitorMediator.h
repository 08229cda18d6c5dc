#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include "game/quest/QuestTutorialMonitor.h"
#include "net/records/TaskGDS.h"
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace ZRClient {
class TaskVO;
}
class TutorialTaskVO;
class TutorialSlotTargetMarker;

// Starts the quest hint of the recommended quest (or of the quest just navigated to)
// when the player idles and the city is ready for it, and marks the building slot the
// building hint points at.
class QuestTutorialMonitorMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "questTutorialMonitor";
    static constexpr std::string_view SLOT_MARKER_ID = "QuestTutorialSlot";
    static constexpr int32_t MAX_CASTLE_LEVEL = 10;
    using TaskFactory = std::function<std::shared_ptr<TutorialTaskVO>(const TaskGDS&, bool skipQuestHUDHighlight)>;

    explicit QuestTutorialMonitorMediator(const std::shared_ptr<QuestTutorialMonitor>& monitor);

    // Mission type to the hint of its class.
    static const std::map<int32_t, TaskFactory>& m_QuestTutorialTaskClassMap();

    std::optional<TaskGDS> m_CurrentTaskGDS;
    std::shared_ptr<ZRClient::TaskVO> m_CurrentTaskVO;
    engine::Weak<TutorialSlotTargetMarker> m_CurrentMarker;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

    void CheckIfStartTutorial(bool skipQuestHUDHightlight);
    void OnInitBuildingSlotMarker(bool isUpgrade);

private:
    // The city holds a hint of this quest back.
    static bool CityNotReady(const TaskGDS& row);
    engine::Weak<QuestTutorialMonitor> m_monitor;
    std::optional<QuestTutorialMonitor::Id> m_subscription;
};
