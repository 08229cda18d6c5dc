// The floating layer: its set-up, the fog arrow of a drag angle (mirrored in a
// right-to-left language), the nearest live view point in the arrow's window and the jump
// to it.
#include "content/LanguageManager.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/mvc/Notification.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/SearchMapNotification.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/Floating.h"
#include "game/hud/FloatingTemplate.h"
#include "game/items/ResQuickGetListView.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapProxy.h"
#include "game/map/MiniMapView.h"
#include "game/march/MapFogProxy.h"
#include "tests/game/GameFakes.h"
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks the arrow choice first as plain angle arithmetic, then on a built layer with view points
// placed in the fog proxy. A drag angle gives an arrow and an angular window on the opposite side;
// the layer lights that arrow, stores the nearest live point in the window as localX and localY,
// and a later jump uses the stored pair. The last tests call the HUD mediator directly to check
// what a change of scene or a map notification does to the layer.
TEST(FloatingDirectionTest, TheDragAngleLooksTheOtherWay)
{
    struct Case {
        float angle;
        int32_t arrow;
        float minAngle, maxAngle;
    };
    // Sectors are 45 degrees wide, centred on multiples of 45, and own their upper edge: 22.5 is
    // still left and 22.6 is the next one. The window is the sector turned by 180 degrees, so a
    // drag of 90 looks at -112.5 to -67.5. For the left arrow the window crosses 180, so its
    // minimum of 157.5 is greater than its maximum of -157.5 and a plain between test would match
    // nothing.
    const Case cases[] = {
        { 0, Floating::FOG_LEFT, 157.5f, -157.5f }, { 22.5f, Floating::FOG_LEFT, 157.5f, -157.5f },
        { 22.6f, Floating::FOG_BOTTOM_LEFT, -157.5f, -112.5f }, { 90, Floating::FOG_BOTTOM, -112.5f, -67.5f },
        { 135, Floating::FOG_BOTTOM_RIGHT, -67.5f, -22.5f }, { 157.6f, Floating::FOG_RIGHT, -22.5f, 22.5f },
        { -157.5f, Floating::FOG_RIGHT, -22.5f, 22.5f }, { 180, Floating::FOG_RIGHT, -22.5f, 22.5f },
        { -45, Floating::FOG_TOP_LEFT, 112.5f, 157.5f }, { -90, Floating::FOG_TOP, 67.5f, 112.5f },
        { -135, Floating::FOG_TOP_RIGHT, 22.5f, 67.5f },
    };
    for (const auto& c : cases) {
        const auto d = Floating::DirectionOf(c.angle);
        EXPECT_EQ(d.arrow, c.arrow) << c.angle;
        EXPECT_FLOAT_EQ(d.minAngle, c.minAngle) << c.angle;
        EXPECT_FLOAT_EQ(d.maxAngle, c.maxAngle) << c.angle;
    }
    // Mirroring swaps 0 with 2, 3 with 4 and 5 with 7, while 1 and 6 stay put, so applying it
    // twice gives the first arrow again.
    const int32_t mirrored[] = { 2, 1, 0, 4, 3, 7, 6, 5 };
    for (int32_t i = 0; i < Floating::ARROW_COUNT; ++i)
        EXPECT_EQ(Floating::Mirrored(i), mirrored[i]) << i;
}

class FloatingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::Clear();
        auto& facade = ZR::MVC::Facade::Instance();
        // The facade is shared by the whole process, so leftovers from another test are removed
        // before this one registers its own proxies.
        facade.RemoveAllMediator();
        facade.RemoveAllProxy();
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        // Expiry is measured against this time: an endTime of 999 or 5 has passed, and 0 stands
        // for a point that does not expire.
        Settings::SetServerTime(1000);
        facade.RegisterProxy(std::make_shared<MapProxy>());
        facade.RegisterProxy(fog);
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        facade.RegisterMediator(jumps);
        hud = engine::SceneObject::Create("Chrome");
        floating = FloatingTemplate::Build(hud, nullptr);
        app.Step();
    }
    void TearDown() override
    {
        // The HUD goes first, while the proxies and mediators it may still use are registered.
        engine::SceneObject::DestroyImmediate(hud);
        ZR::MVC::Facade::Instance().RemoveAllMediator();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
    }
    // Replaces the earlier points instead of adding to them.
    void Points(std::initializer_list<MapViewPoint> points)
    {
        fog->viewpoints.clear();
        for (const auto& p : points)
            fog->viewpoints.push_back(std::make_shared<MapViewPoint>(p));
    }
    static MapViewPoint Point(int32_t x, int32_t y, int32_t r = 2, int32_t endTime = 0)
    {
        MapViewPoint p;
        p.x = x;
        p.y = y;
        p.r = r;
        p.endTime = endTime;
        return p;
    }
    // The lit arrow; -1 for none.
    int32_t Lit() const
    {
        int32_t lit = -1;
        for (int32_t i = 0; i < Floating::ARROW_COUNT; ++i)
            if (floating->fogArrows[static_cast<size_t>(i)].Get()->Object()->ActiveSelf())
                lit = lit == -1 ? i : -2;
        // Gives -2 when more than one arrow is lit. The second lit arrow sets it and later ones
        // cannot change it back, so comparing with a single arrow also proves that the others are
        // off.
        return lit;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<MapFogProxy> fog { std::make_shared<MapFogProxy>() };
    std::shared_ptr<gametest::Jumps> jumps { std::make_shared<gametest::Jumps>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<Floating> floating;
};

TEST_F(FloatingTest, TheLayerStartsWithEveryArrowAndTheQuickPanelHidden)
{
    EXPECT_EQ(Lit(), -1);
    EXPECT_FALSE(floating->resQuickGet.Get()->Object()->ActiveSelf());
    // A localX of -1 marks that no view point has been found yet.
    EXPECT_EQ(floating->localX, -1);
    // Hiding works on the container and leaves the active flags of the single arrows alone.
    floating->HideFogArrow();
    EXPECT_FALSE(floating->fogArrowContent.Get()->ActiveSelf());
    floating->ShowFogArrow();
    EXPECT_TRUE(floating->fogArrowContent.Get()->ActiveSelf());
}

TEST_F(FloatingTest, TheArrowLeadsToTheNearestLiveViewPointTheOtherWayOfTheDrag)
{
    struct Case {
        const char* name;
        std::vector<MapViewPoint> points;
        float angle;
        LanguageConstants language;
        int32_t lit, x, y;
    };
    const Case cases[] = {
        { "to the left", { Point(110, 100), Point(90, 100) }, 0, LanguageConstants::en, Floating::FOG_LEFT, 90, 100 },
        { "in Arabic", { Point(90, 100) }, 0, LanguageConstants::ar, Floating::FOG_RIGHT, 90, 100 },
        { "dragged up", { Point(90, 100), Point(100, 110) }, 90, LanguageConstants::en, Floating::FOG_BOTTOM, 100, 110 },
        { "the nearer", { Point(80, 100), Point(95, 100) }, 0, LanguageConstants::en, Floating::FOG_LEFT, 95, 100 },
        { "a tie: the earlier", { Point(90, 102), Point(90, 98) }, 0, LanguageConstants::en, Floating::FOG_LEFT, 90, 102 },
        { "a tie the other way", { Point(90, 98), Point(90, 102) }, 0, LanguageConstants::en, Floating::FOG_LEFT, 90, 98 },
        { "expired or blind: the far one", { Point(95, 100, 2, 999), Point(96, 100, 0), Point(80, 100, 1) }, 0, LanguageConstants::en,
            Floating::FOG_LEFT, 80, 100 },
    };
    for (const auto& c : cases) {
        // Points() takes an initializer list, which a vector cannot be turned into, so the table's
        // points are copied in here.
        fog->viewpoints.clear();
        for (const auto& p : c.points)
            fog->viewpoints.push_back(std::make_shared<MapViewPoint>(p));
        // Has to come before the call below, which picks the arrow for the language current at
        // that moment.
        LanguageManager::SetCurrentLanguage(c.language);
        floating->ShowFogArrow(100, 100, c.angle);
        EXPECT_EQ(Lit(), c.lit) << c.name;
        EXPECT_EQ(floating->localX, c.x) << c.name;
        EXPECT_EQ(floating->localY, c.y) << c.name;
    }
}

TEST_F(FloatingTest, WithNothingInTheWindowTheArrowsHideAndTheJumpKeepsItsTarget)
{
    floating->GotoFogViewPoint();
    EXPECT_TRUE(jumps->seen.empty()) << "no point found yet";
    Points({ Point(90, 100) });
    floating->ShowFogArrow(100, 100, 0);
    ASSERT_EQ(Lit(), Floating::FOG_LEFT);
    // Neither point qualifies: one lies on the wrong side and the other expired at 5.
    Points({ Point(110, 100), Point(80, 100, 2, 5) });
    floating->ShowFogArrow(100, 100, 0);
    EXPECT_EQ(Lit(), -1);
    floating->GotoFogViewPoint();
    // A search without a result hides the arrows but does not reset the stored target, so the jump
    // still goes to (90, 100). The single entry also shows that the first call, made before any
    // point was found, sent nothing.
    EXPECT_EQ(jumps->seen, std::vector<std::string> { std::to_string(ZRGameVO::kid) + ":90,100" });
}

TEST_F(FloatingTest, TheMapShowsTheMiniMapAndTheArrowsAndTheCityHidesThem)
{
    auto chrome = hud->AddComponent<Chrome>();
    chrome->floating = floating;
    auto mediator = std::make_shared<ChromeMediator>(chrome);
    // Lit by hand so that the city switch has something to clear. Lit() reads the arrow's own
    // flag, so hiding the container alone would not bring it back to -1.
    floating->fogArrows[Floating::FOG_TOP].Get()->Object()->SetActive(true);
    mediator->SwitchChromeView(SceneState::CITY);
    EXPECT_FALSE(floating->miniMapView.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(floating->fogArrowContent.Get()->ActiveSelf());
    EXPECT_EQ(Lit(), -1);
    mediator->SwitchChromeView(SceneState::MAP);
    EXPECT_TRUE(floating->miniMapView.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(floating->fogArrowContent.Get()->ActiveSelf());
    mediator->SwitchChromeView(SceneState::WORLD);
    EXPECT_TRUE(floating->miniMapView.Get()->Object()->ActiveSelf()) << "another scene changes nothing";
    // This state is static and outlasts the test, so it is left at the city for the tests that
    // follow.
    CurrentScene::state = SceneState::CITY;
}


TEST_F(FloatingTest, ViewPointAndThroneTowerChangesRebuildTheShownMiniMapOnly)
{
    auto chrome = hud->AddComponent<Chrome>();
    chrome->floating = floating;
    auto mediator = std::make_shared<ChromeMediator>(chrome);
    // Runs the handlers straight from the mediator's interest list, since the mediator is not
    // registered with the facade. A name without an interest does nothing, which the size check of
    // 1 below would reveal.
    const auto send = [&](std::string_view name) {
        for (const auto& interest : mediator->ListNotificationInterests())
            if (interest.Name == name)
                interest.Handler(std::make_shared<ZR::MVC::Notification>(name));
    };
    auto mini = floating->miniMapView.Get();
    MapViewPoint member;
    member.type = MapViewPointType::CASTLE;
    member.x = 300;
    member.y = 300;
    fog->viewpoints = { std::make_shared<MapViewPoint>(member) };
    for (std::string_view name : { DefaultNotication::UPDATE_VIEW_POINT, DefaultNotication::THRONE_TOWER_CHANGE }) {
        SCOPED_TRACE(name);
        // Empties what the previous name built; otherwise the hidden check would find the old
        // entry.
        mini->ClearData();
        mini->Object()->SetActive(false);
        send(name);
        EXPECT_TRUE(mini->memberPosList.empty()) << "hidden: nothing built";
        mini->Object()->SetActive(true);
        send(name);
        EXPECT_EQ(mini->memberPosList.size(), 1u);
        // Sending twice with the same single member tells a rebuild from an append, which would
        // give 2.
        send(name);
        EXPECT_EQ(mini->memberPosList.size(), 1u) << "rebuilt, not added to";
    }
}

}
