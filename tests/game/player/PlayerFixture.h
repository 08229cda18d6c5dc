#pragma once
// The player model on the manual clock, with its preferences in a fresh folder and one
// journal of what it announces: notifications, toasts, dialogs and tracking events.
#include "content/I18n.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/player/PlayerLevelupNotication.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/SkillTutorialTask.h"
#include "game/war/RallyStatusNotication.h"
#include "tests/support/StorelessPlatForm.h"
#include "platform/facade/ZRPlatform.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/TempFolder.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/IFTEProgress.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/toast/ToasterNotification.h"
#include <any>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace playertest {

using Journal = std::vector<std::string>;

// An alert without a confirm label shows the translation of "common.ok".
inline std::string OkLabel() { return ZR::I18N::I18n::T("common.ok"); }

// Names only, except: "playerlevelup <to>", "toast <text> | <icon>", "show <window>/<content>"
// with an alert's "<level> <flag> <align> <title> | <text> | <confirm label>", "hide <window>".
struct Recorder final : ZR::MVC::Mediator {
    // Holds the journal by reference, so the journal has to outlive the recorder.
    explicit Recorder(Journal& journal) : Mediator("PlayerTestRecorder"), journal(journal) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (std::string_view name : { DefaultNotication::RESOURCE_CHANGE, DefaultNotication::INIT_PLAYER_STATUS, DefaultNotication::PLAYER_STATUS_CHANGE,
                 DefaultNotication::PLAYER_AVATAR_CHANGE, DefaultNotication::GOLD_NOT_ENOUGH, DefaultNotication::UPDATE_NOTICE_TIP,
                 RallyStatusNotication::ALLIANCE_CHANGE_NOTIFACTION, SkillTutorialTask::NotificationNames::SKILL_FTE_START })
            interests.emplace_back(std::string(name), [this](const ZR::MVC::NotificationPtr& n) { this->journal.push_back(n->Name()); });
        interests.emplace_back(std::string(PlayerLevelupNotication::PLAYER_LEVELUP), [this](const ZR::MVC::NotificationPtr& n) {
            // A notification of the wrong type is still journaled, as "playerlevelup ?", whereas
            // the toast, show and hide handlers drop theirs.
            auto levelup = std::dynamic_pointer_cast<PlayerLevelupNotication>(n);
            this->journal.push_back("playerlevelup " + (levelup ? std::to_string(levelup->to) : std::string("?")));
        });
        interests.emplace_back(std::string(ToasterNotification::SHOW_TOASTER), [this](const ZR::MVC::NotificationPtr& n) {
            if (auto toast = std::dynamic_pointer_cast<ToasterNotification>(n))
                this->journal.push_back("toast " + toast->strMsg + " | " + toast->strIcon);
        });
        interests.emplace_back(std::string(ShowFrameNotication::NAME), [this](const ZR::MVC::NotificationPtr& n) {
            auto show = std::dynamic_pointer_cast<ShowFrameNotication>(n);
            if (!show)
                return;
            std::string line = "show " + show->ID + "/" + show->ContentId;
            // The pointer form of any_cast gives null when the data is not an alert, so an
            // ordinary window stays at "show window/content". An alert with level 1, flag 4 and
            // alignment 0 adds " 1 4 0 title | text | label".
            if (const auto* alert = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(&show->Data)) {
                line += " " + std::to_string(static_cast<int>((*alert)->level)) + " " + std::to_string((*alert)->flag) + " "
                    + std::to_string((*alert)->alignment) + " " + (*alert)->title + " | " + (*alert)->desc + " | " + (*alert)->confirmLabel;
                // Kept as the object itself, so a test can reach parts of the alert that the line
                // leaves out. A later window without an alert does not reset it.
                lastAlert = *alert;
            }
            this->journal.push_back(line);
        });
        interests.emplace_back(std::string(HideFrameNotication::NAME), [this](const ZR::MVC::NotificationPtr& n) {
            if (auto hide = std::dynamic_pointer_cast<HideFrameNotication>(n))
                this->journal.push_back("hide " + hide->ID);
        });
        return interests;
    }
    Journal& journal;
    std::shared_ptr<ZRClient::AlertVO> lastAlert;
};

// Records the platform's level tracking events.
struct TrackingEdition final : testsupport::StorelessPlatForm {
    // Shares the fixture's journal by reference, so the platform has to release this object before
    // the fixture ends.
    explicit TrackingEdition(Journal& journal) : journal(journal) { }
    ZR::Net::ZRArgs ILineSvrArgs() override { return {}; }
    void IInitIAPForLogic() override { }
    void ITrackHeroLevelEvent(int32_t level) override { journal.push_back("track level " + std::to_string(level)); }
    Journal& journal;
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts from an empty facade, since a model left by an earlier test would take part in
        // the announcements.
        testsupport::EmptyFacade();
        Settings::InitDone = false;
        // Leaves the tutorial service out, so a test that depends on tutorial progress has to
        // install its own.
        Service<IFTEProgress>::Install(nullptr);
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        ZRPlatform::Instance()->RegisterPlatform(std::make_shared<TrackingEdition>(journal));
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        facade.RegisterProxy(std::make_shared<ToasterProxy>());
        facade.RegisterProxy(std::make_shared<ZRFrameManager>());
        facade.RegisterMediator(recorder);
        // The helper hands on one second less, 1,699,999,999, after which the server clock reads
        // the 1,700,000,000 asked for.
        SetServerTime(1'700'000'000);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Settings::InitDone = false;
        Service<II18n>::Install(nullptr);
        // Registers an empty platform in place of the tracking one, which would otherwise keep
        // writing to a journal that no longer exists.
        ZRPlatform::Instance()->RegisterPlatform(std::shared_ptr<IPlatForm>());
        SkillTutorialTask::run = false;
    }
    // The server clock reads now from here on (the local clock stands still).
    static void SetServerTime(int32_t now) { Settings::SetServerTime(now - 1); }

    engine::Application app { engine::Clock::Mode::Manual };
    PlatformTempFolder folder;
    // Members are built in this order: the journal has to exist before the recorder takes its
    // reference, and it is destroyed after the fixture's own pointer to the recorder.
    Journal journal;
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<Recorder> recorder { std::make_shared<Recorder>(journal) };
};

}
