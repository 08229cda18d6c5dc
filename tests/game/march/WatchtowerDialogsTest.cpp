// The watchtower's window on a real frame: the list two marches a row and its ignore-all,
// the details revealing more with the tower's level, the rally view and the bonus panel.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/json/Json.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/march/MapInfoItem.h"
#include "game/march/WatchTowerBonus.h"
#include "game/march/WatchTowerRallyItem.h"
#include "game/march/WatchTowerVO.h"
#include "game/march/WatcherTowerProxy.h"
#include "game/march/WatchtowerDetails.h"
#include "game/march/WatchtowerItem.h"
#include "game/march/WatchtowerList.h"
#include "game/march/WatchtowerTemplates.h"
#include "net/records/CityRecords.h"
#include "net/records/DefenceRecords.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include <boost/json/parse.hpp>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
constexpr int32_t NOW = 1'700'000'000;
constexpr std::string_view WINDOW = "water_tower_dialog";

// Parses one entry with the same reader the records use. A field that can't be read fails the test
// and prints the JSON text, but the function still returns what was filled in, because EXPECT
// doesn't leave it.
ZRServer::ApiMarchInfo March(const std::string& json)
{
    ZRServer::ApiMarchInfo info;
    ZR::Json::ReadContext ctx;
    EXPECT_TRUE(ZR::Json::Read(boost::json::parse(json), info, ctx)) << json;
    return info;
}

// Builds the entry as text so that one form serves both the seeded model, through March, and the
// server's reply in SetUp. The figures come back in the tests: 6 of troop 5 and 4 of troop 101
// make the total of 10, and the bonuses 12.5 and 3 are the two rows of the bonus panel. An ignore
// of 1 marks the warning as already ignored.
std::string Entry(int type, int ignore, int arriveIn = 100)
{
    return R"({"player_id":7,"player_name":"Lee","march_type":)" + std::to_string(type) + R"(,"ignore":)" + std::to_string(ignore)
        + R"(,"target_objtype":2,"start_x":40,"start_y":50,"start_time":)" + std::to_string(NOW - 100) + R"(,"end_time":)" + std::to_string(NOW + arriveIn)
        + R"(,"troops":{"5":6,"101":4},"troops_bonus_value":{"20":12.5,"21":3}})";
}

// Collects the rows that show and are of type T; a list that is gone gives an empty vector, so
// callers check for that before they index.
template <typename T>
std::vector<std::shared_ptr<T>> Rows(const engine::Weak<ZRListView>& list)
{
    std::vector<std::shared_ptr<T>> rows;
    if (auto l = list.Get())
        for (const auto& item : l->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<T>(item); row && row->Visible())
                rows.push_back(row);
    // The tests address rows by position, so they are put in item order here and the order in
    // which the list hands out its items doesn't matter.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
    return rows;
}

// Runs the real list and details on a frame of its own. Tests put marches straight into the model
// with Seed, choose the tower's level with Level and then open the window, so what shows depends
// on those two alone.
class WatchtowerDialogsTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The server's clock therefore stands at NOW: an entry ending at NOW has just arrived, and
        // one ending at NOW + 100 has 100 seconds left.
        Settings::SetServerTime(NOW - 1); // reads the value set plus one
        FrameTemplates::Register();
        WatchtowerTemplates::Register();
        // One library takes the prefabs of both template sets and is registered under the path
        // PrefabManager names. This comes before MakeFrame and before a window is opened.
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        WatchtowerTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(towers);
        MakeFrame();
        Settle();
        // The answers to the two requests of ignore-all. The first carries an empty list and the
        // second one march, so a model that holds one march afterwards hasn't been left with the
        // empty answer.
        server.SetReply(13038, R"({"march_infos":[]})");
        server.SetReply(13060, "{\"march_infos\":[" + Entry(1, 0) + "]}");
    }
    void TearDown() override
    {
        // The scene objects go before the base takes down its part, and the registered prefab
        // library is cleared last so that it doesn't stay for the next test.
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // Only the tower, type 3, takes the level asked for; the castle stays at 9, so a difference
    // between two cases comes from the tower. The tests here call it before they open the window.
    void Level(int32_t level)
    {
        ZRServer::ApiBuildingVO castle, tower;
        castle.building_id = 1;
        castle.type_id = 1;
        castle.level = 9;
        tower.building_id = 2;
        tower.type_id = 3;
        tower.level = level;
        city->SeedBuildings({ castle, tower });
    }
    // Replaces the model's marches without a request to the server. A list already open refills
    // itself on this, and an empty vector leaves the tower with no warnings.
    void Seed(const std::vector<std::string>& entries)
    {
        std::vector<ZRServer::ApiMarchInfo> list;
        for (const auto& e : entries)
            list.push_back(March(e));
        towers->Seed(list);
    }
    std::shared_ptr<WatchtowerList> OpenList()
    {
        WatcherTowerProxy::ShowWatchTower();
        Settle();
        app.Step();
        return Current<WatchtowerList>(WINDOW);
    }
    // Goes the way a player does: the seeded march is the only one, so it sits in the left half of
    // the first row, and a tap there puts the details in the same window. Returns null after a
    // recorded failure, which is why callers assert on the result.
    std::shared_ptr<WatchtowerDetails> OpenDetails(const std::string& entry)
    {
        Seed({ entry });
        auto list = OpenList();
        // EXPECT followed by a plain return, because gtest's ASSERT macros can't be used in a
        // function that returns a value.
        EXPECT_TRUE(list);
        if (!list)
            return nullptr;
        auto rows = Rows<DoubleWatchtowerItem>(list->listView);
        EXPECT_FALSE(rows.empty());
        if (rows.empty())
            return nullptr;
        rows[0]->leftItem.Get()->OnClickItem();
        app.Step();
        return Current<WatchtowerDetails>(WINDOW);
    }
    // Joins name and number with a space even if the number is blank, so a troop whose count isn't
    // revealed reads "troops.5.name " with the space at its end.
    static Lines Troops(const WatchtowerDetails& d)
    {
        Lines out;
        for (const auto& row : Rows<MapInfoItem>(d.troopList))
            out.push_back(Text(row->lblName) + " " + Text(row->lblNum));
        return out;
    }

    // The very object registered with the facade, so Seed changes the model that the windows read.
    std::shared_ptr<WatcherTowerProxy> towers { std::make_shared<WatcherTowerProxy>() };
};

TEST_F(WatchtowerDialogsTest, FiveEntriesMakeThreeRowsInTheServersOrderAndTheButtonFollowsTheIgnoredOnes)
{
    Level(5);
    // Two marches to a row give 1 and 3, then 4 and 5, then 9 alone, which makes three rows with
    // the last right half hidden. All five are ignored, so the button has nothing left to do.
    Seed({ Entry(1, 1), Entry(3, 1), Entry(4, 1), Entry(5, 1), Entry(9, 1) });
    auto list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(Title(WINDOW), "common.watchtower");
    auto rows = Rows<DoubleWatchtowerItem>(list->listView);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[0]->leftItem.Get()->lblMarchType) + " " + Text(rows[0]->rightItem.Get()->lblMarchType), "common.attack common.reinforce");
    EXPECT_EQ(Text(rows[2]->leftItem.Get()->lblMarchType), "common.rally_join");
    EXPECT_FALSE(Shown(rows[2]->rightItem)) << "no sixth entry";
    EXPECT_EQ(rows[1]->leftItem.Get()->barBg.Get()->SpriteName(), "lvtiao");
    EXPECT_TRUE(Shown(rows[0]->leftItem.Get()->ignored));
    EXPECT_TRUE(Shown(rows[0]->leftItem.Get()->lblArrive)) << "level 5 shows the countdown";
    EXPECT_FALSE(list->btnIgnore.Get()->IsEnabled()) << "every warning ignored";
    EXPECT_FALSE(Shown(list->emptyWarning));

    // The window stays open and isn't asked to refresh. Two marches fill one row, and the single
    // one not ignored is enough to enable the button again.
    Seed({ Entry(1, 1), Entry(3, 0) });
    EXPECT_EQ(Rows<DoubleWatchtowerItem>(list->listView).size(), 1u) << "refilled on the model's notice";
    EXPECT_TRUE(list->btnIgnore.Get()->IsEnabled());
    Seed({});
    EXPECT_TRUE(Shown(list->emptyWarning));
    EXPECT_FALSE(list->btnIgnore.Get()->IsEnabled());
}

TEST_F(WatchtowerDialogsTest, IgnoreAllAsksTheServerThenForTheNewList)
{
    Seed({ Entry(1, 0) });
    auto list = OpenList();
    ASSERT_TRUE(list);
    // The vectors compare in order, so the test also holds that the ignore request goes out before
    // the request for the list.
    EXPECT_EQ(SentBy([&] { list->OnIgnore(); }), (std::vector<int32_t> { 13038, 13060 }));
    EXPECT_EQ(towers->WatchtowerList().size(), 1u);
}

TEST_F(WatchtowerDialogsTest, EachLevelRevealsMoreOfTheMarch)
{
    // One row of the table: the tower's level and the march type, then whether each part of the
    // details shows, then the troop lines expected where the troop list shows.
    struct Case {
        int32_t level;
        int type;
        bool link, countdown, total, leaderLevel, types, bonus;
        Lines troops;
    };
    // Each level adds to the one before: the link, the countdown, the total with the leader's
    // level, the troop names, their numbers and last the bonus button. These aren't all the lowest
    // levels that reveal a part; the total's label already shows at 7 in the next test. The two
    // cases at 26 differ only in march type, and type 3 gets no bonus button.
    const Case cases[] = {
        { 2, 1, false, false, false, false, false, false, {} },
        { 4, 1, true, false, false, false, false, false, {} },
        { 5, 1, true, true, false, false, false, false, {} },
        { 9, 1, true, true, true, true, false, false, {} },
        { 12, 1, true, true, true, true, true, false, { "troops.5.name ", "troops.101.name " } },
        { 13, 1, true, true, true, true, true, false, { "troops.5.name 6", "troops.101.name 4" } },
        { 26, 3, true, true, true, true, true, false, { "troops.5.name 6", "troops.101.name 4" } },
        { 26, 1, true, true, true, true, true, true, { "troops.5.name 6", "troops.101.name 4" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " type " + std::to_string(c.type));
        Level(c.level);
        auto d = OpenDetails(Entry(c.type, 0));
        ASSERT_TRUE(d);
        EXPECT_EQ(Shown(d->linkCoord), c.link);
        EXPECT_EQ(Shown(d->lblProgress), c.countdown);
        EXPECT_EQ(Shown(d->lblTroopCount), c.total);
        EXPECT_EQ(Shown(d->lblLevel), c.leaderLevel);
        EXPECT_EQ(Shown(d->troopList), c.types);
        // The hint stands in for the troop list, so exactly one of the two shows.
        EXPECT_EQ(Shown(d->lblTroopHint), !c.types);
        EXPECT_EQ(Shown(d->btnBonus), c.bonus);
        if (c.types) {
            EXPECT_EQ(Troops(*d), c.troops);
        }
        if (c.total) {
            EXPECT_EQ(Text(d->lblTroopCount), "10");
        }
        if (c.leaderLevel) {
            // The entry gives no level for the leader, so the label falls back to 0.
            EXPECT_EQ(Text(d->lblLevel), "common.lv0");
        }
        // Hides the window so that the next case opens it anew with its own level and march.
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        app.Step();
    }
}

TEST_F(WatchtowerDialogsTest, ATroopTotalOfZeroReadsNothingAndAnArrivedMarchStopsItsTimer)
{
    Level(7);
    // Without troops the total is 0, and the label stays visible but blank instead of reading "0".
    // The march ran from NOW - 10 to NOW, so 10 of 10 seconds have passed and the bar is full.
    auto d = OpenDetails(R"({"player_id":7,"player_name":"Lee","march_type":1,"start_time":)" + std::to_string(NOW - 10) + R"(,"end_time":)"
        + std::to_string(NOW) + "}");
    ASSERT_TRUE(d);
    EXPECT_TRUE(Shown(d->lblTroopCount));
    EXPECT_EQ(Text(d->lblTroopCount), "");
    EXPECT_EQ(Text(d->lblProgress), "dialog.watchtower.havearrive");
    EXPECT_FLOAT_EQ(d->progressBar.Get()->Value(), 1.f);
    // Nothing is left to count down, so the repeating update must not be scheduled.
    EXPECT_FALSE(d->IsInvoking(std::string(WatchtowerDetails::UPDATE_PROGRESS)));
}

TEST_F(WatchtowerDialogsTest, TheCoordinateLinkSitsAfterTheNameOrHalfOfItRightToLeft)
{
    Level(3);
    auto d = OpenDetails(Entry(1, 0));
    ASSERT_TRUE(d);
    auto name = d->lblName.Get();
    auto link = d->linkCoord.Get();
    // The link's x is the name's x plus the name's width, half the width of the link's own text
    // and a gap of 16. A name at 0 that is 60 wide with a link text 40 wide gives 0 + 60 + 20 + 16
    // = 96. The width becomes a float before it is halved, so an odd width keeps its half.
    const float expected = name->Object()->LocalPosition().x + static_cast<float>(name->Width()) + static_cast<float>(link->lblText.Get()->Width()) / 2 + 16;
    EXPECT_FLOAT_EQ(link->Object()->LocalPosition().x, expected);
}

TEST_F(WatchtowerDialogsTest, TheRallyViewShowsOneParticipantAndATapOnTheSelectedAvatarChangesNothing)
{
    Level(13);
    // The leader brings 4 of troop 101, and Kim brings 1 of 101 and 2 of 202. Merged that is 5 and
    // 2, a total of 7; one at a time it is 4 and 3.
    auto d = OpenDetails(R"({"player_id":7,"player_name":"Lee","alliance_tag":"AB","march_type":10,"end_time":)" + std::to_string(NOW + 50)
        + R"(,"troops":{"101":4},"other_player_ids":[8],"other_player_names":["Kim"],"other_player_avatars":[9],"other_troops":[{"101":1,"202":2}]})");
    ASSERT_TRUE(d);
    EXPECT_TRUE(Shown(d->btnRallyOpen));
    EXPECT_EQ(Troops(*d), (Lines { "troops.101.name 5", "troops.202.name 2" })) << "merged where 101 first came";
    // Opening the view selects the leader, who is avatar 0, so title and total change from the
    // whole rally to that player alone.
    d->OnRallyOpen();
    EXPECT_TRUE(Shown(d->rallyList));
    EXPECT_FALSE(Shown(d->topGroup));
    EXPECT_EQ(Text(d->lblTitle), "(AB)Lee");
    EXPECT_EQ(Text(d->lblTroopCount), "4");
    auto avatars = Rows<WatchTowerRallyItem>(d->rallyList);
    ASSERT_EQ(avatars.size(), 2u);
    avatars[0]->OnClickItem();
    EXPECT_EQ(Text(d->lblTitle), "(AB)Lee") << "already selected";
    // Kim's title carries the tag AB although the entry gives only one tag, so the participants
    // share the leader's.
    avatars[1]->OnClickItem();
    EXPECT_EQ(Text(d->lblTitle), "(AB)Kim");
    EXPECT_EQ(Text(d->lblTroopCount), "3");
    EXPECT_EQ(Troops(*d), (Lines { "troops.101.name 1", "troops.202.name 2" }));
    EXPECT_EQ(d->lastSelectIndex, 1);
    // Closing returns to the merged figures, 4 + 1 + 2 = 7, even though Kim was the last one
    // selected.
    d->OnRallyClose();
    EXPECT_EQ(Text(d->lblTitle), "common.totaltroops");
    EXPECT_EQ(Text(d->lblTroopCount), "7");
    EXPECT_TRUE(Shown(d->btnRallyOpen));
    EXPECT_FALSE(Shown(d->btnRallyClose));
}

TEST_F(WatchtowerDialogsTest, TheAttackersNameAndTagPrintAsTypedInTheRowTheDetailsAndTheRally)
{
    Level(13);
    // Each text goes into the JSON between quotes without escaping, so a text added to the set
    // must be valid as it stands inside a JSON string.
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        const std::string entry = R"({"player_id":7,"player_name":")" + typed + R"(","alliance_tag":")" + typed + R"(","march_type":10,"end_time":)"
            + std::to_string(NOW + 50) + R"(,"troops":{"101":4},"other_player_ids":[8],"other_player_names":[")" + typed + R"("]})";
        // The tag in brackets followed by the name. The leader and the participant have the same
        // typed name and share the tag, so one expected string serves the row, the details and the
        // rally title.
        const std::string shown = "(" + typed + ")" + typed;
        Seed({ entry });
        auto list = OpenList();
        ASSERT_TRUE(list);
        auto rows = Rows<DoubleWatchtowerItem>(list->listView);
        ASSERT_FALSE(rows.empty());
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->leftItem.Get()->lblName.Get(), shown)) << Text(rows[0]->leftItem.Get()->lblName);
        rows[0]->leftItem.Get()->OnClickItem();
        app.Step();
        auto d = Current<WatchtowerDetails>(WINDOW);
        ASSERT_TRUE(d);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*d->lblName.Get(), shown)) << Text(d->lblName);
        d->OnRallyOpen();
        auto avatars = Rows<WatchTowerRallyItem>(d->rallyList);
        ASSERT_EQ(avatars.size(), 2u);
        avatars[1]->OnClickItem();
        EXPECT_TRUE(testsupport::PrintsAsTyped(*d->lblTitle.Get(), shown)) << Text(d->lblTitle);
        // Closes everything before the next text, so that its list and details are opened from the
        // start.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(WatchtowerDialogsTest, TheBonusPanelShowsPercentagesAndFlatValuesAndClosesOnItsMask)
{
    Level(26);
    auto d = OpenDetails(Entry(1, 0));
    ASSERT_TRUE(d);
    d->OnBonus();
    auto panel = d->bonusPanel.Get();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(d->bonusPanel));
    EXPECT_FALSE(Shown(d->btnBonus));
    Lines values;
    // Bonus 20 prints its 12.5 as a percentage and bonus 21 its 3 as a flat number, in the order
    // the rows stand.
    for (const auto& row : Rows<WatchTowerBonusItem>(panel->listView))
        values.push_back(Text(row->lblValue));
    EXPECT_EQ(values, (Lines { "+ 12.5%", "+ 3" }));
    // With 0 and both flags off the text is empty, not "+ 0".
    EXPECT_EQ(WatchTowerBonusItem::ValueText({ "x", false, 0, false }), "");
    // A tap on the mask hides the panel and brings back the button that OnBonus had hidden.
    panel->OnClickMask();
    EXPECT_FALSE(Shown(d->bonusPanel));
    EXPECT_TRUE(Shown(d->btnBonus));
}

}
