// The information window of an alliance building on a real frame against the devserver:
// its lines, the buttons by ownership and rank, the member list of slots or of an attacked
// building, opening a member's troops, joining, unlocking slots, repairing to the full value,
// retracting, and what it does with bad data and late replies.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonReportItem.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchVO.h"
#include "game/war/AllianceTerritoryInfo.h"
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "game/war/AllianceTerritoryInfoListItem.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "game/war/AllianceWarTroopItem.h"
#include "game/war/RallyAttackLockedItem.h"
#include "game/war/TerritoryInfoTemplates.h"
#include "net/records/WarRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;
using Row = AllianceTerritoryInfoListItem;
// Both the fake server's clock and the client's Settings clock are set to this instant in SetUp,
// and the start and end times in the JSON are offsets from it. The two literal replies in the
// repair test count from it too: 1766990000 is NOW - 10000 and 1767000500 is NOW + 500.
constexpr int32_t NOW = 1767000000;
// Must equal the building_id written literally in Detail::Json, so that the cell that was tapped
// and the reply speak of the same building.
constexpr int64_t BUILDING = 7201;
// The city's total defence value in the world's table.
constexpr int32_t TOTAL = 100000;

// A member's JSON: stationed (march type 11) or marching (3).
std::string Member(int32_t player, int32_t marchType, const std::string& troops = R"({"10001":100})", int32_t dragon = -1)
{
    // The ids derive from the player id so that a test can tell them apart: player 1003 gets march
    // 8003 and job 6003. The march began 100 seconds before NOW and ends 200 after it, so it is
    // under way when the window opens. The troops string goes in raw and has to be a JSON object
    // of troop id to count.
    return R"({"march_id":)" + std::to_string(player + 7000) + R"(,"job_id":)" + std::to_string(player + 5000) + R"(,"player_id":)"
        + std::to_string(player) + R"(,"player_name":"P)" + std::to_string(player) + R"(","player_icon":2,"march_type":)" + std::to_string(marchType)
        + R"(,"troops":)" + troops + R"(,"start_time":)" + std::to_string(NOW - 100) + R"(,"end_time":)" + std::to_string(NOW + 200)
        + R"(,"dragon_type":)" + std::to_string(dragon) + R"(,"dragon_level":1})";
}

// The details reply of the city 7201.
struct Detail {
    // The same alliance that SetUp gives the player, so an untouched Detail describes the player's
    // own building. Set it to 88 for somebody else's.
    int64_t alliance { 77 };
    int32_t value { TOTAL };
    // Either occupier field above 0 means the building is under attack. The alliance id covers an
    // attacker with an alliance, the player id one without.
    int64_t occupierAlliance { 0 };
    int32_t occupierPlayer { 0 };
    int32_t slots { 5 };
    // Raw JSON, player id to player name: a slot reserved for that player. It is pasted in
    // unquoted, so it has to stay a valid object even when there are no reservations.
    std::string special { "{}" };
    int32_t troops { 0 };
    int32_t capacity { 100000 };
    std::vector<std::string> members;
    // With start and end both 0 nothing is under way, and the window then hides its status time. A
    // repair sets both and toValue; an attack sets the times and an occupier.
    int32_t jobStart { 0 };
    int32_t jobEnd { 0 };
    int32_t toValue { 0 };

    // Type 13, typeid 1, level 1 and the place 108, 190 are fixed here and have to agree with
    // Cell() and with the alliance building row that SetUp loads. The creation ended 8000 seconds
    // before NOW, so the building counts as finished.
    std::string Json() const
    {
        std::string list;
        // The comma goes in front of each member but the first, which keeps the array valid for no
        // members, one or many.
        for (const auto& m : members)
            list += (list.empty() ? "" : ",") + m;
        return R"({"detail":{"building_id":7201,"alliance_id":)" + std::to_string(alliance) + R"(,"occupier_alliance_id":)"
            + std::to_string(occupierAlliance) + R"(,"occupier_player_id":)" + std::to_string(occupierPlayer)
            + R"(,"building_type":13,"building_typeid":1,"x":108,"y":190,"level":1,"building_value":)" + std::to_string(value)
            + R"(,"place_time":)" + std::to_string(NOW - 9000) + R"(,"create_done_time":)" + std::to_string(NOW - 8000) + R"(,"slots_num":)"
            + std::to_string(slots) + R"(,"slots_special":)" + special + R"(,"troops_num":)" + std::to_string(troops) + R"(,"troops_capacity":)"
            + std::to_string(capacity) + R"(,"join_members":[)" + list + R"(],"job_start_time":)" + std::to_string(jobStart) + R"(,"job_end_time":)"
            + std::to_string(jobEnd) + R"(,"to_value":)" + std::to_string(toValue) + "}}";
    }
};

// Builds a real frame, quick window and prefab library for each test, then drives the window
// through its handlers while the fake server answers. Most tests shape a Detail, pass its Json to
// Open, read the rows or labels back, and finish with CloseAll when they open the window more than
// once.
class AllianceTerritoryInfoTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        FrameTemplates::Register();
        TerritoryInfoTemplates::Register();
        ItemDialogTemplates::Register();
        // The three template sets share one library, which has to be filled and registered under
        // LIB_PATH before the frame is made and before a window is opened from it.
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        TerritoryInfoTemplates::AddTo(*lib);
        ItemDialogTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        MakeFrame();
        // The quick window is a scene object of its own beside the frame. Without it
        // QuickWindow::instance would have nothing to show the item windows in, and ItemWindowData
        // would return null.
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        // Two clocks are set because the server stamps its replies from one and the window works
        // out running values and remaining times from the other. If they differed, the expected
        // values below would drift.
        server.SetServerTime(NOW);
        Settings::SetServerTime(NOW);
        // Alliance 77 makes the building the player's own, and rank 5 is high enough to retract
        // it. Tests of other ranks or owners change these after SetUp.
        player->playerVO->setAllianceID(77);
        player->setAlliancePos(5);
        // One row for type 1 at level 1, the building that the cell and the replies name. Its
        // BUILDING_VALUE is the total behind the slash in texts such as 60,000/100,000 and has to
        // equal TOTAL.
        gds->SetGDSText(GDS::GDS_alliance_building, "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n1,1,1,100000,\"[{3010020,5}]\",\n");
    }
    void TearDown() override
    {
        // The scene objects go first, while the base fixture's services and the resources they
        // were made from still exist. The library is cleared last so that it can't leak into the
        // next test.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // The tapped cell of the city 7201, as the map holds it.
    static std::shared_ptr<ZRClient::MapCellVO> Cell()
    {
        // A new cell is built at every call, so a test may change its copy, as the repair and bad
        // data tests do, without touching another's. The place and type repeat those in
        // Detail::Json.
        auto cell = std::make_shared<ZRClient::MapCellVO>(108, 190, 1);
        cell->obj_type = 13;
        cell->obj_id = BUILDING;
        cell->alliance_tag = "DVG";
        cell->building = std::make_shared<ZRClient::AllianceBuildingVO>();
        cell->building->id = BUILDING;
        cell->building->typeId = 1;
        return cell;
    }
    // The window opened from the cell, with the reply given (the world's without one).
    std::shared_ptr<AllianceTerritoryInfo> Open(const std::string& reply = {}, std::shared_ptr<ZRClient::MapCellVO> cell = Cell())
    {
        // An empty reply leaves the devserver's own answer for 16202 in place. A reply set by an
        // earlier Open in the same test is not taken back, so tests that loop pass a new one each
        // time.
        if (!reply.empty())
            server.SetReply(16202, reply);
        // Kept so that a test can check what the window writes back to the cell, and that its
        // building record is a separate object.
        opened = cell;
        // Opening has to send exactly one details request and nothing else; a second one, or none,
        // fails here for every test that uses this helper.
        EXPECT_EQ(SentBy([&] {
            ZRFrameManager::Open(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG, ContentID::ALLIANCE_TERRITORY_INFO_CONTENT, std::any(cell));
            app.Step();
        }),
            Codes { 16202 });
        // One more frame after the request lets the list lay out its rows before a test reads
        // them.
        app.Step();
        return Current<AllianceTerritoryInfo>(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG);
    }
    void Advance(double seconds)
    {
        // Time moves in quarter-second frames, so asking for 1.1 seconds is enough for a timer
        // that runs once a second to fire. The server time that values are computed from is not
        // touched; tests set it through Settings first.
        app.GetClock().SetFrameLength(0.25);
        app.StepFor(seconds);
        // Set back so that the single steps a test takes later don't inherit the quarter-second
        // frames.
        app.GetClock().SetFrameLength(0);
    }
    // The rows the list shows, top down.
    static std::vector<std::shared_ptr<Row>> Rows(const AllianceTerritoryInfo& view)
    {
        // Holds just the rows that fit the view, about four when closed, and not the whole list:
        // GetTotal may say 50 while Rows gives 4. Items of another class and hidden rows are left
        // out.
        std::vector<std::shared_ptr<Row>> out;
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<Row>(item); row && row->Visible())
                out.push_back(row);
        // The list's own order is not relied on; after sorting by item index, position i here is
        // row i as long as the list is at its top.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return out;
    }
    // "J" member, "U" free, "L" locked, row by row.
    static std::string Kinds(const AllianceTerritoryInfo& view)
    {
        std::string out;
        // The three flags are tested in this order, so a row marked both joined and unlocked would
        // read as J. A dash means that no flag is set, and makes a comparison with an expected
        // string fail visibly.
        for (const auto& row : Rows(view))
            out += row->isJoined ? 'J' : row->isUnlocked ? 'U' : row->isLocked ? 'L' : '-';
        return out;
    }
    std::string AlertText() const
    {
        auto alert = Alert();
        // No alert and an alert without text both give an empty string; a test that must tell them
        // apart asks Alert() itself.
        return alert ? alert->desc : "";
    }
    std::shared_ptr<GetAndUseItemData> ItemWindowData() const
    {
        // Null stands for every way of having no item window: no quick window, a hidden one, one
        // without content, or content holding other data. That lets a test use the result directly
        // as "is it open".
        auto quick = QuickWindow::instance.Get();
        if (!quick || !quick->IsShowUI() || !quick->subContent)
            return nullptr;
        // The pointer form of any_cast gives null on a type mismatch where the reference form
        // would throw.
        const auto* data = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&quick->subContent->Data());
        return data ? *data : nullptr;
    }
    void CloseAll()
    {
        // The alert is hidden by its own id in addition to closing the frame's open windows, and
        // the step lets both take effect. Loops depend on this, since a leftover alert or item
        // window would answer for the next case.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::ALERT));
        frame->CloseAllOpenWindows();
        app.Step();
    }

    std::shared_ptr<ZRClient::MapCellVO> opened;
};

TEST_F(AllianceTerritoryInfoTest, TheWorldsCityShowsItsLinesTheOwnersButtonsAndItsMembersReservedFreeAndLockedSlots)
{
    // Called without a reply, so the names, troop counts and the reservation expected below come
    // from the devserver's own world data. A change to that data changes this test.
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG), "(DVG)common.alliancecity.name");
    ASSERT_TRUE(view->building);
    EXPECT_NE(view->building, opened->building) << "the window's own copy";
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "update_alliance_city_status"), 0) << "the territory is left alone";
    EXPECT_EQ(view->status, ZRClient::AllianceBuildingStatus::TROOP_RESIDE);
    EXPECT_EQ(Text(view->lblBannerDesc), "common.alliancebuilding.troopreside.banner");
    EXPECT_EQ(Text(view->lblBuildingStatus), "common.status.troopreside");
    EXPECT_EQ(Text(view->lblBuildingDesc), "common.citydefensevalue: ");
    EXPECT_EQ(Text(view->lblBuildingValue), "100,000/100,000");
    EXPECT_EQ(Text(view->lblTroopValue), "11,500/200,000");
    EXPECT_GT(view->lblBuildingValue.Get()->Object()->LocalPosition().x, view->lblBuildingDesc.Get()->Object()->LocalPosition().x) << "side by side";
    EXPECT_FALSE(Shown(view->prop2)) << "nothing under way";
    EXPECT_TRUE(Shown(view->flags)) << "an undamaged city";
    EXPECT_FALSE(Shown(view->towerSickle));
    EXPECT_TRUE(Shown(view->btnInfo));
    EXPECT_TRUE(Shown(view->btnInvoke));
    // Rank 5 may retract, hence the green button. The retracting test shows the grey one at rank
    // 3.
    EXPECT_EQ(view->btnInvoke.Get()->NormalSprite(), "greenbtn");
    EXPECT_FALSE(Shown(view->btnAllianceInfo));
    EXPECT_FALSE(Shown(view->btnFillDefenseValue)) << "at its full value";
    EXPECT_EQ(Text(view->lblInfo), "common.lookat");
    EXPECT_EQ(Text(view->lblInvoke), "common.invoke");
    EXPECT_FALSE(Shown(view->empty));
    // The list is 50 rows long for an own building that is not under attack, whatever its members:
    // rows past the slots are locked ones.
    EXPECT_EQ(view->GetTotal(), AllianceTerritoryInfo::SLOT_ROWS);
    EXPECT_EQ(Kinds(*view), "JJUU") << "what the list's view holds";
    const auto rows = Rows(*view);
    EXPECT_EQ(Text(rows[0]->joinedName), "DevFriend");
    EXPECT_EQ(Text(rows[0]->joinedTroops), "common.troops: 10,000");
    // The status text depends on the march type: a stationed member repeats the state of the
    // building, while the marching one in the next row has a text of its own.
    EXPECT_EQ(Text(rows[0]->joinedRallied), "common.status.troopreside") << "stationed: the building's state";
    EXPECT_TRUE(Shown(rows[0]->dragon));
    EXPECT_EQ(Text(rows[1]->joinedName), "Brenna");
    EXPECT_EQ(Text(rows[1]->joinedRallied), "helper.desc.march");
    EXPECT_FALSE(Shown(rows[1]->dragon));
    EXPECT_EQ(Text(rows[2]->lblJoin), "tap.to.join.for") << "Cedric's";
    EXPECT_EQ(Text(rows[3]->lblJoin), "tap.to.join");
    // The arrow's angle tells the state of the row: 90 degrees when closed, 0 when its troops are
    // open.
    EXPECT_NEAR(rows[0]->joinedExtendStatus.Get()->LocalEulerAngles().z, 90.0f, 1e-3) << "closed";
}

// The member list is shown when the player's side holds the building or attacks it. Another's
// building is closed to view, even under attack, unless the occupier is the player or the player's
// alliance. Under attack the list has members alone, so the total is 2 and not 50.
TEST_F(AllianceTerritoryInfoTest, WhoSeesTheMembersFollowsOwnershipAndTheAttack)
{
    struct Case {
        std::string name;
        int64_t alliance;
        int64_t occupierAlliance;
        int32_t occupierPlayer;
        bool listed;
        bool own;
        int total;
        std::string troops;
    };
    const std::vector<Case> cases {
        { "another alliance's building", 88, 0, 0, false, false, 0, "700/100,000" },
        { "another's, attacked by a third", 88, 99, 0, false, false, 0, "700" },
        { "another's, occupied by the player's alliance", 88, 77, 0, true, false, 2, "700" },
        { "another's, occupied by the player", 88, 0, 1001, true, false, 2, "700" },
        { "the player's own, attacked", 77, 88, 0, true, true, 2, "700" },
    };
    for (const auto& c : cases) {
        Detail d;
        d.alliance = c.alliance;
        d.occupierAlliance = c.occupierAlliance;
        d.occupierPlayer = c.occupierPlayer;
        d.troops = 700;
        d.members = { Member(1002, 11), Member(1003, 11) };
        // The attack also decides the troop text: 700 of 100,000 becomes plain 700, since capacity
        // belongs to the owner's reinforcements.
        const bool attacked = c.occupierAlliance > 0 || c.occupierPlayer > 0;
        if (attacked) {
            // A span of 100 seconds around NOW with 90 left, so the status line has a remaining
            // time to print.
            d.jobStart = NOW - 10;
            d.jobEnd = NOW + 90;
        }
        auto view = Open(d.Json());
        ASSERT_TRUE(view) << c.name;
        EXPECT_EQ(view->isDestoryList, c.listed) << c.name;
        EXPECT_EQ(view->GetTotal(), c.total) << c.name;
        EXPECT_EQ(Shown(view->empty), !c.listed) << c.name;
        EXPECT_EQ(Text(view->lblRightDesc), c.listed ? "" : "common.spyalliancecity.desc") << c.name;
        EXPECT_EQ(Kinds(*view), c.listed ? "JJ" : "") << c.name;
        EXPECT_EQ(Text(view->lblTroopValue), c.troops) << c.name << ": attacked, no capacity";
        // The buttons follow ownership alone: an attacker who can see the list still gets the
        // alliance button and not the owner's two.
        EXPECT_EQ(Shown(view->btnInfo), c.own) << c.name;
        EXPECT_EQ(Shown(view->btnInvoke), c.own) << c.name;
        EXPECT_EQ(Shown(view->btnAllianceInfo), !c.own) << c.name;
        EXPECT_FALSE(Shown(view->btnFillDefenseValue)) << c.name << ": another's, or occupied";
        EXPECT_EQ(Shown(view->prop2), attacked) << c.name;
        if (attacked) {
            // The expected time comes from the record's own formatter, so the check holds if a
            // second passes. The check for an empty text below keeps two blanks from passing as
            // equal.
            EXPECT_EQ(Text(view->lblStatusTime), view->building->FormatStatusTime()) << c.name;
            EXPECT_NE(Text(view->lblStatusTime), "") << c.name;
        }
        CloseAll();
    }
}

TEST_F(AllianceTerritoryInfoTest, TheAllianceInfoButtonOpensTheOwnersAllianceDialogToView)
{
    Detail d;
    d.alliance = 88;
    auto view = Open(d.Json());
    ASSERT_TRUE(view);
    // Opening the window may have written to the journal already; clearing it ties the line found
    // below to the click.
    journal->lines.clear();
    view->OnClickAllianceInfo();
    app.Step();
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "show alliance_dialog alliance_dialog popbigwindow"), journal->lines.end());
    const auto* data = std::any_cast<std::map<std::string, std::any>>(&journal->lastShown);
    ASSERT_TRUE(data);
    // The id has to be the owner's 88 and not the player's 77, and is stored as a 64-bit integer.
    // A cast to another width would throw, so the types are part of what the dialog is promised.
    EXPECT_EQ(std::any_cast<int64_t>(data->at("id")), 88);
    EXPECT_EQ(std::any_cast<int32_t>(data->at("from")), 0);
}

TEST_F(AllianceTerritoryInfoTest, TheSlotListShowsEveryMemberThenTheFreeSlotsThenTheLockedOnes)
{
    struct Case {
        const char* name;
        int32_t slots, members;
        const char* kinds; // the rows the list shows
    };
    // The view holds four rows. With 3 slots and 1 member that is one J, then 3 - 1 = 2 U, then L
    // from row 3 on. With 2 slots and 3 members the free count would be -1 and has to act as 0,
    // giving JJJ and then L.
    const Case cases[] = {
        { "more members than slots: each listed, no slot left", 2, 3, "JJJL" },
        { "every slot taken", 2, 2, "JJLL" },
        { "members, then the free slots", 3, 1, "JUUL" },
        { "nobody yet", 2, 0, "UULL" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Detail d;
        d.slots = c.slots;
        for (int32_t i = 0; i < c.members; ++i)
            d.members.push_back(Member(1002 + i, 11));
        auto view = Open(d.Json());
        ASSERT_TRUE(view);
        EXPECT_EQ(view->GetTotal(), 50);
        EXPECT_EQ(Kinds(*view), c.kinds);
        const auto rows = Rows(*view);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->isJoined) {
                EXPECT_EQ(Text(rows[i]->joinedName), "P" + std::to_string(1002 + i)) << i;
            } else if (rows[i]->isLocked) {
                EXPECT_EQ(Text(rows[i]->lockedText), "tap.unlock.war.slot") << i;
            }
        }
        for (int32_t i = 0; i < c.members; ++i) {
            // The flag is set straight on the record, without a tap, because GetHeight works from
            // the record. One troop kind needs (1 + 1) / 2 = 1 line of 88.
            view->building->joinMembers[static_cast<size_t>(i)].isExtended = true;
            EXPECT_EQ(view->GetHeight(i), 150.0f + 88.0f) << "member " << i << " opens to its troops";
        }
        CloseAll();
    }
}

TEST_F(AllianceTerritoryInfoTest, AMembersNameAndTheNameASlotIsKeptForPrintAsTyped)
{
    // The reserved slot's text with its place for the name.
    const gametest::KeyedI18nInstalled texts(gametest::KeyedI18n::Texts { { "tap.to.join.for", "for {0}" } });
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        Detail d;
        std::string member = Member(1002, 11);
        const std::string named = R"("player_name":"P1002")";
        // Member writes a fixed name, so it is swapped in the finished JSON. The text goes in
        // without escaping, here and in the reservation, and has to be valid inside a JSON string
        // as it stands.
        member.replace(member.find(named), named.size(), R"("player_name":")" + typed + R"(")");
        d.members = { member };
        d.special = R"({"1004":")" + typed + R"("})";
        auto view = Open(d.Json());
        ASSERT_TRUE(view);
        const auto rows = Rows(*view);
        // Asserted before the rows are indexed: row 0 is the one member and row 1 the first free
        // slot, the one kept for player 1004.
        ASSERT_GE(rows.size(), 2u);
        ASSERT_TRUE(rows[0]->isJoined && rows[1]->isUnlocked);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->joinedName.Get(), typed)) << Text(rows[0]->joinedName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[1]->lblJoin.Get(), "for " + typed)) << Text(rows[1]->lblJoin);
        CloseAll();
    }
}

TEST_F(AllianceTerritoryInfoTest, MoreMembersThanFiftyRowsEachGetARow)
{
    // 55 members against 60 slots shows that the list grows with the members beyond its 50 rows
    // and not with the slots: the total is 55.
    Detail d;
    d.slots = 60;
    for (int32_t i = 0; i < 55; ++i)
        d.members.push_back(Member(2000 + i, 11));
    auto view = Open(d.Json());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetTotal(), 55) << "rows sized to the members";
    auto list = view->listView.Get();
    // Row 54 is far below the view and missing from Rows, so the list's item callback is asked for
    // it directly.
    auto last = std::dynamic_pointer_cast<AllianceTerritoryInfoListItem>(view->GetItems(*list, 54));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->isJoined) << "the 55th member is listed";
}

TEST_F(AllianceTerritoryInfoTest, AMemberWithFiveTroopKindsOpensByTwoALineAndClosesAgain)
{
    Detail d;
    // An odd number of kinds, so that the last line is half full and the rounding up shows.
    d.members = { Member(1002, 11, R"({"10001":1,"10002":2,"10003":3,"20001":4,"20002":5})") };
    auto view = Open(d.Json());
    ASSERT_TRUE(view);
    auto row = Rows(*view)[0];
    ASSERT_TRUE(row->isJoined);
    EXPECT_EQ(view->GetHeight(0), 150.0f);
    EXPECT_EQ(row->bg.Get()->Height(), 150);
    EXPECT_EQ(row->inbg.Get()->Height(), 135);
    EXPECT_FALSE(Shown(row->joinedGrid));
    row->OnTapJoin();
    app.Step();
    // The rows are read again after the step, because opening one changes heights and the list may
    // lay out its items anew.
    row = Rows(*view)[0];
    ASSERT_TRUE(row->member() && row->member()->isExtended);
    EXPECT_NEAR(row->joinedExtendStatus.Get()->LocalEulerAngles().z, 0.0f, 1e-3);
    // Three lines of 88 make 264. The row's height in the list grows by that, while its sprites
    // grow by 274, which includes an inner offset of 10.
    EXPECT_EQ(view->GetHeight(0), 150.0f + 264.0f) << "(5 + 1) / 2 lines of 88";
    EXPECT_EQ(view->GetHeight(1), 150.0f);
    EXPECT_EQ(row->bg.Get()->Height(), 150 + 274) << "and the offset of 10";
    EXPECT_EQ(row->frame.Get()->Height(), 150 + 274);
    EXPECT_EQ(row->inbg.Get()->Height(), 135 + 274);
    EXPECT_TRUE(Shown(row->joinedGrid));
    ASSERT_EQ(row->itemList.size(), 5u);
    std::vector<std::string> counts;
    for (const auto& entry : row->itemList)
        counts.push_back(Text(entry.Get()->lblCount));
    EXPECT_EQ(counts, (std::vector<std::string> { "1", "2", "3", "4", "5" })) << "in the order sent";
    // Positions run downwards from 0, so the second row starts at minus the full height of the
    // first, 414.
    EXPECT_EQ(Rows(*view)[1]->Position().y, -(150.0f + 264.0f)) << "the next row moved down";
    // A copy of the entry list from the first opening, needed later to show that closing hides
    // these objects and that opening again brings back the same ones.
    const auto entries = row->itemList;
    row->OnTapJoin();
    app.Step();
    EXPECT_EQ(view->GetHeight(0), 150.0f);
    EXPECT_EQ(row->bg.Get()->Height(), 150);
    EXPECT_FALSE(Shown(row->joinedGrid));
    for (const auto& entry : entries)
        EXPECT_FALSE(Shown(entry)) << "closed: every entry hidden";
    row->OnTapJoin();
    EXPECT_EQ(row->itemList.size(), 5u) << "the entries are reused";
    EXPECT_EQ(row->itemList[0].Get(), entries[0].Get());
}

TEST_F(AllianceTerritoryInfoTest, AFreeSlotOpensTheReinforcementForTheRoomLeftWhenItIsThePlayersOrOneIsFree)
{
    struct Case {
        std::string name;
        std::string special;
        int32_t slots;
        bool joins;
    };
    // With 2 slots and one member there is one free slot in every case. A reservation uses it up:
    // for 1001, the player, it may be joined; for 1004 it leaves nothing for the player and the
    // tap ends in a notice.
    const std::vector<Case> cases {
        { "reserved for the player, no other free", R"({"1001":"DevLord"})", 2, true },
        { "a free one", "{}", 2, true },
        { "reserved for another, none free", R"({"1004":"Cedric"})", 2, false },
    };
    for (const auto& c : cases) {
        Detail d;
        d.slots = c.slots;
        d.special = c.special;
        // A small capacity makes the room left easy to check: 5000 less the 1200 troops of the one
        // member gives 3800 as the reinforcement limit.
        d.capacity = 5000;
        d.members = { Member(1002, 11, R"({"10001":1200})") };
        auto view = Open(d.Json());
        ASSERT_TRUE(view) << c.name;
        auto row = Rows(*view)[1];
        ASSERT_TRUE(row->isUnlocked) << c.name;
        journal->lines.clear();
        // Emptied for each case, so that the march from the case before can't be read as the
        // result of this tap.
        journal->lastShown = {};
        row->OnTapJoin();
        app.Step();
        const bool opened = std::find(journal->lines.begin(), journal->lines.end(), "show selecttroops selecttrooplist popbigwindow") != journal->lines.end();
        EXPECT_EQ(opened, c.joins) << c.name;
        if (c.joins) {
            const auto* march = std::any_cast<std::shared_ptr<ZRView::MarchVO>>(&journal->lastShown);
            ASSERT_TRUE(march && *march) << c.name;
            // Reinforcing is not a rally, so the rally time and the target job stay 0. The march
            // gets its target from the map cell, whose place, type and id must reach the troop
            // selection unchanged.
            EXPECT_EQ((*march)->marchType, MarchSubType::REINFORCE);
            EXPECT_EQ((*march)->reinforceMax, 5000 - 1200);
            EXPECT_EQ((*march)->rallyTime, 0);
            EXPECT_EQ((*march)->targetJobId, 0);
            ASSERT_TRUE((*march)->mapCell);
            EXPECT_EQ((*march)->mapCell->localX, 108);
            EXPECT_EQ((*march)->mapCell->localY, 190);
            EXPECT_EQ((*march)->mapCell->obj_type, 13);
            EXPECT_EQ((*march)->mapCell->obj_id, BUILDING);
        } else {
            EXPECT_EQ(AlertText(), "alert.notice.rally.slot.notforyou") << c.name;
            EXPECT_EQ(Alert()->title, "common.notice");
        }
        if (c.special.find("DevLord") != std::string::npos) {
            EXPECT_EQ(Text(row->lblJoin), "tap.to.join.for");
        }
        CloseAll();
    }
}

TEST_F(AllianceTerritoryInfoTest, ALockedSlotOffersTheDominionItemWhileThereIsRoomAndItsReplyShowsTheNewSlots)
{
    // 100 troops fill the capacity of 100, and with one slot taken row 1 is locked. The room is
    // tested before the item is offered, so the player is told that the building is full and can't
    // spend an item on a slot without use.
    Detail full;
    full.slots = 1;
    full.capacity = 100;
    full.members = { Member(1002, 11, R"({"10001":100})") };
    auto view = Open(full.Json());
    ASSERT_TRUE(view);
    Rows(*view)[1]->OnTapJoin();
    EXPECT_EQ(AlertText(), "alert.notice.war.troop.maximum");
    EXPECT_FALSE(ItemWindowData()) << "no item window";
    CloseAll();

    Detail d;
    // Both slots are taken but the capacity is still the default 100,000, so a locked row may now
    // offer the item. The second member is marching, to show that both kinds are handed on.
    d.slots = 2;
    d.members = { Member(1002, 11, R"({"10001":100})"), Member(1003, 3) };
    view = Open(d.Json());
    ASSERT_TRUE(view);
    EXPECT_EQ(Kinds(*view), "JJLL");
    Rows(*view)[2]->OnTapJoin();
    app.Step();
    auto data = ItemWindowData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ids, (std::vector<int32_t> { 40602 }));
    const auto* target = std::any_cast<std::shared_ptr<RallyAttackLockedItem>>(&data->obj);
    ASSERT_TRUE(target && *target);
    EXPECT_EQ((*target)->checkbox1Label, "unlock.for.myself");
    EXPECT_EQ((*target)->checkbox2Label, "unlock.for.othermembers");
    // The unlock window works on a rally record, so the building is presented as one: its type and
    // id fill the defender's fields, its first member stands as the attacker, and the members are
    // converted to rally members.
    auto war = std::dynamic_pointer_cast<AllianceWarAttackItemVO>((*target)->rallyVO);
    ASSERT_TRUE(war);
    EXPECT_EQ(war->d_objtype, 13);
    EXPECT_EQ(war->d_obj_id, BUILDING);
    EXPECT_EQ(war->a_player_id, 1002) << "the first member";
    ASSERT_EQ(war->rally_members.size(), 2u);
    EXPECT_EQ(war->rally_members[1].march_id, 8003);
    EXPECT_EQ(war->rally_members[1].job_id, 6003);
    EXPECT_EQ(war->rally_members[1].player_name.Raw(), "P1003");
    EXPECT_EQ(war->rally_members[1].march_type, 3);

    // The unlock's reply: resources and items, then the new slots and reservations.
    server.SetReply(13039, R"({"player_resource":{"gold":321},"slots_num":4,"slots_special":{"1001":"DevLord"},"item":{"40602":0}})");
    // The request is sent with the callback taken from the open item window, the path by which the
    // reply reaches the territory window. The player's resources are updated as well as the slots.
    EXPECT_EQ(SentBy([&] { NetProxy::Instance()->OnAllianceBuildingUnlockSlot(40602, 1, BUILDING, 0, 0, (*target)->callback); }), Codes { 13039 });
    EXPECT_EQ(player->playerVO->gold, 321);
    EXPECT_EQ(view->building->slotsCount, 4);
    // Two members and now 4 slots leave 4 - 2 = 2 free rows, where both were locked before.
    EXPECT_EQ(Kinds(*view), "JJUU");
    EXPECT_EQ(Text(Rows(*view)[2]->lblJoin), "tap.to.join.for") << "the new reservation's name";

    // Once the window closed, the reply still pays but leaves the record alone.
    auto kept = view->building;
    CloseAll();
    server.SetReply(13039, R"({"player_resource":{"gold":111},"slots_num":9})");
    // The same callback is used after closing. Gold goes to 111, since the player was charged
    // either way, but the slot count stays 4 and does not become 9. The kept pointer holds the old
    // record so that this can be read.
    SentBy([&] { NetProxy::Instance()->OnAllianceBuildingUnlockSlot(40602, 1, BUILDING, 0, 0, (*target)->callback); });
    EXPECT_EQ(player->playerVO->gold, 111);
    EXPECT_EQ(kept->slotsCount, 4);
}

TEST_F(AllianceTerritoryInfoTest, RepairingToTheFullValueClosesTheItemWindowAndHidesTheRepairButton)
{
    Detail d;
    // Below the total with no job running, which makes the state DAMAGED and brings up the repair
    // button. With job times it would be REPAIRING.
    d.value = 60000;
    auto view = Open(d.Json());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->status, ZRClient::AllianceBuildingStatus::DAMAGED);
    EXPECT_EQ(Text(view->lblBuildingValue), "60,000/100,000");
    EXPECT_FALSE(Shown(view->flags)) << "a damaged city";
    ASSERT_TRUE(Shown(view->btnFillDefenseValue));
    view->OnClickFillDefenseValue();
    app.Step();
    auto data = ItemWindowData();
    ASSERT_TRUE(data);
    const auto* building = std::any_cast<ZRClient::AllianceBuildingPtr>(&data->obj);
    ASSERT_TRUE(building && *building);
    // The same record and not a copy, so the item window and this one work on a single building.
    EXPECT_EQ(*building, view->building);

    // Part of the way: the item window stays.
    server.SetReply(16204, R"({"detail":{"building_id":7201,"alliance_id":77,"building_type":13,"building_typeid":1,"building_value":80000,)"
                           R"("create_done_time":1766990000,"job_start_time":1767000000,"job_end_time":1767000500,"to_value":100000}})");
    // The reply starts a job from 80,000 to 100,000 in 500 seconds, 40 a second. The first three
    // characters alone are compared, since the clock may have moved by some seconds and 80,000 may
    // already read 80,040.
    EXPECT_EQ(SentBy([&] { NetProxy::Instance()->OnAddAllianceBuildingValue(*building, 4004, 1, 0, data->callback); })[0], 16204);
    EXPECT_EQ(Text(view->lblBuildingValue).substr(0, 3), "80,") << "80,000 and 40 a second";
    // The map draws the building from the cell, so the new end time has to be written back to it
    // and not just to the window's record.
    EXPECT_EQ(opened->extraInfo.end_time, 1767000500) << "the cell follows the job";
    EXPECT_TRUE(ItemWindowData());
    EXPECT_TRUE(Shown(view->btnFillDefenseValue));

    server.SetReply(16204, R"({"detail":{"building_id":7201,"alliance_id":77,"building_type":13,"building_typeid":1,"building_value":100000,)"
                           R"("create_done_time":1766990000}})");
    // The second reply has the full value and no job. Reaching the total is what closes the item
    // window; the partial repair above left it open.
    SentBy([&] { NetProxy::Instance()->OnAddAllianceBuildingValue(*building, 4004, 1, 0, data->callback); });
    EXPECT_EQ(Text(view->lblBuildingValue), "100,000/100,000");
    EXPECT_FALSE(ItemWindowData()) << "closed at the total";
    EXPECT_FALSE(Shown(view->btnFillDefenseValue));
}

TEST_F(AllianceTerritoryInfoTest, AValueUnderWayGrowsEachSecondAndItsTimerStopsAtTheEnd)
{
    // From 50,000 to 100,000 over 200 seconds is 250 a second. At NOW half the time has passed, so
    // 50,000 + 100 * 250 = 75,000 is expected; the upper bound of 75,500 leaves two seconds for a
    // moving clock.
    Detail d;
    d.value = 50000;
    d.jobStart = NOW - 100;
    d.jobEnd = NOW + 100;
    d.toValue = TOTAL;
    d.members = { Member(1002, 11) };
    auto cell = Cell();
    // The cell carries the same job as the reply, so the two sources agree whichever one a value
    // is taken from.
    cell->extraInfo.start_time = NOW - 100;
    cell->extraInfo.end_time = NOW + 100;
    cell->extraInfo.from_value = 50000;
    cell->extraInfo.to_value = TOTAL;
    auto view = Open(d.Json(), cell);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->status, ZRClient::AllianceBuildingStatus::REPAIRING);
    // 250 a second from 50,000; the server's clock may have moved on a second.
    const int32_t start = view->building->leftBuildValue();
    EXPECT_GE(start, 75000);
    EXPECT_LE(start, 75500);
    EXPECT_EQ(Text(view->lblBuildingValue), view->building->FormatValue(start));
    EXPECT_TRUE(Shown(view->prop2));
    EXPECT_EQ(Text(view->lblStatusTime), view->building->FormatStatusTime());
    const std::string first = Text(view->lblStatusTime);
    EXPECT_TRUE(Shown(view->btnFillDefenseValue));
    // The growing value runs on a repeating timer known by its method name. The check at the end
    // relies on it having been active here.
    EXPECT_TRUE(view->IsInvoking("updateDefendValue"));
    // The clock is moved first and the frames run after it, since the label changes when the timer
    // next fires. 150 seconds into the job the value is 50,000 + 150 * 250 = 87,500.
    Settings::SetServerTime(NOW + 50);
    Advance(1.1);
    const int32_t now = view->building->leftBuildValue();
    EXPECT_GE(now, 87500);
    EXPECT_EQ(Text(view->lblBuildingValue), view->building->FormatValue(now)) << "250 a second";
    EXPECT_EQ(Text(view->lblStatusTime), view->building->FormatStatusTime());
    EXPECT_NE(Text(view->lblStatusTime), first);
    // Exactly the end of the job. The next tick has to notice it and cancel both timers, the one
    // for the value and the one for the remaining time.
    Settings::SetServerTime(NOW + 100);
    Advance(1.1);
    EXPECT_FALSE(view->IsInvoking("updateDefendValue"));
    EXPECT_FALSE(view->IsInvoking("UpdateTime"));
    EXPECT_TRUE(Shown(view->btnFillDefenseValue)) << "the job is over: the record's value counts until a new reply";
}

TEST_F(AllianceTerritoryInfoTest, RetractingAsksR4AndAboveAndClosesTheWindowAtOnceOnYes)
{
    player->setAlliancePos(3);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->btnInvoke.Get()->NormalSprite(), "graybtn");
    // The grey button still takes clicks: rank 3 gets a notice and no request goes out, so the
    // rank is checked in the handler as well as in the look of the button.
    EXPECT_EQ(SentBy([&] { view->OnClickInvoke(); }), Codes {});
    EXPECT_EQ(AlertText(), "alert.notice.server.21011");
    CloseAll();

    // Rank 4 is the lowest that may retract. It gets a question first, and the request waits for
    // the yes.
    player->setAlliancePos(4);
    view = Open();
    ASSERT_TRUE(view);
    view->OnClickInvoke();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "confirm.notice.alliancebuilding.invoke");
    EXPECT_EQ(alert->confirmLabel, "common.yes");
    EXPECT_EQ(alert->cancelLabel, "common.no");
    EXPECT_EQ(SentBy([&] { Answer(true); }), Codes { 16203 });
    // The request names the building by its object id, under a key that differs from the
    // building_id of the replies.
    EXPECT_NE(Body(16203).find(R"("building_objid":7201)"), std::string::npos) << Body(16203);
    EXPECT_FALSE(IsOpen(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG));
}

TEST_F(AllianceTerritoryInfoTest, TheRallyListAndTheEmbassyAskForTheDetailsAgain)
{
    auto view = Open();
    ASSERT_TRUE(view);
    // Holding the old record keeps its memory in use, so a new one can't land at the same address
    // and the comparison of pointers is sound.
    const auto first = view->building;
    EXPECT_EQ(SentBy([] { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ZR::MVC::Notification>("update_rally_notification")); }),
        Codes { 16202 });
    EXPECT_NE(view->building, first) << "a new record";
    // A second notification with a different name leads to the same request, so both have to stay
    // in the window's list of interests.
    EXPECT_EQ(SentBy([] { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ZR::MVC::Notification>("REQUEST_REINFORCE_LIST")); }),
        Codes { 16202 });
}

TEST_F(AllianceTerritoryInfoTest, ADetailsReplyAfterTheWindowClosedIsDropped)
{
    // Held before the window opens, so that the request goes out but its answer waits until the
    // test releases it.
    server.HoldReplies(16202);
    ZRFrameManager::Open(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG, ContentID::ALLIANCE_TERRITORY_INFO_CONTENT, std::any(Cell()));
    app.Step();
    // The shared pointer keeps the window object alive after closing, so the late reply meets a
    // closed window and not a destroyed one.
    auto view = Current<AllianceTerritoryInfo>(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG);
    ASSERT_TRUE(view);
    CloseAll();
    LogCapture log;
    // The reply has to count as handled although its content is dropped: leaving the record empty
    // and logging no error is the normal end of a window closed early.
    EXPECT_TRUE(Handled(16202, [&] { server.ReleaseHeld(); }));
    app.Step();
    EXPECT_FALSE(view->building);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(AllianceTerritoryInfoTest, DataThatIsNoMapCellOrACellWithoutItsBuildingLogsAnErrorAndAsksNothing)
{
    auto bare = Cell();
    bare->building.reset();
    // Four ways for the data to be unusable: nothing at all, another type, a null cell pointer,
    // and a proper cell whose building is missing. The cast succeeds for the last two, so the
    // pointer and the building need checks of their own.
    const std::vector<std::any> inputs { std::any {}, std::any(std::string("cell")), std::any(std::shared_ptr<ZRClient::MapCellVO>()), std::any(bare) };
    for (size_t i = 0; i < inputs.size(); ++i) {
        LogCapture log;
        EXPECT_EQ(SentBy([&] {
            ZRFrameManager::Open(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG, ContentID::ALLIANCE_TERRITORY_INFO_CONTENT, inputs[i]);
            app.Step();
        }),
            Codes {})
            << i;
        // The capture is made anew in each round, so the count is one error per bad input and not
        // a running sum.
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << i;
        auto view = Current<AllianceTerritoryInfo>(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG);
        ASSERT_TRUE(view) << i;
        EXPECT_FALSE(view->building) << i;
        EXPECT_EQ(view->GetTotal(), 0) << i;
        // The window stays open without a record, so its handlers can still be reached. Each has
        // to return before it uses the building.
        view->clickUnlockItem();
        view->clickLockedItem();
        view->OnClickInvoke();
        view->OnClickAllianceInfo();
        EXPECT_FALSE(Alert()) << i << ": with no building the taps do nothing";
        CloseAll();
    }
}


TEST_F(AllianceTerritoryInfoTest, TheViewButtonShowsTheBuildingsBuffPanelWhichTheNextFillHidesAgain)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto panel = view->buffs.Get();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(Shown(panel));
    view->OnClickInfo();
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(Text(panel->lblTitle), "common.lookat");
    // The panel is given the window's current record. When the details are asked for again that
    // record is replaced, which is why a fill hides the panel.
    EXPECT_EQ(panel->vo, view->building);
    panel->OnClickMask();
    EXPECT_FALSE(Shown(panel)) << "dismissed, the callback doing nothing";
    // Opened once more so that there is something for the refill to hide; after the mask click the
    // last check would pass by itself.
    view->OnClickInfo();
    EXPECT_EQ(SentBy([] { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ZR::MVC::Notification>("update_rally_notification")); }),
        Codes { 16202 });
    EXPECT_FALSE(Shown(panel));
}


TEST_F(AllianceTerritoryInfoTest, AMembersSpeedUpOffersTheMarchSpeedUpsForItsJob)
{
    Detail d;
    // Type 3, a member still marching, with the job id 1003 + 5000 = 6003 that the item window has
    // to receive.
    d.members = { Member(1003, 3) };
    auto view = Open(d.Json());
    ASSERT_TRUE(view);
    auto row = Rows(*view)[0];
    EXPECT_EQ(Text(row->lblSpeedUp), "common.speedup");
    row->OnClickAddSpeed();
    app.Step();
    auto data = ItemWindowData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ids, ItemProxy::getMarchSpeedUpItem());
    // The item window takes a job as its target, so the row wraps the member's march in a Worker.
    // A speed-up would go to the wrong job if the march id 8003 were passed here.
    const auto* job = std::any_cast<std::shared_ptr<ZRClient::Worker>>(&data->obj);
    ASSERT_TRUE(job && *job);
    EXPECT_EQ((*job)->id, 6003);
}

}
