#pragma once
#include "core/mvc/Proxy.h"
#include "game/quest/AllianceTaskVO.h"
#include "game/quest/TaskVO.h"
#include "game/city/BuildingVO.h"
#include "net/records/CityRecords.h"
#include "net/records/TaskRecords.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Slot;
struct BuildingGDS;

// The quest model: the kingdom quests and the three timed lists (1 alliance, 2 personal,
// 3 VIP) as the server's replies fill them, the shared refresh time of the timed lists,
// the quests' texts and where their goals lead.
class TaskProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "TaskProxy";
    TaskProxy() : Proxy(NAME) { }
    static std::shared_ptr<TaskProxy> Instance() { return FindRegistered<TaskProxy>(NAME); }

    using TaskList = std::vector<std::shared_ptr<ZRClient::TaskVO>>;
    using TimeTaskList = std::vector<std::shared_ptr<ZRClient::AllianceTaskVO>>;

    // Server time of the next free refresh of the timed lists.
    int32_t refreshTime { 0 };

    // Rebuilds the kingdom quests in server order (records of id 0 are none) and sends
    // "updateTaskListNotification".
    void initPlayerTasks(const std::vector<ZRServer::ApiTaskVO>& list);
    // Merges the server records into the kingdom quests by position (records of id 0 are
    // none): held quests re-seeded, new ones appended, the rest trimmed. Sends
    // "updateTaskListNotification".
    void updatePlayerTasks(const std::vector<ZRServer::ApiTaskVO>& list);
    const TaskList& getPlayerTasks() const { return m_taskList; }

    // Rebuilds the list of that type (1 alliance, 2 personal, 3 VIP) from the server records
    // and their static rows, paired by index, leaving out records of status 2; sends nothing.
    void initPlayerTimeTasks(
        const std::vector<ZRServer::ApiAllianceTaskVO>& list, const std::vector<ZRServer::GDSAllianceTaskVO>& gdsList, int32_t type);
    // Merges the server records into the list of that type by pos, in server order,
    // leaving out records of status 2: a listed quest is moved into place and re-seeded
    // (with row i when rows are given), an unlisted one is added only with its row; what
    // is left beyond is removed. Sorts, then sends "updateAllianceTaskListNotification".
    void updatePlayerTimeTasks(const std::vector<ZRServer::ApiAllianceTaskVO>& list,
        const std::vector<ZRServer::GDSAllianceTaskVO>* gdsList, int32_t type);
    // One refresh time serves all three lists; the type is not used.
    void updateTimeTaskRefreshTime(int32_t time, int32_t /*type*/) { refreshTime = time; }
    int32_t getTimeTaskRefreshTime(int32_t /*type*/) const { return refreshTime; }
    // The list of type 1, 2 or 3; null for any other type.
    const TimeTaskList* getTimeTaskList(int32_t type) const;

    const TimeTaskList& getPlayerAllianceTasks() const { return m_allianceTaskList; }
    const TimeTaskList& getPlayerPersonalTasks() const { return m_personalTaskList; }
    const TimeTaskList& getPlayerVipTasks() const { return m_vipTaskList; }
    // The goal text by mission type (keys "task.desc.*" with their placeholders); "Error
    // Quest" without a row; "error <target>--<count>" untranslated for types without a text.
    static std::string getTaskDesc(const ZRClient::TaskVO& task);
    static std::string getTaskDesc(const TaskGDS& row);
    static std::string getTaskDesc(int32_t missionType, int32_t target, int32_t count);
    // "building." + the row's lower-case TYPE + ".name", translated.
    static std::string getBuildingName(const BuildingGDS& row);
    // The quest's sprite by mission type ("write_recommend" for types without one); the
    // building sprite without a row.
    static std::string_view getTaskIcoSpriteName(const ZRClient::TaskVO& task);
    static std::string_view getTaskIcoSpriteName(int32_t missionType);
    static std::string_view getTaskIconSpriteName(const TaskGDS* row);
    // The sprite of a reward kind (TaskRewardType); "ico_food" for an unknown kind.
    static std::string_view getRewardIcoString(int32_t kind);
    // A timed quest's grade label, icon and frame; "Error Quest" and the base grade's
    // icon without a quest.
    static std::string getTimeTaskType(const std::shared_ptr<ZRClient::AllianceTaskVO>& task);
    static std::string getTimeTaskType(bool special, int32_t grade);
    static std::string getTimeTaskIcoSpriteName(const std::shared_ptr<ZRClient::AllianceTaskVO>& task);
    static std::string getTimeTaskIconSpriteName(int32_t grade);
    static std::string_view getTimeTaskBorderSpriteName(const std::shared_ptr<ZRClient::AllianceTaskVO>& task);
    // A timed quest started whose job (of that list kind) has no time left.
    static bool isTimeTaskCompleted(const ZRClient::AllianceTaskVO& task, int32_t type);

    // The first kingdom quest marked recommended; null when none.
    std::shared_ptr<ZRClient::TaskVO> getPlayerRecommendedTask() const;

    // Sends "TASK_GOTO" with the quest, then leads to its goal by mission type: a
    // building, a dialog, the map or the nearest map object of a kind; a type without a
    // goal shows a notice.
    void taskGoto(const std::shared_ptr<ZRClient::TaskVO>& task);
    void taskGoto(int32_t missionType, int32_t targetType);
    // The nearest map object of the kind (level target) asked of the server; the map
    // jumps to it, or opens when there is none.
    static void taskGotoMonster(int32_t target);
    static void taskGotoResource(int32_t target);
    static void taskGotoCamp(int32_t target);
    static void taskGotoAllianceCamp(int32_t target);
    // To the building's slot; without one, the camera glides to a free slot for the type.
    static void gotoBuilding(const ZRClient::BuildingPtr& building, int32_t type, bool showMenu);
    // With the menu the city taps the slot ("goto_slot"); without it the camera only moves.
    static void taskGotoBuilding(int32_t slot, bool showMenu);
    static void gotoSlot(int32_t slot);
    // The city's first building of the resource's producing type (0: any); null for none.
    static ZRClient::BuildingPtr GetBuildingVObyResrouceType(int32_t resourceType);
    // The slot a building of that type should go to (or, upgrading, stands on): a
    // recommended slot of its group first, else the group's first empty slot.
    static std::shared_ptr<Slot> GetTargetSlot(int32_t buildingType, bool isUpgrade);

    // The shown order of a timed list: started before to do; started ones complete first,
    // then by pos; to do by limit_help, larger first, then by pos. Other status pairs are
    // equal, so the order is no strict weak one and the lists sort stably.
    static bool TimeTaskBefore(const ZRClient::AllianceTaskVO& a, const ZRClient::AllianceTaskVO& b);

private:
    TimeTaskList* timeTaskList(int32_t type);

    TaskList m_taskList;
    TimeTaskList m_allianceTaskList, m_personalTaskList, m_vipTaskList;
};
