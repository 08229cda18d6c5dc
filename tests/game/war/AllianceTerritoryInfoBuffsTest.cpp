// The buff panel of an alliance building: the tower's four site kinds with its level's
// limits, a city's buffs then debuffs on red, an unnamed property, ids naming no site kind,
// the title's background and the dismissal.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/map/MapProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceTerritoryBuildingListItem.h"
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "net/records/WarRecords.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ZRClient::AllianceBuildingBuffVO;
using ZRClient::AllianceBuildingVO;

// Given to the player in SetUp and to the seeded buildings in Seeded, which makes them the
// player's own.
constexpr int64_t OWN = 77;

// Tests the panel alone, without a frame or a server. It is built under a bare root object, and
// its data comes from two static tables and from buildings seeded into the proxy.
class AllianceTerritoryInfoBuffsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is shared by the whole process, so it is emptied before the fixture's own
        // proxies go in, and again in TearDown.
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { player, gds, territory, map })
            facade.RegisterProxy(model);
        player->playerVO->setAllianceID(OWN);
        // Cavalry attack and defence up, cavalry damage received a debuff, and an effect of no property.
        gds->SetGDSText(GDS::GDS_alliance_building,
            "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n1,1,1,1000,\"[{3013010,5},{9999990,2}]\",\"[{3213010,8}]\"\n3,3,2,2500,,\n");
        // One group per tower level and one number per site kind, in the order farm, sawmill,
        // quarry, mine. At level 2 a farm has a limit of 5 and a mine 8; at level 1 they have 1
        // and 4.
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n120012,UPPER,\"[{1,2,3,4},{5,6,7,8}]\"\n");
        root = engine::SceneObject::Create("root");
        panel = AllianceTerritoryInfoBuffs::Build(root);
    }
    void TearDown() override
    {
        // The panel lives under the root, so this takes it out of the scene while the resources
        // and proxies it uses still exist.
        engine::SceneObject::DestroyImmediate(root);
        engine::Resources::Clear();
        testsupport::EmptyFacade();
    }
    // A label that is gone reads "?", which keeps it apart from a label whose text is empty.
    static std::string Text(const engine::Weak<engine::UILabel>& l) { return l.Get() ? l.Get()->Text() : "?"; }
    static std::string SpriteOf(const engine::Weak<engine::UISprite>& s) { return s.Get() ? s.Get()->SpriteName() : "?"; }
    // The rows shown, top first.
    std::vector<std::shared_ptr<AllianceTerritoryBuildingListItem>> Rows() const
    {
        std::vector<std::shared_ptr<AllianceTerritoryBuildingListItem>> rows;
        for (const auto& item : panel->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceTerritoryBuildingListItem>(item); row && row->Object()->ActiveSelf())
                rows.push_back(row);
        // Sorted by item index, because the order in which the list stores its visible items is
        // not relied on.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
    // Puts one building into the proxy and returns the proxy's record of it, not the reply's. Any
    // type other than the tower returns the city, so this does not serve for flags. The level
    // picks the row of limits for a tower.
    std::shared_ptr<AllianceBuildingVO> Seeded(int32_t typeId, int32_t level)
    {
        ZRServer::AllianceBuildingResponseVO reply;
        ZRServer::AllianceBuildingResultVO b;
        b.building_id = 300 + typeId;
        b.building_type = 13;
        b.building_typeid = typeId;
        b.alliance_id = OWN;
        b.level = level;
        reply.unlocked = 1;
        reply.buildings = { b };
        territory->SeedTerritoryInfo(reply, typeId);
        return typeId == AllianceBuildingVO::TOWER ? territory->territory.tower() : territory->territory.city();
    }

    // With a manual clock, time moves on only when a test steps it. As the first member, the
    // application is constructed before the proxies and the scene objects and destroyed after
    // them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
    std::shared_ptr<GDSManager> gds = std::make_shared<GDSManager>();
    std::shared_ptr<AllianceTerritoryProxy> territory = std::make_shared<AllianceTerritoryProxy>();
    std::shared_ptr<MapProxy> map = std::make_shared<MapProxy>();
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<AllianceTerritoryInfoBuffs> panel;
};

// The tower's static row has no effects, so its four lines come from the site kinds, and their
// numbers from the level's group in the configuration.
TEST_F(AllianceTerritoryInfoBuffsTest, TheTowerListsItsFourSiteKindsWithTheLimitsOfItsLevel)
{
    auto tower = Seeded(AllianceBuildingVO::TOWER, 2);
    panel->Show();
    panel->SetData(tower, [] { });
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> names { "farm", "sawmill", "quarry", "mine" };
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        // The first row reads farm x 5 and the last mine x 8; level 1 would give 1 to 4 instead.
        EXPECT_EQ(Text(row.lblDesc), "building.allianceresource." + names[i] + " x " + std::to_string(5 + i)) << "level 2's row";
        EXPECT_EQ(Text(row.lblTitle), "");
        EXPECT_EQ(SpriteOf(row.bg), "common_in_bg");
        EXPECT_TRUE(row.icoBG.Get()->Object()->ActiveSelf());
        EXPECT_EQ(SpriteOf(row.icoBG), "common_itembg");
        // The four sites' map cuts have consecutive ids from 56, in the same order as the names.
        // The icon therefore displays a part of the shared atlas and not a whole picture.
        const auto cut = MapProxy::AtlasCutOf(static_cast<int32_t>(56 + i));
        EXPECT_EQ(row.icoEffect.Get()->UVRect(), (engine::Rect { cut.x, cut.y, cut.w, cut.h })) << "the site's cut of the map atlas";
    }
    EXPECT_EQ(Text(panel->lblDesc), "common.allianceresourcetower.desc");
}

// The table gives the city two effects and one debuff. The rows come out as 5%, the effect without
// a property, then 8%, and the red background belongs to the last one alone.
TEST_F(AllianceTerritoryInfoBuffsTest, ACityListsItsBuffsThenItsDebuffsOnRedAndAnUnnamedPropertyHasNoIcon)
{
    auto attack = std::make_shared<engine::Texture2D>(1, 1);
    // Registered before the panel is filled, because the row looks its picture up by property name
    // when it gets its data.
    engine::Resources::Register<engine::Texture>("Textures/Bonus/effect.cavalry_attack", attack);
    // Has to exist before SetData, since the warning checked below is logged while the rows are
    // filled.
    LogCapture log;
    panel->Show();
    panel->SetData(Seeded(AllianceBuildingVO::CITY, 1), [] { });
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->icoEffect.Get()->MainTexture(), attack);
    // A property picture is a texture of its own, so the whole of it is used, unlike the tower's
    // atlas cuts.
    EXPECT_EQ(rows[0]->icoEffect.Get()->UVRect(), (engine::Rect { 0, 0, 1, 1 }));
    EXPECT_EQ(Text(rows[0]->lblBuffValue), "5%");
    EXPECT_FALSE(rows[0]->icoBG.Get()->Object()->ActiveSelf());
    std::vector<std::string> backgrounds;
    for (const auto& row : rows)
        backgrounds.push_back(SpriteOf(row->bg));
    EXPECT_EQ(backgrounds, (std::vector<std::string> { "common_in_bg", "common_in_bg", "red_trans_bg" }));
    // An unknown effect keeps its row and merely lacks a picture, with a warning in the log.
    EXPECT_EQ(rows[1]->icoEffect.Get()->MainTexture(), nullptr) << "effect 9999990 names no property";
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "effect 9999990 names no property"));
    EXPECT_EQ(Text(rows[2]->lblBuffValue), "8%");
    EXPECT_EQ(Text(panel->lblDesc), "common.alliancecitydesc");

    // The static table holds types 1 and 3 and no flag. The description still changes, and the
    // city's rows from the call before must disappear.
    auto flag = std::make_shared<AllianceBuildingVO>();
    flag->typeId = AllianceBuildingVO::FLAG;
    panel->SetData(flag, [] { });
    EXPECT_EQ(Text(panel->lblDesc), "common.allianceflag.desc");
    EXPECT_TRUE(Rows().empty()) << "a flag without a static row has no lines";
}

// Rows are filled directly through the item template, without the list. The ids 3 and 8 lie just
// outside the valid range on either side, and the negative ones guard against reading before the
// start of the group.
TEST_F(AllianceTerritoryInfoBuffsTest, SiteIdsNamingNoKindReadALimitOfZero)
{
    auto row = panel->itemTemplate.Get();
    for (int32_t id : { -9, -1, 0, 3, 8, 9 }) {
        row->SetData(AllianceBuildingBuffVO(id, "", "", "", false));
        EXPECT_EQ(Text(row->lblDesc), AllianceTerritoryProxy::GetResourceSiteName(id) + " x 0") << id;
    }
    // The last valid id reads the fourth number. No tower has been seeded, so the level falls back
    // to 1 and the limit is 4, not 8.
    row->SetData(AllianceBuildingBuffVO(7, "", "", "", false));
    EXPECT_EQ(Text(row->lblDesc), "building.allianceresource.mine x 4") << "no tower: level 1";
}

TEST_F(AllianceTerritoryInfoBuffsTest, TheTitleBackgroundFollowsTheTitleAndTheMaskRunsTheCallbackThenHides)
{
    panel->Show();
    panel->SetTitle("common.lookat and more");
    // The background is measured from the label after the text is set: its width plus 240.
    EXPECT_EQ(panel->title_bg.Get()->Width(), panel->lblTitle.Get()->Width() + 240);
    int dismissed = 0;
    bool shownWhenCalled = false;
    // The callback notes whether the panel is still active, which proves the order: it runs first
    // and the hiding follows. It refers to locals of this test, and the later SetData with null
    // replaces it before they go out of scope.
    panel->SetData(Seeded(AllianceBuildingVO::TOWER, 1), [&] {
        ++dismissed;
        shownWhenCalled = panel->Object()->ActiveSelf();
    });
    panel->OnClickMask();
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(shownWhenCalled);
    EXPECT_FALSE(panel->Object()->ActiveSelf());
    // Neither a building nor a callback is given. The panel must accept both, and the mask has to
    // hide it without calling an empty function.
    panel->SetData(nullptr, nullptr);
    // The first press hid the panel, so it is shown again; otherwise the last check would pass
    // without the mask doing anything.
    panel->Show();
    panel->OnClickMask();
    EXPECT_FALSE(panel->Object()->ActiveSelf()) << "no callback: hidden all the same";
}

}
