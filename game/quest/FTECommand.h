#pragma once
#include "core/mvc/SimpleCommand.h"
#include <array>
#include <memory>
#include <string_view>

namespace ZRServer {
struct FindGPSListVO;
}

// The first-time tutorial's helper: registers "StartFTE" at start-up, starts the script,
// answers the script's requests (smoke, radial menus, the map camera) and records the
// completion on the server. A new object runs for every notification.
class FTECommand final : public ZR::MVC::SimpleCommand {
public:
    struct NotificationNames final {
        static constexpr std::string_view START_FTE = "StartFTE";
        static constexpr std::string_view INIT_INTRO = "initializeIntro";
        static constexpr std::string_view INTRO_READY = "introReady";
        static constexpr std::string_view HIDE_CITY_SMOKE = "hideCitySmoke";
        static constexpr std::string_view GOTO_EXPLORE_FOG_CELL = "gotoExploreFogCell";
        static constexpr std::string_view GOTO_EXPLORE_FOG_CELL_OK = "gotoExploreFogCellOk";
        static constexpr std::string_view GOTO_SELF_MAP_CASTLE = "GOTO_SELF_MAP_CASTLE";
        static constexpr std::string_view GOTO_SELF_MAP_CASTLE_OK = "GOTO_SELF_MAP_CASTLE_OK";
        static constexpr std::string_view OPEN_CASTLE_MENU = "openCastleMenu";
        static constexpr std::string_view OPEN_BARRACK = "OPEN_BARRACK";
    };
    struct HighlightMarkerID final {
        static constexpr std::string_view SMOG_TO_EXPLORE_CELL = "ExploreSmogCell";
    };
    static constexpr std::string_view CITY_ADJUST_CAMERA_COMPLETE = "cityAdjustCameraComplete";
    static constexpr std::string_view EXPLORE_MAP_FOG_OK = "explore_map_fog_ok";
    static constexpr float CAMERA_TWEEN_TIME = 1.0f;
    static constexpr int32_t FTE_DONE_STEP = 100;
    // A refused or failed completion is asked again after these seconds, doubling to the cap.
    static constexpr float COMPLETE_RETRY_FIRST = 2.0f;
    static constexpr float COMPLETE_RETRY_MAX = 60.0f;

    // Registered while the script runs, in this order.
    const std::array<std::string_view, 10> m_NotificationInterests { NotificationNames::INIT_INTRO, CITY_ADJUST_CAMERA_COMPLETE,
        NotificationNames::HIDE_CITY_SMOKE, "StopTutorial", NotificationNames::GOTO_EXPLORE_FOG_CELL,
        NotificationNames::GOTO_EXPLORE_FOG_CELL_OK, NotificationNames::GOTO_SELF_MAP_CASTLE, EXPLORE_MAP_FOG_OK,
        NotificationNames::OPEN_CASTLE_MENU, NotificationNames::OPEN_BARRACK };

    // Development builds: the first-time tutorial is skipped (the login panel's switch).
    inline static bool SkipFTE = false;

    void Execute(const ZR::MVC::NotificationPtr& notification) override;
    // The reply of the candidate cells: the camera to the first fogged one, or, with none,
    // the end of the tutorial.
    static void FindCellCallBack(const ZRServer::FindGPSListVO& reply);

private:
    void OnStartFTE();
    void IntroSetup(std::string_view name);
    void GotoToExploreFogCell();
    void GotoSelfMapCastle();
    void OpenCastleMenu();
    void OpenBarrack();
    void OnStopTutorial();
    struct CompleteAttempt;
    // The completion request. The HUD held back for the tutorial shows once, at the first
    // answer; a failure, or a reply that records nothing, asks again later on the frame
    // clock, each wait twice the last, up to the cap.
    static void SendComplete(const std::shared_ptr<CompleteAttempt>& attempt);
    static void ShowHud(CompleteAttempt& attempt);
    static void AskAgain(const std::shared_ptr<CompleteAttempt>& attempt, const std::string& why);
};
