/*
 * Checks the throne towers and the king's castle on the map: countdown labels, safety masks, the
 * king's name and badge, and the pictures they share. A test builds a cell whose throne record has
 * times a few seconds after NOW, shows it on a spawned object and steps the application, which
 * moves the server clock and the repeating calls UpdatePeaceTime and UpdateOccupyTime on together.
 * The objects keep reading the record while they count, so a test can change the cell between
 * steps and expect the labels to follow. Elapsed time adds up within a test, helper steps
 * included, so an expected label depends on the frames before it.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceBadge.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapKingCastleObj.h"
#include "game/map/MapKingSafetyEffect.h"
#include "game/map/MapThroneTowerObj.h"
#include "game/war/ThroneVO.h"
#include "tests/game/map/MapObjFixture.h"

namespace {

using maptest::HexLayerFixture;
using maptest::On;
using maptest::NOW;

// Cell casts these to int32_t and stores them in ThroneVO::state. The state picks the look at
// Show, but the clock can carry an object past it: a Peace record with under one second left goes
// on to count the holding time.
enum class Throne { NotLaunched = -1, Peace = 0, Battle = 1 };

class MapThroneObjTest : public HexLayerFixture {
protected:
    void SetUp() override
    {
        HexLayerFixture::SetUp();
        // Frames that add up exactly, so the server clock reads whole seconds when a countdown ticks.
        app.GetClock().SetFrameLength(0.25);
        // Four frames of 0.25 make exactly 1 s. This frame runs before the server time is set, so
        // it takes nothing off countdowns that start from NOW.
        app.Step();
        SetServerTime(NOW);
        // Small in-memory pictures registered under the paths the objects load. The name lets a
        // test tell which picture a material holds, and the one coloured pixel shows whether the
        // pixel data is still there after another object was hidden.
        for (const char* path : { "Textures/Map/thronetower/attack_tower", "Textures/Map/king", "Effects/Safety/map_safety", "Effects/Safety/map_king_safety" }) {
            auto t = std::make_shared<engine::Texture2D>(4, 4);
            t->SetName(path);
            t->SetPixel32(1, 1, { 9, 9, 9, 255 });
            engine::Resources::Register<engine::Texture>(path, t);
        }
    }
    // The name picks the object and T the component read from it, so the two have to match:
    // thronetower goes with MapThroneTowerObj, king with MapKingCastleObj.
    template <typename T>
    std::shared_ptr<T> Spawn(const std::string& name)
    {
        return MapCache::Instance().Spawn(name, 1)->GetComponent<T>();
    }
    // A throne or tower cell whose next battle (peace) or end of holding (battle) is in seconds.
    std::shared_ptr<ZRClient::MapCellVO> Cell(MapTypeConstants type, Throne state, int32_t seconds, bool withKing = true)
    {
        auto r = std::make_shared<ZRClient::MapCellVO>(400, 400, 1);
        r->obj_type = static_cast<int32_t>(type);
        r->type = 105;
        auto throne = std::make_shared<ZRClient::ThroneVO>();
        throne->state = static_cast<int32_t>(state);
        // Both ends get the same offset, so the helper fits either state. A test that follows the
        // change from peace to holding sets occupyEndTime afterwards, else the holding time would
        // run out together with the peace.
        throne->time = NOW + seconds;
        throne->occupyEndTime = NOW + seconds;
        // Without a king the pointer stays null, which has to show as an empty name and no badge.
        // With one, tag K and name Rex give "(K)Rex".
        if (withKing) {
            throne->king = std::make_shared<KingVO>();
            throne->king->playerId = 5;
            throne->king->playerName = "Rex";
            throne->king->allianceTag = "K";
        }
        r->throne = throne;
        return r;
    }
    std::shared_ptr<ZRClient::MapCellVO> Tower(Throne state, int32_t seconds, bool withKing = true) { return Cell(MapTypeConstants::THRONE_TOWER, state, seconds, withKing); }
    std::shared_ptr<ZRClient::MapCellVO> King(Throne state, int32_t seconds, bool withKing = true) { return Cell(MapTypeConstants::THRONE, state, seconds, withKing); }
    // Pending calls that still run (a step drops the cancelled ones).
    size_t Repeats()
    {
        // This frame also lets 0.25 s pass, which counts towards later label checks. The count
        // covers the whole application, so a tower and a castle that both count down give 2.
        app.Step();
        return app.PendingInvokeCount();
    }
    static std::string Text(const engine::Weak<engine::UILabel>& l) { return l.Get()->Text(); }
};

TEST_F(MapThroneObjTest, ATowerCountsDownToTheBattleAndThenItsHolding)
{
    auto tower = Spawn<MapThroneTowerObj>("thronetower");
    auto cell = Tower(Throne::Peace, 90);
    cell->throne->occupyEndTime = NOW + 3600;
    tower->Show(cell, -1);
    EXPECT_EQ(Text(tower->lblTime), "common.throneclosestate\n00:01:30");
    EXPECT_TRUE(On(tower->tile));
    EXPECT_TRUE(On(tower->peace));
    auto mask = tower->safeMask.Get();
    EXPECT_TRUE(mask->Object()->ActiveSelf());
    EXPECT_EQ(mask->Material()->MainTexture()->Name(), "Effects/Safety/map_safety");
    EXPECT_EQ(mask->Object()->LocalPosition(), (engine::Vector3 { 4.4f, 2, 70 }));
    EXPECT_EQ(mask->Object()->LocalScale(), (engine::Vector3 { 256, 1, 256 }));
    EXPECT_EQ(tower->Object()->Name(), "thronetower");
    EXPECT_EQ(tower->tile.Get()->Material()->MainTexture()->Name(), "Textures/Map/thronetower/attack_tower");

    // The server clock runs with the frames.
    app.StepFor(1);
    EXPECT_EQ(Text(tower->lblTime), "common.throneclosestate\n00:01:29");
    // 1 + 89 s use up the 90 s of peace, so the tower cancels one repeating call and starts the
    // other. The record still says Peace: the clock alone causes the change.
    app.StepFor(89);
    EXPECT_FALSE(tower->IsInvoking("UpdatePeaceTime"));
    EXPECT_TRUE(tower->IsInvoking("UpdateOccupyTime")) << "below 1 s the battle look";
    EXPECT_FALSE(mask->Object()->ActiveSelf());
    EXPECT_TRUE(On(tower->peace));
    app.StepFor(1);
    // 91 s have passed, so 3600 - 91 = 3509 s are left, which is 58 min 29 s.
    EXPECT_EQ(Text(tower->lblTime), "common.throneopenstate\ncommon.occupythronetime: 00:58:29");
}

TEST_F(MapThroneObjTest, AHoldingTimeOfZeroShowsTheBareStateAndStops)
{
    // The holding ends at NOW, so nothing is left to count: the first call writes the state
    // without a time line and cancels itself.
    auto tower = Spawn<MapThroneTowerObj>("thronetower");
    tower->Show(Tower(Throne::Battle, 0), -1);
    EXPECT_FALSE(On(tower->safeMask));
    app.Step();
    EXPECT_EQ(Text(tower->lblTime), "common.throneopenstate");
    EXPECT_FALSE(tower->IsInvoking());
}

TEST_F(MapThroneObjTest, ShowingAgainKeepsOneCountdownOfTheCurrentLook)
{
    auto tower = Spawn<MapThroneTowerObj>("thronetower");
    tower->Show(Tower(Throne::Peace, 90), -1);
    // The second Show has to replace the repeating call of the first. If it merely added one, two
    // calls would write the same label and Repeats would give 2.
    tower->Show(Tower(Throne::Peace, 90), -1);
    EXPECT_EQ(Repeats(), 1u);
    EXPECT_TRUE(tower->IsInvoking("UpdatePeaceTime"));

    // From battle back to peace and on: never both countdowns writing the same label.
    tower->Show(Tower(Throne::Battle, 600), -1);
    EXPECT_FALSE(tower->IsInvoking("UpdatePeaceTime"));
    tower->Show(Tower(Throne::Peace, 90), -1);
    EXPECT_FALSE(tower->IsInvoking("UpdateOccupyTime"));
    EXPECT_EQ(Repeats(), 1u);

    auto king = Spawn<MapKingCastleObj>("king");
    king->Show(King(Throne::Peace, 90), -1);
    king->Show(King(Throne::Peace, 90), -1);
    // One call for the tower and one for the castle, although each was shown more than once.
    EXPECT_EQ(Repeats(), 2u);
    king->Show(King(Throne::Battle, 90), -1);
    EXPECT_FALSE(king->IsInvoking("UpdatePeaceTime"));
    EXPECT_TRUE(king->IsInvoking("UpdateOccupyTime"));

    tower->Hide();
    king->Hide();
    EXPECT_EQ(Repeats(), 0u) << "Hide stops both countdowns";
    EXPECT_FALSE(On(tower->safeMask));
    EXPECT_FALSE(On(king->badge));
}

TEST_F(MapThroneObjTest, TheKingsNameAndBadgeOrNothing)
{
    auto tower = Spawn<MapThroneTowerObj>("thronetower");
    auto king = Spawn<MapKingCastleObj>("king");
    tower->Show(Tower(Throne::Peace, 90), -1);
    king->Show(King(Throne::Peace, 90), -1);
    EXPECT_EQ(Text(tower->lblKingName), "(K)Rex");
    EXPECT_EQ(Text(king->lblKingName), "(K)Rex");
    EXPECT_TRUE(On(tower->badge));
    EXPECT_TRUE(On(king->badge));
    // The same objects are shown again rather than fresh ones, so this also proves that the name
    // and badge of the previous cell are cleared.
    tower->Show(Tower(Throne::Peace, 90, false), -1);
    king->Show(King(Throne::Peace, 90, false), -1);
    EXPECT_EQ(Text(tower->lblKingName), "");
    EXPECT_EQ(Text(king->lblKingName), "");
    EXPECT_FALSE(On(tower->badge));
    EXPECT_FALSE(On(king->badge));
}

TEST_F(MapThroneObjTest, HidingOneTowerLeavesTheSharedPictureToTheOthers)
{
    auto first = Spawn<MapThroneTowerObj>("thronetower");
    auto second = Spawn<MapThroneTowerObj>("thronetower");
    ASSERT_NE(first, second);
    first->Show(Tower(Throne::Peace, 90), -1);
    second->Show(Tower(Throne::Peace, 90), -1);
    first->Hide();
    // Hide takes the picture off this tower's own material but must not release the texture, which
    // the second tower still draws.
    EXPECT_FALSE(first->tile.Get()->Material()->MainTexture());
    auto shown = second->tile.Get()->Material()->MainTexture();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->IsReleased());
    EXPECT_EQ(shown->GetPixel32(1, 1), (engine::Color32 { 9, 9, 9, 255 }));
    first->Show(Tower(Throne::Peace, 90), -1);
    EXPECT_EQ(first->tile.Get()->Material()->MainTexture(), shown) << "shown again from the map's cache";
}

TEST_F(MapThroneObjTest, TheKingCastleBeforeTheContestIsLaunched)
{
    auto king = Spawn<MapKingCastleObj>("king");
    // The 90 s in the record are ignored in this state: no countdown starts and the time label
    // stays empty, while the mask and the peace look are on.
    king->Show(King(Throne::NotLaunched, 90), -1);
    EXPECT_EQ(Text(king->lblDesc), "common.comingsoon");
    EXPECT_EQ(Text(king->lblTime), "");
    EXPECT_FALSE(On(king->tip));
    EXPECT_TRUE(On(king->safeMask));
    EXPECT_TRUE(On(king->peace));
    EXPECT_FALSE(king->IsInvoking());
    EXPECT_TRUE(On(king->kingSafetyEffect));
    EXPECT_TRUE(On(king->tile));
    EXPECT_EQ(king->Object()->Name(), "king");
    EXPECT_EQ(king->tile.Get()->Material()->MainTexture()->Name(), "Textures/Map/king");
    auto mask = king->safeMask.Get();
    EXPECT_EQ(mask->Material()->MainTexture()->Name(), "Effects/Safety/map_king_safety");
    EXPECT_EQ(mask->Object()->LocalPosition(), (engine::Vector3 { -20, 2, 42 }));
    EXPECT_EQ(mask->Object()->LocalScale(), (engine::Vector3 { 700, 1, 700 }));
}

TEST_F(MapThroneObjTest, TheKingCastleCountsDownInPeaceAndInBattle)
{
    auto king = Spawn<MapKingCastleObj>("king");
    // Peace lasts 2 s and the holding ends at NOW + 600, so the switch between the two countdowns
    // falls inside the test.
    auto cell = King(Throne::Peace, 2);
    cell->throne->occupyEndTime = NOW + 600;
    king->Show(cell, -1);
    EXPECT_TRUE(On(king->tip));
    app.Step();
    EXPECT_EQ(Text(king->lblDesc), "common.throneclosestate");
    EXPECT_EQ(Text(king->lblTime), "00:00:02");
    // The castle reads the record again at its next tick, so this changes the description without
    // another Show.
    cell->throne->isFirstOne = 1;
    app.StepFor(1);
    EXPECT_EQ(Text(king->lblDesc), "common.thronepreparestate");
    app.StepFor(1);
    // Due by the clock while the record still says peace: the mask stays.
    EXPECT_FALSE(king->IsInvoking("UpdatePeaceTime"));
    EXPECT_TRUE(king->IsInvoking("UpdateOccupyTime"));
    EXPECT_TRUE(On(king->safeMask));
    app.Step();
    EXPECT_EQ(Text(king->lblDesc), "common.throneopenstate");
    // 2.5 s have passed and the clock counts whole seconds, so 600 - 2 = 598 s are left, or 9 min
    // 58 s.
    EXPECT_EQ(Text(king->lblTime), "00:09:58");

    // A battle without a king: the time only while someone occupies the throne.
    auto battle = King(Throne::Battle, 60, false);
    king->Show(battle, -1);
    EXPECT_FALSE(On(king->safeMask));
    app.StepFor(1);
    EXPECT_EQ(Text(king->lblTime), "common.nokingoccupy");
    // An occupying player is enough for the time to appear, even with no king. The next check
    // comes 4.5 s after NOW, where 60 - 4 leaves 56 s.
    battle->playerId = 11;
    app.StepFor(1);
    EXPECT_EQ(Text(king->lblTime), "00:00:56");
    // This runs to 61.5 s, past the end at 60 s, so the time is emptied and the countdown cancels
    // itself.
    app.StepFor(57);
    EXPECT_EQ(Text(king->lblDesc), "common.throneopenstate");
    EXPECT_EQ(Text(king->lblTime), "");
    EXPECT_FALSE(king->IsInvoking());
}

TEST_F(MapThroneObjTest, WithoutAThroneRecordTheBareStateAndNoCountdown)
{
    auto tower = Spawn<MapThroneTowerObj>("thronetower");
    auto king = Spawn<MapKingCastleObj>("king");
    auto towerCell = Tower(Throne::Peace, 90);
    auto kingCell = King(Throne::Peace, 90);
    tower->Show(towerCell, -1);
    king->Show(kingCell, -1);
    // The cell cache drops the record while the countdowns run.
    towerCell->throne.reset();
    kingCell->throne.reset();
    app.StepFor(1);
    // Each countdown finds the record gone at its next tick, writes the state without a time and
    // cancels itself, so no pending call is left to read a null record.
    EXPECT_EQ(Repeats(), 0u);
    EXPECT_EQ(Text(tower->lblTime), "common.throneopenstate");
    EXPECT_EQ(Text(king->lblDesc), "common.throneopenstate");
    EXPECT_EQ(Text(king->lblTime), "");
    // A cell that has no record when it is shown must end the same way: no countdown, no mask and
    // no king's name.
    tower->Show(towerCell, -1);
    king->Show(kingCell, -1);
    app.StepFor(1);
    EXPECT_EQ(Repeats(), 0u);
    EXPECT_FALSE(On(tower->safeMask));
    EXPECT_FALSE(On(king->safeMask));
    EXPECT_EQ(Text(king->lblKingName), "");
}

TEST_F(MapThroneObjTest, TheSafetyEffectScrollsAndWraps)
{
    auto king = Spawn<MapKingCastleObj>("king");
    king->Show(King(Throne::Peace, 90), -1);
    auto effect = king->kingSafetyEffect.Get()->GetComponent<MapKingSafetyEffect>();
    auto material = effect->renderer.Get()->Material();
    app.Step();
    // Starting y at 0.9 puts the wrap within two frames, and an x other than 0 shows that the
    // effect leaves x alone. A frame of 0.5 s adds 0.075, so y goes from 0.9 to 0.975 and then to
    // 1.05, which is stored as 0.05.
    material->SetMainTextureOffset({ 0.25f, 0.9f });
    app.GetClock().SetFrameLength(0.5);
    app.Step();
    EXPECT_FLOAT_EQ(material->MainTextureOffset().x, 0.25f);
    EXPECT_NEAR(material->MainTextureOffset().y, 0.975f, 1e-5);
    app.Step();
    EXPECT_NEAR(material->MainTextureOffset().y, 0.05f, 1e-5) << "less 1 once it reaches 1";
}

}
