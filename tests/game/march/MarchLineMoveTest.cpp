// A march line's route and movement: the line, its colour and scroll, where the group is
// drawn in server time, the plan's legs through the throne area, and re-planning when the
// server moves the arrival.
#include "content/GameConfigGDS.h"
#include "game/march/ClickMarchLineNotication.h"
#include "tests/game/march/MarchLineFixture.h"
#include "tests/support/LogCapture.h"
#include <cmath>
#include <optional>

namespace {

using namespace marchtest;

// The group runs a frame behind the plan: a frame's way at most (under half a pixel here).
constexpr float EPS = 1.0f;

// Compares x and z and leaves y out, so a wrong height passes here. A test that cares about height
// has to check it itself, as the first one does with GROUP_HEIGHT.
void ExpectNear(engine::Vector3 got, engine::Vector3 want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, EPS) << what;
    EXPECT_NEAR(got.z, want.z, EPS) << what;
}

// 10 cells along a row, well outside the throne area: 120 s at infantry speed.
const MapCoord FROM { 100, 200 }, TO { 110, 200 };
// The troop mix sets the marching speed the estimate uses. 120 s over 10 cells is 12 s a cell, and
// the expected speeds and positions below rest on that figure, so changing the troops or the two
// cells shifts them together.
const ZR::ArrivalIdCounts INFANTRY { { "10001", 100 } };

using MoveTest = MarchLineTest;

TEST_F(MoveTest, ALineOutsideTheThroneAreaIsOneTweenAndAMarchSeenHalfwayIsDrawnHalfway)
{
    // The march left 60 s ago and has 60 s to go, so 60 of 120 s gives the 50 percent expected
    // below.
    auto view = View(Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW - 60, NOW + 60, INFANTRY));
    EXPECT_TRUE(view->isInited);
    EXPECT_TRUE(view->sides.empty());
    EXPECT_EQ(view->throneStartTime, 0);
    EXPECT_EQ(view->throneEndTime, 0);
    EXPECT_FLOAT_EQ(view->percent, 50);
    EXPECT_FLOAT_EQ(view->speed(), 1) << "the server's time is the client's own";
    EXPECT_EQ(view->duration, 60) << "the second plan: from now to the arrival";
    const engine::Vector3 half = view->start + (view->end - view->start) * 0.5f;
    ExpectNear(view->currentPos, half, "halfway at once");
    EXPECT_FLOAT_EQ(Group(*view).y, MarchLine::GROUP_HEIGHT);

    auto line = view->line.Get();
    EXPECT_EQ(line->GetPosition(0), view->start);
    EXPECT_EQ(line->GetPosition(1), view->end);
    EXPECT_FLOAT_EQ(line->StartWidth(), 32);
    // The texture repeats once per 64 units of line length. The starting offset is floor(uv) - uv,
    // which lies above -1 and at most at 0: a uv of 2.25 would give -0.75.
    const float uv = (view->end - view->start).Magnitude() / 64;
    EXPECT_FLOAT_EQ(view->uvScaleX, uv);
    EXPECT_FLOAT_EQ(line->Material()->MainTextureScale().x, uv);
    EXPECT_FLOAT_EQ(line->Material()->MainTextureOffset().x, std::floor(uv) - uv);
    EXPECT_EQ(line->StartColor(), (engine::Color { 0, 1, 0, 1 })) << "the player's own";

    // The plan covers the remaining half of the line in 60 s, so 30 s adds a quarter and the group
    // stands at 0.75.
    app.StepFor(30); // real seconds: the tween does not wait for the server clock
    ExpectNear(view->currentPos, view->start + (view->end - view->start) * 0.75f, "a quarter further after half the time left");
    EXPECT_EQ(line->Material()->RenderQueue(), 4101);
    EXPECT_EQ(line->PositionCount(), 2);
    // One second more than the 30 s left, so that the frame the group lags behind cannot leave it
    // short of the end.
    app.StepFor(31);
    ExpectNear(view->currentPos, view->end, "at the target when the time is up");
}

TEST_F(MoveTest, TheLineIsRedForAnAttackOnThePlayerAndWhiteForStrangers)
{
    auto attack = Route(1, S::ATTACK, T::CITY, FROM, TO, NOW, NOW + 120, INFANTRY, 99);
    // The target is set before the view is built, because the colour is read from the line as soon
    // as View returns.
    attack->target_player_id = ME;
    auto stranger = Route(2, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, INFANTRY, 99);
    EXPECT_EQ(View(attack)->line.Get()->EndColor(), (engine::Color { 1, 0, 0, 1 }));
    EXPECT_EQ(View(stranger)->line.Get()->EndColor(), engine::Color::White());
}

// The offset may fall from 0 toward -1 and then jumps back up. The loop pins that range on each of
// 200 frames and accepts a rise just when the previous value was already close to -1.
TEST_F(MoveTest, TheScrollMovesTheOffsetTowardTheTargetKeepingItsSign)
{
    auto view = View(Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, INFANTRY));
    auto material = view->line.Get()->Material();
    float before = material->MainTextureOffset().x;
    for (int frame = 0; frame < 200; ++frame) {
        app.Step();
        const float x = material->MainTextureOffset().x;
        ASSERT_LE(x, 0.0f) << "frame " << frame;
        ASSERT_GT(x, -1.0f) << "frame " << frame;
        // On frame 0 `before` still holds the offset read ahead of the first step, not one left by
        // scrolling, so the comparison starts with the second frame.
        if (frame > 0 && x > before) {
            EXPECT_LT(before, -0.9f) << "only the wrap moves it up";
        }
        before = x;
    }
}

TEST_F(MoveTest, ASpeedUpRePlansWithinOneFrameFromWhereTheGroupIs)
{
    auto route = Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW - 60, NOW + 60, INFANTRY);
    auto view = View(route);
    app.StepFor(30);
    // The server clock is set to match the 30 s the tween has run, because the new plan takes its
    // startTime from server time while the group's position comes from the tween.
    SetServerTime(NOW + 30);
    // Copied before the step, since re-planning makes this point the new start.
    const engine::Vector3 at = view->currentPos;
    // The view gets no call of its own. It shares the route record, and the next step must notice
    // the changed end_time. With 30 s of cells and 15 s left the speed becomes 30 / 15 = 2.
    route->end_time = NOW + 45; // 15 s left for the 30 s of cells left
    app.Step();
    EXPECT_EQ(view->endTime, NOW + 45);
    EXPECT_EQ(view->startTime, NOW + 30);
    EXPECT_FLOAT_EQ(view->speed(), 2);
    ExpectNear(view->startPixelPos, at, "from where the group was");
    app.StepFor(16);
    ExpectNear(view->currentPos, view->end, "there by the new arrival");

    // One second is now left by the server clock, which asks for a speed well above the limit, so
    // this pins the upper end of the range.
    SetServerTime(NOW + 30);
    route->end_time = NOW + 31; // far faster than the client could: at most 3
    app.Step();
    EXPECT_FLOAT_EQ(view->speed(), 3);
}

// The server allows 660 s for cells that take 120 s, a ratio far below 1. The speed has a floor of
// 1, and the setter applies it as well: 0.2 is raised to 1.
TEST_F(MoveTest, AServerArrivalLaterThanTheEstimateKeepsSpeedOne)
{
    auto view = View(Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW - 60, NOW + 600, INFANTRY));
    EXPECT_FLOAT_EQ(view->speed(), 1);
    view->speed(0.2f);
    EXPECT_FLOAT_EQ(view->speed(), 1);
    // A NaN fails every ordered comparison, so a clamp made of comparisons alone can let it
    // through. It has to end up as 1.
    view->speed(std::nanf(""));
    EXPECT_FLOAT_EQ(view->speed(), 1) << "a speed that is no number";
}

TEST_F(MoveTest, ARouteSeenInItsArrivalSecondIsOnItsTarget)
{
    // Start and end are 120 s apart and no time is left, so there is nothing to tween. The
    // position must be right straight after planning, which is why it is checked before the first
    // step.
    auto view = View(Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW - 120, NOW, INFANTRY));
    EXPECT_FLOAT_EQ(view->percent, 100);
    ExpectNear(view->currentPos, view->end, "on the target");
    ExpectNear(Group(*view), view->end, "the group too");
    app.Step();
    ExpectNear(view->currentPos, view->end, "and stays there");
}

// A line S -> E with c normal cells before the throne area, f between its first and last
// cell there and d after it.
std::optional<std::pair<MapCoord, MapCoord>> FindLine(int32_t c, int32_t f, int32_t d)
{
    // A brute-force search over start cells near the edge of the throne area. Ends lie up to 6
    // cells away on each axis, enough for the 5-cell lines asked for here.
    for (int32_t sx = 405; sx <= 430; ++sx)
        for (int32_t sy = 370; sy <= 430; ++sy) {
            const MapCoord s(sx, sy);
            for (int32_t ex = sx - 6; ex <= sx + 6; ++ex)
                for (int32_t ey = sy - 6; ey <= sy + 6; ++ey) {
                    const MapCoord e(ex, ey);
                    // The total length is compared first, so the sides are worked out just for
                    // pairs that can still match.
                    if (s.Distance(e) != c + f + d)
                        continue;
                    const auto sides = ZRClient::MapVO::GetThroneSides(s, e);
                    // The size check comes first because it guards the two indexed reads. sides[0]
                    // is the first throne cell on the way and sides[1] the last.
                    if (sides.size() == 2 && s.Distance(sides[0]) == c && sides[0].Distance(sides[1]) == f && sides[1].Distance(e) == d)
                        return std::pair { s, e };
                }
        }
    // Callers assert that a line was found before they unpack it.
    return std::nullopt;
}

TEST_F(MoveTest, TheThroneAreaSplitsThePlanInNormalSeconds)
{
    const auto found = FindLine(2, 2, 1);
    ASSERT_TRUE(found) << "a line of 2 normal, 2 throne and 1 normal cell";
    const auto [s, e] = *found;
    // This view is planned on a line without throne cells. The call to GetScaleDuration with s and
    // e then fills its sides and throne times.
    auto view = View(Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, INFANTRY));
    constexpr int32_t T0 = NOW;
    // x = 150 / (2 + 1 + 2 x 5) = 11.54 s a normal cell.
    EXPECT_EQ(view->GetScaleDuration(T0, T0 + 150, s, e), 58);
    // Two normal cells take 2 x 11.54 = 23.08 s, so the throne leg starts at 23. Its two cells
    // weigh ten and take 115.4 s, which puts its end at 138. Five normal cells in all come to
    // 57.7, hence the 58.
    EXPECT_EQ(view->throneStartTime, T0 + 23);
    EXPECT_EQ(view->throneEndTime, T0 + 138);
    ASSERT_EQ(view->sides.size(), 2u);

    // GetPercent divides by the view's own duration, which still belongs to the line from FROM to
    // TO, so the scaled one is put in by hand.
    view->duration = 58;
    struct Case {
        int32_t now;
        float percent;
    };
    // Seconds inside the throne area count a fifth. At T0 + 73 that is 23 normal seconds plus 50 /
    // 5 = 10, so 33 / 58 or about 56.9 percent. At T0 + 300 it is 208 / 58, well over 100.
    const Case cases[] = {
        { T0 + 10, 100.f * 10 / 58 },
        { T0 + 73, 100.f * (23 + 50.f / 5) / 58 },
        { T0 + 138, 100.f * (23 + 115.f / 5) / 58 },
        { T0 + 148, 100.f * (23 + 23 + 10) / 58 },
        { T0 + 300, 100.f * (23 + 23 + 162) / 58 }, // not capped
    };
    for (const Case& c : cases) {
        SetServerTime(c.now);
        EXPECT_NEAR(view->GetPercent(T0), c.percent, 0.01f) << c.now - T0;
    }
    // The server clock still stands at T0 + 300 from the last case, so a positive time is divided
    // by zero and must come out as 100 percent.
    view->duration = 0;
    EXPECT_FLOAT_EQ(view->GetPercent(T0), 100) << "a quotient that is no number counts as 1";
}

TEST_F(MoveTest, ThePlanThroughTheThroneAreaSlowsTheGroupThere)
{
    const auto found = FindLine(2, 2, 1);
    ASSERT_TRUE(found);
    const auto [s, e] = *found;
    // 150 s split into legs of 23, 115 and 12 s, the same split as in the test before, this time
    // driven through the tween.
    auto route = Route(1, S::REINFORCE, T::CITY, s, e, NOW, NOW + 150, INFANTRY);
    auto view = View(route);
    ASSERT_EQ(view->sides.size(), 2u);
    EXPECT_EQ(view->throneStartTime, NOW + 23);
    EXPECT_EQ(view->throneEndTime, NOW + 138);
    const engine::Vector3 from = view->start, to = view->end;
    app.StepFor(23);
    ExpectNear(view->currentPos, from + (to - from) * (23.f / 58), "first leg: normal cells");
    app.StepFor(115);
    ExpectNear(view->currentPos, from + (to - from) * ((115.f / 5 + 23) / 58), "second leg: the throne cells, five times slower");
    EXPECT_GT(view->speed(), 0.f);
    // The last leg has 12 s, and one more covers the frame of lag.
    app.StepFor(13);
    ExpectNear(view->currentPos, to, "third leg ends on the target");
}

TEST_F(MoveTest, AThroneFactorOfZeroGivesZeroSecondsWithOneError)
{
    // The factor is replaced before the view is built and before GetScaleDuration is called.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n" + std::to_string(GameConfigGDS::THRONE_MARCH_SPEED) + ",throne,0\n");
    auto view = View(Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, INFANTRY));
    // Capturing starts after the view exists, so whatever its construction logs is not counted.
    LogCapture log;
    // Both ends inside the throne area: every cell is a throne cell, each worth nothing.
    EXPECT_EQ(view->GetScaleDuration(NOW, NOW + 100, MapCoord(399, 399), MapCoord(402, 399)), 0);
    // The second call gives the same 0 but adds no error: the two calls together log one.
    EXPECT_EQ(view->GetScaleDuration(NOW, NOW + 100, MapCoord(399, 399), MapCoord(402, 399)), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

// The views tapped, as the notifications carried them.
struct Taps final : ZR::MVC::Mediator {
    Taps() : Mediator("MarchLineTaps") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The cast skips a notification that has this name but another type. The lambda captures
        // this, so the mediator must outlive its registration; the shared pointer handed to the
        // facade keeps it alive.
        return { { ClickMarchLineNotication::CLICK_MARCHLINE, [this](const ZR::MVC::NotificationPtr& n) {
                      if (auto click = std::dynamic_pointer_cast<ClickMarchLineNotication>(n))
                          views.push_back(click->marchLine.Get());
                  } } };
    }
    std::vector<std::shared_ptr<MarchLine>> views;
};

TEST_F(MoveTest, ATapSendsTheView)
{
    auto view = View(Route(1, S::REINFORCE, T::CITY, FROM, TO, NOW, NOW + 120, INFANTRY));
    auto taps = std::make_shared<Taps>();
    ZR::MVC::Facade::Instance().RegisterMediator(taps);
    // The handler is reached by its name as a string, so renaming the method breaks this without a
    // compile error. The mediator has to be registered first, or the tap goes unheard.
    view->CallByName("OnClick");
    // Comparing whole vectors checks two things at once: one notification was sent, and it carried
    // this very view, since shared pointers compare by address.
    EXPECT_EQ(taps->views, std::vector<std::shared_ptr<MarchLine>> { view });
}

}
