// The build list of an empty slot: which types each slot offers and in which order, the
// rows' counts, marks and folded-out descriptions, the switch to the construct dialog, and
// the offer rebuilt when a building changes.
#include "tests/game/city/ConstructFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/city/BuildDetail.h"
#include "game/city/BuildList.h"
#include "game/city/BuildListItem.h"
#include "game/city/BuildListMediator.h"
#include "game/city/UpdateBuildingNotication.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "ui/list/ZRListView.h"

namespace constructtest {
namespace {

using Types = std::vector<int32_t>;
// Puts standing buildings and running jobs into the city, opens the build list with a slot and
// compares the mediator's offer with the rows of the list view. The mediator holds one record for
// each offered type, a row displays such a record, and the construct dialog takes over that same
// record, so several tests compare pointers. The first buildings and jobs are seeded before the
// list opens; a later change is checked after a frame step.
constexpr int32_t CASTLE = 1, WALLS = 2, WATCHTOWER = 3, BARRACKS = 5, STABLES = 6, MARKET = 9, COLLEGE = 14, FARM = 16, CAMP = 17, TENT = 20,
                  MIRACLE = 21;

class BuildListTest : public ConstructTest {
public:
    // The logging camp's first level needs the castle at 6.
    std::vector<Level> Levels() const override { return { { .type = CAMP, .level = 1, .req1 = CASTLE, .req1Level = 6 } }; }

    std::shared_ptr<BuildList> OpenList(std::any slot)
    {
        Open(WindowID::CREATE_BUILDING, ContentID::BUILDING_LIST, std::move(slot));
        return Current<BuildList>(WindowID::CREATE_BUILDING);
    }
    std::shared_ptr<BuildListMediator> Mediator() const
    {
        return std::dynamic_pointer_cast<BuildListMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(BuildListMediator::NAME));
    }
    // Keeps the mediator's order, so a comparison checks the order as well as the types. The
    // result is also empty when no mediator is registered.
    Types Offer() const
    {
        Types types;
        if (auto m = Mediator())
            for (const auto& vo : m->buildList)
                types.push_back(vo->type_id);
        return types;
    }
    // An item of another type stays in the result as null, so the size still counts it; Row skips
    // such entries.
    std::vector<std::shared_ptr<BuildListItem>> Rows(const BuildList& view) const
    {
        std::vector<std::shared_ptr<BuildListItem>> rows;
        for (const auto& row : view.list.Get()->VisibleItems())
            rows.push_back(std::dynamic_pointer_cast<BuildListItem>(row));
        return rows;
    }
    std::shared_ptr<BuildListItem> Row(const BuildList& view, int32_t type) const
    {
        for (const auto& row : Rows(view))
            if (row && row->buildingVO && row->buildingVO->type_id == type)
                return row;
        return nullptr;
    }
    // The value the row's render callback gives "_isGray".
    static int Gray(BuildListItem& row)
    {
        auto icon = row.imgIco.Get();
        auto material = std::make_shared<engine::Material>(engine::Shader::Find(BuildListTemplates::ICON_SHADER));
        // The callback is run by hand on a throwaway material. Starting from -1 tells a row that
        // wrote nothing apart from one that wrote 0 or 1.
        material->SetInt("_isGray", -1);
        if (icon && icon->OnRender)
            icon->OnRender(material);
        return material->GetInt("_isGray");
    }
};

TEST_F(BuildListTest, EachSlotOffersItsTypesInDisplayOrder)
{
    struct Case {
        const char* name;
        std::vector<Standing> city;
        std::vector<std::pair<int32_t, int32_t>> busy; // type, slot
        std::string slot;
        Types offer;
    };
    const std::vector<Standing> built { { 1, CASTLE, 5, 0 }, { 2, WALLS, 1, 1 }, { 3, BARRACKS, 1, 2 }, { 4, FARM, 1, 100 } };
    // The display order is not the order of the type numbers: the college, 14, stands before the
    // market, 9. In the first case castle, walls and barracks are built and the stables have a
    // job, which leaves watchtower, college and market. The farm on slot 100 does not keep farms
    // off slot 101, since field types can be built again.
    const Case cases[] = {
        { "a city slot leaves out built and constructing types, field types and the miracle", built, { { STABLES, 3 } }, "4",
            { WATCHTOWER, COLLEGE, MARKET } },
        { "an ended job no longer holds its type back", built, {}, "4", { WATCHTOWER, COLLEGE, STABLES, MARKET } },
        { "slot 15 offers the miracle alone", built, {}, "15", { MIRACLE } },
        { "not once it is built", { { 1, CASTLE, 5, 0 }, { 9, MIRACLE, 1, 15 } }, {}, "15", {} },
        { "nor while it is being built", built, { { MIRACLE, 15 } }, "15", {} },
        { "a field slot offers field types, built ones too", built, {}, "101", { CAMP, FARM, TENT } },
        { "slot 99 is a city slot", built, {}, "99", { WATCHTOWER, COLLEGE, STABLES, MARKET } },
        { "slot data that is no whole number offers nothing", built, {}, "4a", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBuildings(c.city);
        city->City.workers.clear();
        // Job ids can start at 1 again because the jobs were cleared just above.
        int64_t id = 1;
        for (const auto& [type, slot] : c.busy)
            BusyJob(id++, type, slot, 600);
        // Hides the list of the previous case, so that the next slot goes to a window opened anew.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::CREATE_BUILDING));
        app.Step();
        auto view = OpenList(c.slot);
        ASSERT_TRUE(view);
        EXPECT_EQ(Offer(), c.offer);
        // Holds because the longest offer here, four types, fits into the visible part of the
        // list.
        EXPECT_EQ(Rows(*view).size(), c.offer.size());
        EXPECT_EQ(Title(WindowID::CREATE_BUILDING), "dialogs.buildinglist.title");
    }
}

TEST_F(BuildListTest, ARowShowsItsTypeCountAndWhetherItCanBeBuilt)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, FARM, 1, 100 }, { 3, FARM, 1, 101 }, { 4, FARM, 1, 102 } });
    auto view = OpenList(std::string("103"));
    ASSERT_TRUE(view);
    struct Case {
        int32_t type;
        const char* name;
        const char* count;
        bool canBuild;
        int gray;
        const char* tip;
    };
    // Three standing farms reach their limit of 3 and get a tip. The camp has none of its 6 but is
    // refused because the castle is at 5 and its first level needs 6; this refusal carries no tip.
    const Case cases[] = {
        { FARM, "building.farm.name", "common.built: 3/3", false, 0, "common.reachmaxcount" },
        { CAMP, "building.loggingcamp.name", "common.built: 0/6", false, 0, "" }, // the castle is below 6
        { TENT, "building.militarytent.name", "common.built: 0", true, 1, "" },   // no limit, no "/"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = Row(*view, c.type);
        ASSERT_TRUE(row);
        EXPECT_EQ(Text(row->lblName), c.name);
        EXPECT_EQ(Text(row->lblCount), c.count);
        EXPECT_EQ(Text(row->lblDesc), row->buildingVO->Desc());
        EXPECT_EQ(row->buildingVO->CanBuild, c.canBuild);
        EXPECT_EQ(row->buildingVO->BuildTip, c.tip);
        // The shader value runs against its name: 1 goes with a row that can be built and 0 with
        // one that cannot.
        EXPECT_EQ(Gray(*row), c.gray);
        // The record describes a building yet to be made: level and id are 0, and the slot is the
        // number read from the text "103".
        EXPECT_EQ(row->buildingVO->level, 0);
        EXPECT_EQ(row->buildingVO->slot, 103);
        EXPECT_EQ(row->buildingVO->id, 0);
        EXPECT_TRUE(Shown(row->group.Get()));
        EXPECT_FALSE(Shown(row->descGroup.Get()));
        EXPECT_FALSE(Shown(row->lblLock.Get()));
        EXPECT_EQ(row->lblName.Get()->EffectStyle(), engine::UILabel::Effect::Outline);
        EXPECT_EQ(engine::TextMeasurer::EncodeColor(row->lblName.Get()->GetColor()), "9FDCB9");
        EXPECT_EQ(engine::TextMeasurer::EncodeColor(row->lblCount.Get()->GetColor()), "242217");
    }
    SetBuildings({ { 1, CASTLE, 6, 0 } });
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<UpdateBuildingNotication>(city->City.getCastleBuilding()));
    app.Step();
    // The row is looked up again, since the rebuilt offer may be shown by other row objects and
    // records.
    auto camp = Row(*view, CAMP);
    ASSERT_TRUE(camp);
    EXPECT_TRUE(camp->buildingVO->CanBuild) << "the castle now meets the first level's requirement";
    EXPECT_EQ(Gray(*camp), 1);
}

TEST_F(BuildListTest, ABuildingChangeRebuildsTheOffer)
{
    SetBuildings({ { 1, CASTLE, 5, 0 } });
    BusyJob(1, STABLES, 3, 600);
    auto view = OpenList(std::string("4"));
    ASSERT_TRUE(view);
    EXPECT_EQ(Offer(), (Types { WALLS, WATCHTOWER, COLLEGE, BARRACKS, MARKET }));

    // The stables' job ends with the stables standing; a market is placed meanwhile.
    city->City.workers.clear();
    // The stables stay out of the offer for a new reason: they had a job and now they stand. The
    // market counts as built even at level 0, so the offer shrinks from five types to four.
    city->SeedBuilding(Building(7, STABLES, 1, 3), false);
    city->SeedBuilding(Building(8, MARKET, 0, 5), false);
    // The test sends no notification of its own here; seeding and one frame are enough.
    app.Step();
    EXPECT_EQ(Offer(), (Types { WALLS, WATCHTOWER, COLLEGE, BARRACKS }));
    EXPECT_EQ(Rows(*view).size(), 4u);
}

TEST_F(BuildListTest, AFoldedOutDescriptionLivesOnTheRecordAcrossRowReuse)
{
    SetBuildings({ { 1, CASTLE, 5, 0 } });
    auto view = OpenList(std::string("4"));
    ASSERT_TRUE(view);
    auto row = Row(*view, COLLEGE);
    ASSERT_TRUE(row);
    Tap(row->Object()->Find("btnInfo")->GetComponent<engine::UIButton>());
    EXPECT_FALSE(Shown(row->group.Get()));
    EXPECT_TRUE(Shown(row->descGroup.Get()));
    auto record = row->buildingVO;
    EXPECT_TRUE(record->IsInfoStatus);

    // Emptying and reloading the list binds the records to rows again, so the folded-out state has
    // to come from the record.
    view->list.Get()->RemoveAll();
    view->list.Get()->ReloadData();
    auto again = Row(*view, COLLEGE);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->buildingVO, record);
    EXPECT_TRUE(Shown(again->descGroup.Get())) << "the row comes back folded out";
    EXPECT_FALSE(Shown(again->group.Get()));

    again->HideInfo();
    EXPECT_FALSE(record->IsInfoStatus);
    again->HandleTutorialMarker();
    auto marker = again->Object()->GetComponent<TutorialHighlightTargetMarker>();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->ID, "BuildListItem_college");
}

TEST_F(BuildListTest, BuildMovesTheWindowOnToTheConstructDialogAndBackKeepsTheList)
{
    SetBuildings({ { 1, CASTLE, 5, 0 } });
    auto view = OpenList(std::string("4"));
    ASSERT_TRUE(view);
    auto row = Row(*view, COLLEGE);
    ASSERT_TRUE(row);
    // A copy of the list, whose records are compared by pointer after going back: an offer made of
    // new records would not be equal.
    const auto before = Mediator()->buildList;
    Tap(row);
    app.Step();
    auto detail = Current<BuildDetail>(WindowID::CREATE_BUILDING);
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->buildVO);
    EXPECT_EQ(detail->buildVO, row->buildingVO);
    EXPECT_EQ(detail->buildVO->type_id, COLLEGE);
    EXPECT_EQ(detail->buildVO->slot, 4);
    EXPECT_EQ(detail->nextBuildVO->level, 1);
    EXPECT_EQ(Title(WindowID::CREATE_BUILDING), "building.college.name");

    Window(WindowID::CREATE_BUILDING)->OnBack();
    app.Step();
    EXPECT_EQ(Current<BuildList>(WindowID::CREATE_BUILDING), view);
    EXPECT_EQ(Mediator()->buildList, before) << "not rebuilt";
    EXPECT_EQ(Mediator()->slotId, 4);
    EXPECT_EQ(Title(WindowID::CREATE_BUILDING), "dialogs.buildinglist.title");
}

}
}
