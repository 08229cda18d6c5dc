/*
 * Drives the city and map commands through the real facade and checks what a view hears and in
 * which scene state. A recording mediator stands in for the views: it writes down each hide and
 * show notification and stores the callback that a hide carries. Running that callback by hand
 * splits a scene switch into two halves, so the tests can inspect the state before and after the
 * leaving view is gone. The facade and the scene state outlive a single test, which is why the
 * fixture clears or resets both around each one.
 */
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/scene/CloudNotication.h"
#include "core/scene/SceneState.h"
#include "core/scene/SearchMapNotification.h"
#include "engine/Application.h"
#include "game/city/CityCommand.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuListNotifications.h"
#include "game/map/MapCommand.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// The leaving view: keeps the callback of its hide notification until the test ends
// the leave transition.
class LeavingView final : public ZR::MVC::Mediator {
public:
    LeavingView() : Mediator("LeavingView") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // These names carry nothing the tests read, so the name alone is noted.
        for (std::string_view name : { DefaultNotication::SHOW_CITY, DefaultNotication::START_FTE })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) { Note(n->Name()); });
        interests.emplace_back(SearchMapNotification::SHOW_MAP, [this](const ZR::MVC::NotificationPtr& n) {
            // The payload is needed for the note, so a show-map notification of another type fails
            // the test here. The assertion leaves just this lambda, not the test.
            auto at = std::dynamic_pointer_cast<SearchMapNotification>(n);
            ASSERT_TRUE(at);
            Note(n->Name() + " " + std::to_string(at->kid) + ":" + std::to_string(at->localX) + "," + std::to_string(at->localY));
            // The view is the one to report arrival. A null callback is allowed, as some tests
            // pass nullptr.
            if (at->callback)
                at->callback();
        });
        for (std::string_view name : { CloudNotication::HIDE_CITY, CloudNotication::HIDE_MAP })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) {
                Note(n->Name());
                // The callback is stored, not run, which holds the switch in its first half until
                // a test calls leaveEnded.
                if (auto cloud = std::dynamic_pointer_cast<CloudNotication>(n))
                    leaveEnded = cloud->callback;
            });
        return interests;
    }
    // Each note with the scene state it was sent in.
    void Note(const std::string& text) { heard.push_back(text + (CurrentScene::state == SceneState::CITY ? " @city" : " @map")); }
    // The tag in a note knows two values: CITY gives "@city", while MAP and WORLD both give
    // "@map".
    std::vector<std::string> heard;
    std::function<void()> leaveEnded;
};

// Registers the recording view and both commands afresh for each test. Each command is registered
// as a factory that makes a new object.
class SwitchCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear();
        ZR::MVC::Facade::Instance().RegisterMediator(view);
        ZR::MVC::Facade::Instance().RegisterCommand(DefaultNotication::CITY_COMMAND, [] { return std::make_shared<CityCommand>(); });
        ZR::MVC::Facade::Instance().RegisterCommand(SearchMapNotification::MAP_COMMAND, [] { return std::make_shared<MapCommand>(); });
    }
    void TearDown() override
    {
        // The state is static, so a test that ended on the map would otherwise hand that state to
        // the next one.
        CurrentScene::state = SceneState::CITY;
        Clear();
    }
    static void Clear()
    {
        testsupport::EmptyFacade();
    }
    // Declared before the view, so it is constructed first and destroyed last.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<LeavingView> view { std::make_shared<LeavingView>() };
};

using Notes = std::vector<std::string>;

// The radial menu's close, into the leaving view's notes.
class MenuWatcher final : public ZR::MVC::Mediator {
public:
    // Keeps a plain reference, so the view must outlive this mediator. Writing into the view's own
    // list puts the notes of both mediators in one order.
    explicit MenuWatcher(LeavingView& into) : Mediator("MenuWatcher"), m_into(into) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { HideMenuListNotification::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      auto hide = std::dynamic_pointer_cast<HideMenuListNotification>(n);
                      // A notification of another type is noted as slot 0, which differs from the
                      // expected -1 and so fails the comparison.
                      m_into.Note("hide menu " + std::to_string(hide ? hide->slot : 0));
                  } } };
    }

private:
    LeavingView& m_into;
};

}

TEST_F(SwitchCommandTest, TheArrivingViewOpensOnlyWhenTheLeavingOneHasLeft)
{
    struct Case {
        SceneState from;
        // A factory, not a ready notification, because the arrival callback captures a counter
        // that is new for each case.
        std::function<ZR::MVC::NotificationPtr(std::function<void()> arrived)> command;
        Notes whileLeaving, afterLeaving;
        SceneState to;
    };
    // First row traced: the command sends the city's hide while the state is CITY; leaveEnded then
    // moves the state to MAP, and the view hears 4:10,20 and runs the arrival callback once. MAP
    // and WORLD both leave through the map's hide notification.
    const Case cases[] = {
        { SceneState::CITY,
            [](std::function<void()> arrived) {
                return std::make_shared<SearchMapNotification>(4, 10, 20, false, std::move(arrived), SearchMapNotification::MAP_COMMAND);
            },
            { "hideCityNotification @city" }, { "showMapNotification 4:10,20 @map" }, SceneState::MAP },
        { SceneState::MAP, [](std::function<void()>) { return std::make_shared<DefaultNotication>(DefaultNotication::CITY_COMMAND); },
            { "hideMapNotification @map" }, { "showCityNotification @city" }, SceneState::CITY },
        { SceneState::WORLD, [](std::function<void()>) { return std::make_shared<DefaultNotication>(DefaultNotication::CITY_COMMAND); },
            { "hideMapNotification @map" }, { "showCityNotification @city" }, SceneState::CITY },
    };
    for (const auto& c : cases) {
        CurrentScene::state = c.from;
        view->heard.clear();
        // Without this reset, a callback left from the previous case would satisfy the check for
        // this one.
        view->leaveEnded = nullptr;
        int arrived = 0;
        ZR::MVC::Facade::Instance().SendNotification(c.command([&] { ++arrived; }));
        EXPECT_EQ(view->heard, c.whileLeaving) << static_cast<int>(c.from);
        EXPECT_EQ(CurrentScene::state, c.from);
        ASSERT_TRUE(view->leaveEnded);
        // Drops the first half's notes, so the next comparison covers just what leaveEnded causes.
        view->heard.clear();
        view->leaveEnded();
        EXPECT_EQ(view->heard, c.afterLeaving) << static_cast<int>(c.from);
        EXPECT_EQ(CurrentScene::state, c.to);
        // The rows that go to the city ignore the callback, so their counter stays at 0.
        EXPECT_EQ(arrived, c.to == SceneState::MAP ? 1 : 0);
    }
}

// Already in the target scene, or coming from WORLD to the map, nothing is hidden and the show
// follows within the same call. In the city StartFTE comes after it, which the switches from the
// map do not send.
TEST_F(SwitchCommandTest, WithoutAViewToLeaveTheViewOpensAtOnce)
{
    CurrentScene::state = SceneState::CITY;
    DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
    EXPECT_EQ(view->heard, (Notes { "showCityNotification @city", "StartFTE @city" }));

    view->heard.clear();
    CurrentScene::state = SceneState::WORLD;
    // A kid of -1 reaches the view as 1, whereas 4, 7 and 3 in the other tests arrive unchanged.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<SearchMapNotification>(-1, 1, 2, false, nullptr, SearchMapNotification::MAP_COMMAND));
    EXPECT_EQ(view->heard, (Notes { "showMapNotification 1:1,2 @map" }));
    EXPECT_FALSE(view->leaveEnded);
}

TEST_F(SwitchCommandTest, AMapCommandWithoutAPositionDoesNothing)
{
    CurrentScene::state = SceneState::CITY;
    // Sent as a plain notification under the map command's name, so there is no kid or cell to go
    // to. Neither a hide nor a state change may follow.
    DefaultNotication::Send(SearchMapNotification::MAP_COMMAND);
    EXPECT_TRUE(view->heard.empty());
    EXPECT_EQ(CurrentScene::state, SceneState::CITY);
}

TEST_F(SwitchCommandTest, TheMapCommandClosesTheRadialMenuAndPassesTheKingdomOn)
{
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<CircleMenuProxy>());
    ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<MenuWatcher>(*view));
    CurrentScene::state = SceneState::CITY;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<SearchMapNotification>(7, 30, 40, true, nullptr, SearchMapNotification::MAP_COMMAND));
    EXPECT_EQ(view->heard, (Notes { "hide menu -1 @city", "hideCityNotification @city" })) << "from the city: the map waits for the city to hide";
    ASSERT_TRUE(view->leaveEnded);
    view->heard.clear();
    view->leaveEnded();
    EXPECT_EQ(view->heard, (Notes { "showMapNotification 7:30,40 @map" }));

    view->heard.clear();
    // The order is reversed here: from the city the menu closes before the hide, on the map it
    // closes after the show.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<SearchMapNotification>(3, 1, 2, false, nullptr, SearchMapNotification::MAP_COMMAND));
    EXPECT_EQ(view->heard, (Notes { "showMapNotification 3:1,2 @map", "hide menu -1 @map" })) << "on the map: at once, then the menu closes";
}
