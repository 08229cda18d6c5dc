// The resource field, alliance building and camp objects as the cell layers show them.
#include "content/tables/GDS.h"
#include "core/constants/ColorConstants.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/city/AnimElement.h"
#include "game/map/MapBuildingObj.h"
#include "game/map/MapCampsiteObj.h"
#include "game/map/MapPictures.h"
#include "game/map/MapResObj.h"
#include "game/map/MapSelectAnim.h"
#include "game/war/AllianceBuildingVO.h"
#include "tests/game/map/MapObjFixture.h"

namespace {

using namespace maptest;

class MapResObjTest : public MapObjFixture {
protected:
    void SetUp() override
    {
        MapObjFixture::SetUp();
        res = Spawn<MapResObj>("resTile");
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // use res without checking it again.
        ASSERT_TRUE(res);
    }
    std::shared_ptr<ZRClient::MapCellVO> Field(MapTypeConstants type, ResourceKindConstants kind = ResourceKindConstants::NORMAL)
    {
        auto r = Cell(T(type));
        r->kind = kind;
        return r;
    }
    // The material's texture offset tells which cut of the atlas the picture shows.
    engine::Vector2 AtlasOffset() { return res->tile.Get()->Material()->MainTextureOffset(); }
    // The expected offset comes from the model's own table. The tests therefore pin which atlas id
    // a field picks, not the coordinates of that cut.
    static engine::Vector2 CutOf(int32_t type)
    {
        const auto cut = MapProxy::AtlasCutOf(type);
        return { cut.x, cut.y };
    }
    engine::SceneObject& Picture() { return *res->tile.Get()->Object(); }
    std::shared_ptr<MapResObj> res;
};

TEST_F(MapResObjTest, MarksAreOffWhenCreated)
{
    // Switched on without a Show, so what is seen here is the state the object was created with.
    res->Object()->SetActive(true);
    EXPECT_FALSE(On(res->flagSprite));
    EXPECT_FALSE(On(res->safeMask));
    EXPECT_FALSE(On(res->alliance_tag));
    EXPECT_FALSE(On(res->dragon));
}

TEST_F(MapResObjTest, TheGatheringFlagTellsWhoGathers)
{
    struct Case {
        int32_t player;
        int64_t alliance;
        const char* sprite; // null: no flag
    };
    // The order of the checks matters: the player's own id wins over the alliance, then the
    // alliance over everyone else. The first row would get the alliance's sprite if the two were
    // swapped. One object serves all the rows, so the last one also proves that the flag of the
    // row before goes away.
    const Case cases[] = {
        { ME, MY_ALLIANCE, "ico_gather_tip2" }, // the player, though the alliance holds it too
        { 8, MY_ALLIANCE, "ico_gather_tip1" },
        { 8, 99, "ico_gather_tip3" },
        { 0, 0, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        auto field = Field(MapTypeConstants::FOOD);
        field->playerId = c.player;
        field->alliance_id = c.alliance;
        res->Show(field, -1);
        EXPECT_EQ(On(res->flagSprite), c.sprite != nullptr);
        if (c.sprite) {
            EXPECT_EQ(res->flagSprite.Get()->SpriteName(), c.sprite);
        }
        EXPECT_FALSE(On(res->dragon));
        EXPECT_FALSE(On(res->alliance_tag));
    }
}

TEST_F(MapResObjTest, AnAllianceSiteShowsItsAtlasScaleAnimationAndTag)
{
    res->Show(Field(MapTypeConstants::FOOD, ResourceKindConstants::ALLIANCE), -1);
    // The kind picks the picture as well as the type: a food field uses cut 56 as an alliance site
    // and cut 60 as MON_DROP.
    EXPECT_EQ(AtlasOffset(), CutOf(56));
    EXPECT_EQ(Picture().LocalScale(), (engine::Vector3 { 180, 180, 180 }));
    EXPECT_EQ(res->levelgroup.Get()->LocalScale(), (engine::Vector3 { 0.006f, 0.006f, 0.006f }));
    EXPECT_TRUE(On(res->alliance_ani_root));
    EXPECT_TRUE(On(res->ani_farm));
    EXPECT_FALSE(On(res->ani_mine));
    EXPECT_TRUE(On(res->alliance_tag));
    // The same object now shows another alliance site, so the farm animation has to be switched
    // off before the mine's takes its place.
    res->Show(Field(MapTypeConstants::ORE, ResourceKindConstants::ALLIANCE), -1);
    EXPECT_FALSE(On(res->ani_farm)) << "the last site's animation goes";
    EXPECT_TRUE(On(res->ani_mine));

    res->Show(Field(MapTypeConstants::FOOD, ResourceKindConstants::MON_DROP), -1);
    EXPECT_EQ(AtlasOffset(), CutOf(60));
    EXPECT_FALSE(On(res->alliance_tag));
    res->Show(Field(MapTypeConstants::GOLD), -1);
    EXPECT_EQ(AtlasOffset(), CutOf(8));
    // Picture and level group are scaled in pairs: 180 goes with 0.006 and 256 with 0.0044, so the
    // larger picture takes the smaller group scale and the products stay close, 1.08 and about
    // 1.13. Coming from another kind, Show must write both again.
    EXPECT_EQ(Picture().LocalScale().x, 256);
    EXPECT_EQ(res->levelgroup.Get()->LocalScale(), (engine::Vector3 { 0.0044f, 0.0044f, 0.0044f }));
    res->Show(Field(MapTypeConstants::WOOD), -1);
    EXPECT_EQ(Picture().LocalScale().z, 159.5f);
    EXPECT_EQ(res->levelgroup.Get()->LocalScale(), (engine::Vector3 { 0.006f, 0.006f, 0.007f }));
    EXPECT_EQ(Picture().LocalPosition().x, -1);
}

TEST_F(MapResObjTest, TheMaskShowsAtTheFirstProtectedState)
{
    // The mask takes its texture by this path, so the texture is put in place before the first
    // Show.
    Texture(std::string(MapPictures::SAFETY_TEXTURE));
    auto field = Field(MapTypeConstants::STONE);
    // State 2 is the protected one and 5 is not. With 2 in second place, a check of the first
    // entry alone would miss it.
    field->states = std::vector<int32_t> { 5, 2 };
    res->Show(field, -1);
    auto mask = res->safeMask.Get();
    ASSERT_TRUE(On(res->safeMask));
    EXPECT_EQ(TextureName(*mask), MapPictures::SAFETY_TEXTURE);
    EXPECT_EQ(mask->Object()->LocalPosition(), (engine::Vector3 { 4.4f, 2, 1.2f }));
    EXPECT_EQ(mask->Object()->LocalScale(), (engine::Vector3 { 220, 1, 220 }));
    field->states = std::vector<int32_t> { 5 };
    res->Show(field, -1);
    EXPECT_FALSE(On(res->safeMask));
    // A cell without a state list is a case of its own, apart from a list that has no protected
    // state. The mask stays off for both.
    field->states.reset();
    res->Show(field, -1);
    EXPECT_FALSE(On(res->safeMask));
}

TEST_F(MapResObjTest, ARaisedFieldKeepsItsHeightOnlyWhileRaised)
{
    auto field = Field(MapTypeConstants::FOOD);
    res->Show(field, -1);
    EXPECT_EQ(Picture().LocalPosition().z, 0.2f);
    // The raise adds 10 to the resting height of 0.2. Show with state 1 must keep the 10.2, or a
    // redraw would drop a raised field; with state 0 it writes 0.2 again without a Move.
    res->Move(1, 0.1f, 10);
    res->Show(field, 1);
    EXPECT_EQ(Picture().LocalPosition().z, 10.2f);
    res->Show(field, 0);
    EXPECT_EQ(Picture().LocalPosition().z, 0.2f);
}

TEST_F(MapResObjTest, HideSwitchesEverythingOffAndKeepsTheObjectSpawned)
{
    // The cell is chosen to light up as much as it can: the player's flag, the mask, the alliance
    // tag and the farm animation. Hide then has something to switch off.
    auto field = Field(MapTypeConstants::FOOD, ResourceKindConstants::ALLIANCE);
    field->playerId = ME;
    field->states = std::vector<int32_t> { 2 };
    res->Show(field, -1);
    res->Hide();
    EXPECT_FALSE(On(res->Object()));
    for (bool on : { On(res->flagSprite), On(res->safeMask), On(res->alliance_tag), On(res->dragon), On(res->alliance_ani_root), On(res->ani_farm),
             On(res->lblGroup) })
        EXPECT_FALSE(on);
    // Hide and the return to the pool are separate steps, so a hidden object still counts as
    // spawned.
    EXPECT_TRUE(MapCache::Instance().IsSpawned(res->Object()));
}

class MapBuildingObjTest : public MapObjFixture {
protected:
    void SetUp() override
    {
        MapObjFixture::SetUp();
        // BUILDING_VALUE is the full value that a building is measured against: 1000 for id 1, 500
        // for id 2 and 800 for id 3. The city, the flag and the tower of these tests are those
        // three rows. Site repeats the numbers, so change both together.
        gds->SetGDSText(GDS::GDS_alliance_building, "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n1,1,1,1000,,\n2,2,1,500,,\n3,3,1,800,,\n");
        building = Spawn<MapBuildingObj>("buildingTile");
        ASSERT_TRUE(building);
    }
    // A finished, undamaged building of the alliance at (40, 50).
    static std::shared_ptr<ZRClient::MapCellVO> Site(int32_t typeId, int64_t alliance = MY_ALLIANCE)
    {
        auto cell = Cell(T(MapTypeConstants::ALLIANCE_BUILDING));
        cell->alliance_id = alliance;
        cell->alliance_tag = "TAG";
        cell->alliance_icon = "010203";
        auto b = std::make_shared<ZRClient::AllianceBuildingVO>();
        b->typeId = typeId;
        b->alliance_id = alliance;
        // The occupier is the owner's own alliance, which gives the status of residing troops. The
        // attack case later sets an occupying player on top of this.
        b->occupier_alliance_id = alliance;
        b->x = 40;
        b->y = 50;
        b->place_time = 1;
        // Any time other than zero serves as finished here; the animation tests set it back to 0
        // for a building still under construction.
        b->create_done_time = 10;
        // Equal to the table's full value for the type, so the building counts as undamaged until
        // a test lowers it.
        b->buildingValue = typeId == 1 ? 1000 : typeId == 2 ? 500 : 800;
        cell->building = b;
        return cell;
    }
    // Whatever is neither "big" nor "middle" reads the normal variant, so a misspelt name would
    // not fail by itself.
    bool Variant(const engine::Weak<AnimElement>& anim, const char* which)
    {
        auto a = anim.Get();
        const auto& v = std::string(which) == "big" ? a->big : std::string(which) == "middle" ? a->middle : a->normal;
        return On(v);
    }
    std::shared_ptr<MapBuildingObj> building;
};

TEST_F(MapBuildingObjTest, PictureSizeAndNameFollowTheBuilding)
{
    Texture("Textures/map/unused");
    auto city = Site(1);
    building->Show(city, -1);
    auto& picture = *building->tile.Get()->Object();
    EXPECT_EQ(picture.LocalScale().x, 400);
    EXPECT_EQ(picture.LocalPosition().x, 6);
    EXPECT_EQ(picture.LocalPosition().z, 0.2f);
    EXPECT_EQ(building->tilePath, "Textures/Map/map_alliancecity/alliance_city");
    auto name = building->lblName.Get();
    // The text is the alliance tag in brackets followed by the bare text key, so the check does
    // not depend on a translation.
    EXPECT_EQ(name->Text(), "(TAG)common.alliancecity.name");
    EXPECT_EQ(name->GetColor(), RgbColor(0xD38D12));
    EXPECT_EQ(name->EffectColor(), RgbColor(0x061B12));
    EXPECT_EQ(name->Object()->LocalPosition().z, -130);
    auto status = building->lblStatusName.Get();
    EXPECT_EQ(status->Text(), "common.status.troopreside");
    // The status is shifted by half the difference in width. If it is 80 wider than the name, it
    // sits at x 40, which lines up the left edges of two centred labels.
    EXPECT_EQ(status->Object()->LocalPosition().x, static_cast<float>(status->Width() - name->Width()) * 0.5f);
    EXPECT_TRUE(On(building->badge));
    EXPECT_FALSE(On(building->icoFlag));
    EXPECT_FALSE(On(building->flagSprite));

    // The alliance is now 99 rather than the player's, so the name takes the other pair of
    // colours. The object is the same one, so the picture and name fetched above stay valid and
    // must show the tower's layout.
    auto tower = Site(3, 99);
    tower->alliance_id = 99;
    building->Show(tower, -1);
    EXPECT_EQ(picture.LocalScale().z, 280);
    EXPECT_EQ(picture.LocalPosition().x, -10);
    EXPECT_EQ(name->GetColor(), RgbColor(0x8FAFC1));
    EXPECT_EQ(name->EffectColor(), RgbColor(0x071B27));
    EXPECT_EQ(name->Object()->LocalPosition().z, -110);
    EXPECT_TRUE(On(building->towerSickle));
    EXPECT_EQ(building->towerSickle.Get()->UVRect(), (engine::Rect { 0.15f, 0.5f, 0.09f, 0.09f }));

    building->Hide();
    // The name height differs by building, -130 for the city and -110 for the tower. Hide puts it
    // back to -100 and empties the status, so nothing of this building carries over to the next.
    EXPECT_EQ(name->Object()->LocalPosition().z, -100);
    EXPECT_FALSE(On(building->lblName));
    EXPECT_EQ(status->Text(), "");
    EXPECT_FALSE(On(building->badge));
}

TEST_F(MapBuildingObjTest, FlagsAndSideEffectShowOnlyForSoundOwnBuildings)
{
    struct Case {
        const char* what;
        int32_t typeId;
        int64_t alliance;
        int32_t value;
        bool flags, side;
    };
    // The flags need the player's alliance, full value and the city. The side effect needs the
    // first two and takes the tower as well, but not the flag building. The damaged city has 400
    // of 1000 and loses both, though the alliance owns it.
    const Case cases[] = {
        { "own city", 1, MY_ALLIANCE, 1000, true, true },
        { "damaged city", 1, MY_ALLIANCE, 400, false, false },
        { "own tower", 3, MY_ALLIANCE, 800, false, true },
        { "another alliance's finished tower", 3, 99, 800, false, false },
        { "own flag", 2, MY_ALLIANCE, 500, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cell = Site(c.typeId, c.alliance);
        cell->building->buildingValue = c.value;
        building->Show(cell, -1);
        EXPECT_EQ(On(building->flags), c.flags);
        EXPECT_EQ(On(building->sideEffect), c.side);
    }
    // With 10 of 800 the tower changes to its destroyed picture, and the sickle moves to another
    // cut of its texture, from x 0.15 to 0.411.
    auto damaged = Site(3);
    damaged->building->buildingValue = 10;
    building->Show(damaged, -1);
    EXPECT_EQ(building->tilePath, "Textures/Map/map_alliancecity/alliance_resource_tower_destroy");
    EXPECT_EQ(building->towerSickle.Get()->UVRect().x, 0.411f);
}

TEST_F(MapBuildingObjTest, AnimationsFollowTheStatus)
{
    auto flag = Site(2);
    flag->building->create_done_time = 0; // under construction, with troops
    building->Show(flag, -1);
    EXPECT_TRUE(On(building->animBuilding));
    // The type picks the size of the animation: normal for the flag, middle for the tower and big
    // for the city. As one object shows them in turn, the size used last must go off when the next
    // comes on.
    EXPECT_TRUE(Variant(building->animBuilding, "normal"));
    EXPECT_FALSE(Variant(building->animBuilding, "big"));
    EXPECT_FALSE(Variant(building->animBuilding, "middle"));
    EXPECT_FALSE(On(building->animRepairing));

    auto tower = Site(3);
    tower->building->create_done_time = 0;
    building->Show(tower, -1);
    EXPECT_TRUE(Variant(building->animBuilding, "middle"));
    EXPECT_FALSE(Variant(building->animBuilding, "normal"));

    auto attacked = Site(1);
    // The building is finished and has its full value, so the occupying player alone turns the
    // status to under attack and starts the repairing animation.
    attacked->building->occupier_player_id = 5;
    building->Show(attacked, -1);
    EXPECT_FALSE(On(building->animBuilding));
    EXPECT_TRUE(On(building->animRepairing));
    EXPECT_TRUE(Variant(building->animRepairing, "big"));
    EXPECT_FALSE(Variant(building->animRepairing, "normal"));
    EXPECT_EQ(building->lblStatusName.Get()->Text(), "common.status.beattack");

    // A sound building has to stop what the attack started, since the object still carries that
    // state.
    building->Show(Site(1), -1);
    EXPECT_FALSE(On(building->animBuilding));
    EXPECT_FALSE(On(building->animRepairing));
}

TEST_F(MapBuildingObjTest, CampsLayTheirPlateOutFromTheNameWidth)
{
    auto camp = Spawn<MapCampsiteObj>("campsite");
    auto cell = Cell(T(MapTypeConstants::CAMPSITE));
    cell->level = 7;
    camp->Show(cell, -1);
    auto name = camp->name.Get();
    auto bg = camp->monsterNameBg.Get();
    EXPECT_EQ(name->Text(), "common.barbariancamp");
    // The plate is the name plus 50, and the other parts are placed from it. The halves are
    // whole-number divisions: a name 101 wide gives 151, half of that is 75, and the level sits at
    // 75 - 39 = 36. Dividing as float would give 75.5 and miss the expected place.
    const int width = name->Width() + 50;
    EXPECT_EQ(bg->Width(), width);
    EXPECT_EQ(camp->flag.Get()->Object()->LocalPosition().x, static_cast<float>(camp->flag.Get()->Width() - width / 2 + 5));
    auto level = camp->level.Get();
    EXPECT_EQ(level->Text(), "7");
    EXPECT_EQ(level->Object()->LocalPosition().x, static_cast<float>(width / 2 - 39));
    // Half the plate's height is a whole number as well, while 15.7 is not exact in binary, so
    // this comparison allows for float rounding.
    EXPECT_FLOAT_EQ(level->Object()->LocalPosition().z, name->Object()->LocalPosition().z + static_cast<float>(bg->Height() / 2) + 15.7f);
    EXPECT_TRUE(On(camp->name));
    EXPECT_EQ(camp->tile.Get()->Material()->MainTextureOffset().x, MapProxy::AtlasCutOf(T(MapTypeConstants::CAMPSITE)).x);
    // Out of view the name and level go, but the picture is still chosen by type, so the camp's
    // cut changes even there.
    camp->Show(Cell(T(MapTypeConstants::ALLIANCE_CAMPSITE), -1, true), -1);
    EXPECT_FALSE(On(camp->name)) << "out of view";
    EXPECT_FALSE(On(camp->level));
    EXPECT_EQ(camp->tile.Get()->Material()->MainTextureOffset().x, MapProxy::AtlasCutOf(T(MapTypeConstants::ALLIANCE_CAMPSITE)).x);
}

TEST_F(MapBuildingObjTest, TheSelectionPulseRestartsOnEveryActivation)
{
    auto marker = engine::SceneObject::Create("marker");
    // Built while inactive, so that the renderer has its material before the first activation
    // starts the pulse.
    marker->SetActive(false);
    marker->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent"));
    auto pulse = marker->AddComponent<MapSelectAnim>();
    marker->SetActive(true);
    auto material = marker->GetComponent<engine::Renderer>()->Material();
    app.GetClock().SetFrameLength(0.05);
    // Three frames of 0.05 s make 0.15 s, half of a 0.3 s pulse. The scale is half way from 1 to
    // 1.2, and alpha is (1 + 0.1) / 2 = 0.55.
    app.StepFrames(3);
    EXPECT_NEAR(marker->LocalScale().x, 1.1f, 0.01f) << "half way at 0.15 s";
    EXPECT_NEAR(material->GetColor().a, 0.55f, 0.01f) << "from white toward alpha 0.1";
    // Six more frames add 0.3 s, one whole pulse, so the scale is back at the same point. A pulse
    // that ran once and stopped would have left another value.
    app.StepFrames(6);
    EXPECT_NEAR(marker->LocalScale().x, 1.1f, 0.01f) << "again half way, a pulse later";
    EXPECT_EQ(marker->LocalScale().y, marker->LocalScale().x);
    // Counted before the marker is switched off and on. A restart that left the old tween running
    // would raise the number with each activation.
    const int running = engine::TweenManager::Instance().ActiveCount();
    marker->SetActive(false);
    marker->SetActive(true);
    EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), running) << "one pulse at a time";
    (void)pulse;
    // The marker was made by this test and belongs to no pool, so it is destroyed here.
    engine::SceneObject::DestroyImmediate(marker);
}

}
