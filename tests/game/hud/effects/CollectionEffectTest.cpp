// The collection effect: how many icons fly from a building or a map gain, to which
// counter, with which sprite and sound, staggered how; the single flights of hearts,
// troops, bookmarks, experience and power.
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UITexture.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingLayer.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "content/tables/BuildingConstants.h"
#include "net/records/CityRecords.h"
#include "game/city/City.h"
#include "game/city/Slot.h"
#include "game/city/TouchCamera.h"
#include "game/hud/MenuListItem.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "tests/game/hud/effects/FlyEffectFixture.h"

namespace {

using fxtest::ExpectNear;

// The capacity is fixed at 100, so a fraction of 0.07 becomes a produced amount of 7.
ZRClient::BuildingVO Building(int32_t type, int32_t slot, float percent, int32_t level)
{
    ZRClient::BuildingVO b;
    b.type_id = type;
    b.slot = slot;
    b.level = level;
    b.totalCapacity = 100;
    b.currentProduceNum = percent * 100;
    return b;
}

TEST(CollectionCountTest, ABuildingFliesFiveToFifteenIcons)
{
    struct Case {
        float percent;
        int32_t level, icons;
    };
    // The cases fit the fraction times the level times 100, held between 5 and 15. For example
    // 0.02 at level 2 gives 4 and is raised to 5, 0.08 at level 1 gives 8, and 0.16 at level 1
    // gives 16 and is cut to 15.
    const Case cases[] = { { 1.0f, 10, 15 }, { 0.02f, 2, 5 }, { 0.08f, 1, 8 }, { 0.15f, 1, 15 }, { 0.16f, 1, 15 }, { 0.06f, 1, 6 }, { 0, 3, 5 } };
    for (const auto& c : cases)
        EXPECT_EQ(CollectionEffect::BuildingIconCount(Building(16, 1, c.percent, c.level)), c.icons) << c.percent << " x " << c.level;
}

TEST(CollectionCountTest, AMapGainFliesOneIconAFullThreeHundredUpToTen)
{
    // The amount is divided by 300 and rounded down, then held between 1 and 10: 299 gives 0 and
    // is raised to 1, and 2999 gives 9. The last amount divided by 300 is still too large for 32
    // bits, so the upper limit must apply before the value is narrowed.
    const std::pair<int64_t, int32_t> cases[] = { { 0, 1 }, { 299, 1 }, { 900, 3 }, { 2999, 9 }, { 50000, 10 }, { int64_t { 1 } << 40, 10 } };
    for (const auto& [amount, icons] : cases)
        EXPECT_EQ(CollectionEffect::ExploreIconCount(amount), icons) << amount;
}

// This adds a main game with a map and a city to the small HUD, because flights start at city
// slots or map points and scale their icons by the size of the camera in use. The city has two
// slots, 5 and 101, which the tests use as start and target.
class CollectionEffectTest : public fxtest::FlyEffectFixture {
protected:
    void SetUp() override
    {
        FlyEffectFixture::SetUp();
        auto main = engine::SceneObject::Create("MainGame");
        game = main->AddComponent<MainGame>();
        game->chrome = chrome;
        auto mapObject = engine::SceneObject::Create("Map");
        auto map = mapObject->AddComponent<Map>();
        mapCamera = engine::SceneObject::Create("mapCamera", mapObject)->AddComponent<engine::Camera>();
        // The starting scale of an icon works out as 10 divided by the camera size: 1 on this map
        // camera, and 2 on the city camera with its size of 5.
        mapCamera->SetOrthographicSize(10);
        map->mapCamera = mapCamera;
        game->map = map;
        auto cityObject = engine::SceneObject::Create("City");
        auto city = cityObject->AddComponent<City>();
        auto layer = engine::SceneObject::Create("buildings", cityObject)->AddComponent<BuildingLayer>();
        for (const auto& [id, at] : { std::pair { 5, engine::Vector3 { 1, 2, 0 } }, std::pair { 101, engine::Vector3 { -1, 2, 0 } } }) {
            // The object's name is the one place where the slot's number is written down, so it
            // has to be the plain number.
            auto slot = engine::SceneObject::Create(std::to_string(id), layer->ObjectPtr());
            slot->SetPosition(at);
            layer->slotList.emplace_back(slot->AddComponent<Slot>());
        }
        city->buildings = layer;
        game->city = city;
        auto cameraObject = engine::SceneObject::Create("cityCamera", cityObject);
        cityCamera = cameraObject->AddComponent<engine::Camera>();
        cityCamera->SetOrthographicSize(5);
        // This camera is held in a static member that outlives the test, so TearDown has to reset
        // it.
        TouchCamera::cachedCamera = cityCamera;
        // Just the three roots are kept, since destroying them takes the slots, layers and cameras
        // below them along.
        objects = { main, mapObject, cityObject };
        // One frame passes before the slot is made visible, so the components have had their start
        // before the test sets the state it needs.
        app.Step();
        // Field slots show once their area is open.
        layer->FindSlot(101)->SetVisible(true);
    }
    // The game objects go before the base fixture takes down the HUD and clears the facade.
    void TearDown() override
    {
        for (const auto& object : objects)
            engine::SceneObject::DestroyImmediate(object);
        TouchCamera::cachedCamera.Reset();
        FlyEffectFixture::TearDown();
    }
    std::shared_ptr<MainGame> game;
    std::shared_ptr<engine::Camera> mapCamera, cityCamera;
    std::vector<std::shared_ptr<engine::SceneObject>> objects;
};

TEST_F(CollectionEffectTest, ABuildingsIconsRiseFromItsSlotToItsCounterWithItsSound)
{
    struct Case {
        int32_t type, slot;
        // A pointer to member lets the table name a counter label before there is a resource bar
        // to read it from.
        engine::Weak<engine::UILabel> ZRResource::*counter;
        const char *sprite, *sound;
        engine::Vector3 start;
    };
    // Both slots stand at a depth of 0, yet flights start at 3 from slot 5 and at 1.5 from slot
    // 101. The depth therefore comes from the effect and not from the slot.
    const Case cases[] = {
        { 16, 5, &ZRResource::lblFood, "ico_food", "sfx_food", { 1, 2, 3 } },
        { 17, 5, &ZRResource::lblWood, "ico_wood", "sfx_wood", { 1, 2, 3 } },
        { 18, 101, &ZRResource::lblStone, "ico_stone", "sfx_stone", { -1, 2, 1.5f } },
        { 19, 101, &ZRResource::lblOre, "ico_ore", "sfx_ore", { -1, 2, 1.5f } },
    };
    for (const auto& c : cases) {
        Collection().collectionResource(Building(c.type, c.slot, 0.07f, 1));
        // No frame has passed since the call, so the sound must start within the call itself.
        EXPECT_EQ(Playing(), std::vector<std::string> { c.sound }) << "before the icons";
        Wait(0.02f);
        auto icons = Icons();
        ASSERT_EQ(icons.size(), 1u) << "the first icon at once";
        EXPECT_EQ(icons[0]->sprite.Get()->SpriteName(), c.sprite);
        ExpectNear(Target(icons[0]), CounterIcon(c.counter));
        ExpectNear(Start(icons[0]), c.start);
        // The city camera has size 5, and 10 / 5 gives the starting scale of 2.
        ExpectNear(icons[0]->sprite.Get()->Object()->GetComponent<engine::TweenScale>()->From, { 2, 2, 2 });
        EXPECT_TRUE(icons[0]->sprite.Get()->Object()->GetComponent<engine::TweenRotation>()->Enabled());
        // Three seconds let all seven icons of this building land, so the next case starts with an
        // empty screen.
        Wait(3);
        EXPECT_TRUE(Icons().empty());
        // Sounds would otherwise still be listed in the next case, which expects exactly one name.
        sounds->StopAllSound();
    }
}

// A full building at level 10 flies the maximum of 15 icons, enough to measure the gap between
// launches.
TEST_F(CollectionEffectTest, BuildingIconsFollowEachOtherAnEighthOfTheirFlightApart)
{
    const auto b = Building(16, 5, 1.0f, 10);
    Collection().collectionResource(b);
    const float duration = FlyEffect::getDuration({ 1, 2, 3 }, CounterIcon(&ZRResource::lblFood));
    const float step = duration * 0.128f;
    // Launches fall at 0, 1, 2 and 3 steps. Stopping a frame and a half short of the third step
    // leaves three icons out and the fourth still waiting.
    Wait(step * 3 - 0.015f);
    EXPECT_EQ(Icons().size(), 3u);
    // Four more steps bring the launches to seven. That is just under 7 x 0.128 = 0.896 of one
    // flight, so the first icon is still in the air.
    Wait(step * 4);
    EXPECT_EQ(Icons().size(), 7u) << "none has landed yet";
}

TEST_F(CollectionEffectTest, AnUnknownTypeOrAHiddenSlotFliesNothing)
{
    // Type 5 has no resource to collect although its slot exists. The next call has a valid type,
    // but slot 42 is not in the city. Both must end before the sound is played.
    Collection().collectionResource(Building(5, 5, 1, 1));
    Collection().collectionResource(Building(16, 42, 1, 1));
    Wait(0.1f);
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(Playing().empty());
}

TEST_F(CollectionEffectTest, MapGainsFlyToTheirCounterAtTheMapCamerasSize)
{
    struct Case {
        int64_t kind, amount;
        size_t icons;
        const char* sprite;
        std::vector<std::string> sound;
    };
    const engine::Vector3 from { 0.5f, 0.5f, 0 };
    // Amounts follow the rule of one icon for each full 300: 900 gives 3, 299 gives 1 and 2999
    // gives 9. Gold flies without a sound, and kinds 5 and 7 fly nothing whatever the amount.
    const Case cases[] = {
        { 3, 900, 3, "ico_stone", { "sfx_stone" } },
        { 4, 299, 1, "ico_ore", { "sfx_ore" } },
        { 6, 2999, 9, "ico_gold", {} },
        { 5, 5000, 0, "", {} },
        { 7, 5000, 0, "", {} },
    };
    for (const auto& c : cases) {
        Collection().collectionExplore(from, { c.kind, c.amount });
        EXPECT_EQ(Playing(), c.sound) << c.kind;
        // Four seconds serve two ends: they count the icons and let them all land before the next
        // kind.
        EXPECT_EQ(Flown(4), c.icons) << c.kind;
        sounds->StopAllSound();
    }
    // The gold flight is repeated because the counting above leaves no icon in the air to inspect.
    Collection().collectionExplore(from, { 6, 2999 });
    Wait(0.02f);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->sprite.Get()->SpriteName(), "ico_gold");
    ExpectNear(Target(icons[0]), chrome->gold.Get()->goldico.Get()->Object()->Position());
    ExpectNear(icons[0]->sprite.Get()->Object()->GetComponent<engine::TweenScale>()->From, { 1, 1, 1 });
    // The nine gold icons have to land first, or the single stone icon expected next would not be
    // alone.
    Wait(4);
    // The third argument replaces the map camera's size of 10, so the starting scale becomes 10 /
    // 20 = 0.5.
    Collection().collectionExplore(from, { 3, 900 }, 20);
    Wait(0.02f);
    ASSERT_EQ(Icons().size(), 1u);
    ExpectNear(Icons()[0]->sprite.Get()->Object()->GetComponent<engine::TweenScale>()->From, { 0.5f, 0.5f, 0.5f });
    ExpectNear(Target(Icons()[0]), CounterIcon(&ZRResource::lblStone));
}

TEST_F(CollectionEffectTest, TheOtherEntryPointsFlyTheirFixedGroups)
{
    // This entry point takes the sprite by name and flies nine icons in silence. Waiting three
    // seconds also clears the screen for the heart.
    Collection().collectionReses({}, { 1, 1, 0 }, "ico_food");
    EXPECT_EQ(Flown(3), 9u);
    EXPECT_TRUE(Playing().empty());

    Collection().collectionLove({}, { 1, 1, 0 }, "red_heart");
    // The icons are read without a frame in between, so the heart must be created during the call
    // and not by a delayed start.
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 1u) << "one heart, at once";
    EXPECT_FALSE(icons[0]->sprite.Get()->Object()->GetComponent<engine::TweenRotation>()->Enabled());
    EXPECT_TRUE(icons[0]->tweenPositionPerpendicular.Get()->Enabled());
    Wait(2);

    // The bookmark flight takes a menu item as its source. Parented to the UI root, the item is
    // destroyed along with it.
    auto itemObject = engine::SceneObject::Create("menuItem", uiRoot);
    itemObject->SetPosition({ 0.2f, 0.1f, 0 });
    auto item = itemObject->AddComponent<MenuListItem>();
    Collection().collectionBookMark(*item);
    Wait(0.02f);
    icons = Icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->sprite.Get()->SpriteName(), "ico_bookmark");
    ExpectNear(Target(icons[0]), bookmarkButton->Position());
    EXPECT_EQ(icons[0]->sprite.Get()->Width(), 78);
    EXPECT_EQ(icons[0]->sprite.Get()->Height(), 76);
    EXPECT_FALSE(icons[0]->tweenPositionPerpendicular.Get()->Enabled());
}

TEST_F(CollectionEffectTest, TroopsFlyFromTheirBuildingToTheDrillGrounds)
{
    // Without drill grounds in the city there is nowhere to go.
    Collection().collectionTroop(Building(5, 5, 0, 1));
    // The city proxy is not registered yet, so the effect has no building list in which to look
    // for drill grounds.
    Wait(0.5f);
    EXPECT_TRUE(Icons().empty());

    auto city = std::make_shared<CityProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(city);
    ZRServer::ApiBuildingVO drill;
    drill.building_id = 7;
    drill.type_id = static_cast<int32_t>(BuildingConstants::DRILLGROUNDS);
    drill.level = 1;
    // The drill grounds stand in slot 101, so the target below is the same point from which that
    // slot's resource icons start.
    drill.slot = 101;
    city->SeedBuildings({ drill });
    const std::pair<int32_t, const char*> cases[] = { { 5, "ico_troop_collect" }, { 2, "ico_trap_collect" } };
    for (const auto& [type, sprite] : cases) {
        Collection().collectionTroop(Building(type, 5, 0, 1));
        Wait(0.02f);
        auto icons = Icons();
        ASSERT_EQ(icons.size(), 1u) << sprite;
        EXPECT_EQ(icons[0]->sprite.Get()->SpriteName(), sprite);
        ExpectNear(Start(icons[0]), { 1, 2, 3 });
        ExpectNear(Target(icons[0]), { -1, 2, 1.5f });
        EXPECT_FALSE(icons[0]->sprite.Get()->Object()->GetComponent<engine::TweenRotation>()->Enabled());
        // After this short wait, 0.175 of the usual duration, the second icon has left and the
        // first has not landed yet.
        Wait(0.7f * FlyEffect::getDuration({ 1, 2, 3 }, { -1, 2, 1.5f }) * 0.25f);
        EXPECT_EQ(Icons().size(), 2u);
        // The rest of the group lands here, so that the next type starts from no icons.
        Wait(2);
        EXPECT_TRUE(Icons().empty());
    }
}

TEST_F(CollectionEffectTest, ExperienceAndPowerFlyToTheAvatarAndTheSwordWithATrail)
{
    struct Case {
        const char* sprite;
        engine::Vector3 target;
        const char* sound;
        int width, height;
        float turn;
    };
    // Targets are read from the live widgets, so the table holds even if the HUD templates move
    // the avatar or the sword.
    const Case cases[] = {
        { "ico_xp", chrome->avatar.Get()->avatarIco.Get()->Object()->Position(), "sfx_food", 44, 35, 60 },
        { "ico_power", chrome->resource.Get()->imgSword.Get()->Object()->Position(), "sfx_ore", 35, 34, 0 },
    };
    for (const auto& c : cases) {
        Collection().collectionExpPower(c.sprite, { 0, 0, 0 });
        EXPECT_EQ(Playing(), std::vector<std::string> { c.sound });
        Wait(0.02f);
        const auto icons = Icons();
        ASSERT_EQ(icons.size(), 1u);
        const auto sprite = icons[0]->sprite.Get();
        ExpectNear(Target(icons[0]), c.target);
        // These flights take a fifth of the usual time for their distance, measured from the
        // origin where they start.
        EXPECT_FLOAT_EQ(icons[0]->tweenPositionMain.Get()->Duration, 0.2f * FlyEffect::getDuration({}, c.target));
        EXPECT_EQ(sprite->Width(), c.width);
        EXPECT_EQ(sprite->Height(), c.height);
        EXPECT_NEAR(sprite->Object()->LocalRotation().EulerAngles().z, c.turn, 1e-3f);
        // The starting opacity is about 0.708, and the trail's starting width below uses the same
        // ratio: 44 wide gives about 31.16, and 35 gives about 24.78.
        EXPECT_NEAR(sprite->GetColor().a, 10 / 14.122149f, 1e-5f);
        const auto shrink = sprite->Object()->GetComponent<engine::TweenScale>();
        // The scale tween ends where it begins, so these icons keep their size all the way.
        ExpectNear(shrink->To, shrink->From);
        const auto trail = sprite->Object()->GetComponent<engine::TrailRenderer>();
        ASSERT_TRUE(trail);
        EXPECT_EQ(trail->SharedMaterial()->Shader()->Name(), "Particles/Additive (Soft)");
        EXPECT_EQ(trail->ShadowCastingMode(), engine::ShadowCastingMode::Off);
        EXPECT_FALSE(trail->ReceiveShadows());
        EXPECT_EQ(trail->Alignment(), engine::LineAlignment::TransformZ);
        EXPECT_FLOAT_EQ(trail->Time(), 0.5f);
        EXPECT_FLOAT_EQ(trail->MinVertexDistance(), 0.3f);
        EXPECT_NEAR(trail->StartWidth(), static_cast<float>(c.width) * 10 / 14.122149f, 1e-3f);
        EXPECT_FLOAT_EQ(trail->EndWidth(), 1);
        EXPECT_FLOAT_EQ(trail->StartColor().a, 0.5f);
        EXPECT_FLOAT_EQ(trail->EndColor().a, 0);
        Wait(2);
        sounds->StopAllSound();
    }
}

}
