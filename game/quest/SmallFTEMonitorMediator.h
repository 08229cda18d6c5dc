#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include "game/quest/SmallFTEMonitor.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TutorialSlotTargetMarker;

// Starts each small feature tutorial once per player on this device when its building or
// feature is due, and does the small jobs their steps ask: radial menus, the rune
// shrine's highlight, the marker on the slot a building should go to.
class SmallFTEMonitorMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "smallFTEMonitorMediator";
    static constexpr std::string_view SLOT_MARKER_ID = "SmallFTETutorialSlot";
    static constexpr int32_t MAX_CASTLE_LEVEL = 20;
    struct NotificationNames {
        static constexpr std::string_view TWEEN_WISH_TREE_OK_FTE = "tween_wish_tree_ok_fte";
        static constexpr std::string_view CLICK_CASTLE_FTE = "CLICK_CASTLE_FTE";
        static constexpr std::string_view OPEN_BLACKSMITH = "OPEN_BLACKSMITH";
        static constexpr std::string_view ALREADY_DRAGON_EYE = "ALREADY_DRAGON_EYE";
        static constexpr std::string_view OPEN_RUNE = "OPEN_RUNE";
    };
    // The done keys' suffixes after the player id.
    struct Keys {
        static constexpr std::string_view WISH_TREE = "_wishTreeFte", MARKET = "_marketFte", BLACKSMITH = "_blacksmithFte",
                                          HALL_OF_WAR = "_hallofwallFte", EMBASSY = "_embassyFte", LEADERBOARD = "_leaderboardFte",
                                          VIP = "_vipFte", HOSPITAL = "_hospitalFte", TENT = "_tentFte", MEDICAL_TENT = "_medicalTentFte",
                                          COLLEGE = "_collegeFte", SKILL = "_skillFte", FORGE = "_forgeFte", RUNE = "_runeFte",
                                          SPEEDUP = "_speedupFte", SMALL_DRAGON = "_smallDragonFte";
    };

    explicit SmallFTEMonitorMediator(const std::shared_ptr<SmallFTEMonitor>& monitor);

    engine::Weak<TutorialSlotTargetMarker> m_CurrentMarker;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

    void CheckIfStartTutorial();
    void OpenSmallDragonFte();
    void OnInitBuildingSlotMarker(int32_t buildingType);
    void OpenCastleMenu();
    void OpenBlackSmith();
    void OpenRune();

    // The player's done key of a suffix; empty without a player.
    static std::string Key(std::string_view suffix);

private:
    // Whether a check may go on past the current task; sets the pre-empt flag when it is
    // a quest hint still on its first step.
    bool PassesPreemption();
    // Stores the done key; stops a pre-empted hint.
    void Mark(std::string_view suffix);

    engine::Weak<SmallFTEMonitor> m_monitor;
    std::optional<SmallFTEMonitor::Id> m_subscription;
    bool m_preempt { false };
};
