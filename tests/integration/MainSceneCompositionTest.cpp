// The main scene as start-up composes it: every mediator it registers finds its view's
// parts in place, since the mediator reads them in its registration (the engine wakes a
// component inside AddComponent).
#include "tests/integration/ClientFixture.h"
#include "app/startup/SceneSummary.h"
#include "app/startup/StartUp.h"
#include "content/ContentServices.h"
#include "core/mvc/__RegisterMediator.h"
#include "game/city/BigShip.h"
#include "game/city/City.h"
#include "game/hud/Chrome.h"
#include "game/hud/MenuList.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "engine/ui/UILabel.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/war/WorldList.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "engine/Layers.h"
#include "ui/screen/ZRScreen.h"
#include "core/scene/ScreenInfo.h"
#include "engine/ui/UIRoot.h"
#include "engine/SceneDump.h"
#include "game/city/BGLayer.h"
#include "game/city/SkyLayer.h"
#include "game/city/InCityUI.h"
#include "game/city/TouchCamera.h"
#include "game/city/BuildingLayer.h"
#include "game/city/WindmillBuilding.h"
#include "game/city/HoleBuilding.h"
#include "game/city/MerchantBuilding.h"
#include "game/city/BuildingGoddess.h"
#include "game/events/wheel/WheelGameBuilding.h"
#include "game/events/wishtree/CityWishTree.h"
#include "game/events/wishtree/WishingFlyEffect.h"
#include "game/city/DragonBuilding.h"
#include "game/city/DragonChest.h"
#include "game/events/activity/ActivityBuilding.h"
#include "game/map/MapDrawLayer.h"
#include "game/map/MapDragLayer.h"
#include "game/map/HexLayer.h"
#include "game/hud/InMapUI.h"
#include "game/hud/Floating.h"
#include "game/hud/LeftButtonList.h"
#include "game/hud/ZRSwitch.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "game/hud/effects/CollectionEffect.h"
#include "game/hud/RightButtonList.h"
#include "game/hud/BottomRight.h"
#include "game/hud/TopLeft.h"
#include "game/hud/Top.h"
#include "game/hud/TopRight.h"
#include "game/hud/Left.h"
#include "game/hud/Right.h"
#include "game/hud/BottomLeft.h"
#include "game/hud/Bottom.h"
#include "engine/ui/HUDText.h"
#include "ui/toast/ToasterFactory.h"
#include "game/hud/MenuListItem.h"
#include "game/troops/DrillgroundsTroops.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/render/Camera.h"
#include "game/quest/TutorialView.h"
#include "game/social/chat/BottomChatView.h"
#include "game/social/chat/BottomChatViewItem.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The parts of a view that its mediator may read when it registers; names of the empty ones.
using PartsRule = std::function<std::vector<std::string>(engine::Component&)>;

// Turns a list of name and check pairs into one rule for view class V. The returned closure holds
// its own copy of the list, so the braces at the call may go out of scope. The names come back in
// list order, and an empty result means that no part is missing. An empty list gives a rule that
// tests only the class.
template <typename V>
PartsRule Parts(std::vector<std::pair<std::string, std::function<bool(V&)>>> parts)
{
    return [parts](engine::Component& c) {
        std::vector<std::string> empty;
        auto* view = dynamic_cast<V*>(&c);
        // The message carries the type name the component reports, which is also the key its rule
        // was found under. It therefore says that the reported name and the C++ class disagree,
        // and no field is read through the null pointer.
        if (!view)
            return std::vector<std::string> { "(not a " + std::string(c.TypeName()) + ")" };
        for (const auto& [name, set] : parts)
            if (!set(*view))
                empty.push_back(name);
        return empty;
    };
}

// The field's own name becomes the text in a failure, so renaming a member renames it there too.
// The explicit cast to bool lets plain pointers and handle types with an explicit conversion share
// one form. The pair type is spelled out in full because the lambda has to become the
// std::function that Parts takes.
#define PART(V, field) std::pair<std::string, std::function<bool(V&)>> { #field, [](V& v) { return static_cast<bool>(v.field); } }

// One rule for each view class whose mediator the main scene registers.
const std::map<std::string, PartsRule>& Rules()
{
    // Built on the first call and kept until the program ends, so the reference and iterators into
    // it stay valid. Each key has to equal what the view's TypeName() returns. A new mediator in
    // the main scene needs a row for its view here, since a view without one is reported as a
    // failure.
    static const std::map<std::string, PartsRule> rules {
        { "MainGame",
            Parts<MainGame>({ PART(MainGame, frame), PART(MainGame, chrome), PART(MainGame, city), PART(MainGame, map), PART(MainGame, worldList),
                PART(MainGame, currentMenuList), PART(MainGame, hitEffect), PART(MainGame, touch) }) },
        { "Chrome",
            Parts<Chrome>({ PART(Chrome, floating), PART(Chrome, resource), PART(Chrome, gold), PART(Chrome, avatar),
                PART(Chrome, leftLayout), PART(Chrome, sceneSwitch), PART(Chrome, levelUpCollectEffect), PART(Chrome, resourceCollectEffect),
                PART(Chrome, rightLayout), PART(Chrome, bottomRight), PART(Chrome, topLeft), PART(Chrome, top), PART(Chrome, topRight),
                PART(Chrome, left), PART(Chrome, right), PART(Chrome, bottomLeft), PART(Chrome, bottom) }) },
        { "City",
            Parts<City>({ PART(City, cityCamera), PART(City, bg), PART(City, buildings), PART(City, sky), PART(City, cityUI),
                PART(City, windmillBuilding), PART(City, holeBuilding), PART(City, activityBuilding), PART(City, merchantBuilding), PART(City, bigShip), PART(City, goddess),
                PART(City, wishTreeBuilding), PART(City, wheelGameBuilding),
                PART(City, wallsSmokeEffect), PART(City, dragonBuilding), PART(City, dragonChest), PART(City, dragonPoint) }) },
        { "BigShip", Parts<BigShip>({ PART(BigShip, effectGO) }) },
        { "BottomChatView",
            Parts<BottomChatView>({ PART(BottomChatView, listView), PART(BottomChatView, bottomChatCellPrefab), PART(BottomChatView, kingdom),
                PART(BottomChatView, alliance), PART(BottomChatView, cross) }) },
        { "CityWishTree", Parts<CityWishTree>({ PART(CityWishTree, lblLevel) }) },
        { "ActivityBuilding",
            Parts<ActivityBuilding>({ PART(ActivityBuilding, lightPanel), PART(ActivityBuilding, tip), PART(ActivityBuilding, lblName),
                PART(ActivityBuilding, effect), PART(ActivityBuilding, tipObj), PART(ActivityBuilding, lblTips), PART(ActivityBuilding, tipBG),
                PART(ActivityBuilding, arrow) }) },
        { "BuildingGoddess",
            Parts<BuildingGoddess>({ PART(BuildingGoddess, effect), PART(BuildingGoddess, effectRotation1), PART(BuildingGoddess, effectRotation2) }) },
        { "WorldList", Parts<WorldList>({ PART(WorldList, worldLayer), PART(WorldList, border), PART(WorldList, playerPosition) }) },
        { "Map", Parts<Map>({ PART(Map, hexLayer), PART(Map, mapCamera), PART(Map, drawLayer), PART(Map, dragLayer), PART(Map, mapUI) }) },
        { "MenuList",
            Parts<MenuList>({ PART(MenuList, circle), PART(MenuList, circle1), PART(MenuList, content), PART(MenuList, itemPrefab) }) },
        { "ZRFrame", Parts<ZRFrame>({ PART(ZRFrame, screen), PART(ZRFrame, top), PART(ZRFrame, topright) }) },
        { "ZRScreen",
            Parts<ZRScreen>({ PART(ZRScreen, mask), PART(ZRScreen, imgMask), PART(ZRScreen, hud), PART(ZRScreen, indicatorMask),
                PART(ZRScreen, transTween), PART(ZRScreen, toaster_factory) }) },
        // Its mediator reads only the view's own event lists.
        { "TutorialView", Parts<TutorialView>({}) },
    };
    return rules;
}

#undef PART

// Watches each registration through a hook and collects what it finds in two lists. The first test
// judges the lists; the others use the same set-up and look at the finished scene instead.
class MainSceneCompositionTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        // Both addresses are static settings, so they are in place before a test body calls
        // StartUp() and the client begins to connect.
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        // Game time moves 0.05 seconds a frame, so a wait of 8 seconds takes about 160 frames and
        // one of 3 seconds about 60.
        app.GetClock().SetFrameLength(0.05);
        InstallContentServices();
        server.SetServerTime(1767000000);
        // The hook gets the mediator together with its view ahead of the registration, so the
        // parts are tested in the state the mediator is about to read. Testing them after start-up
        // would miss a part that was filled in too late.
        __RegisterMediator::BeforeRegister = [this](const ZR::MVC::MediatorPtr& mediator, const std::shared_ptr<engine::Component>& view) {
            // Only the main scene's registrations count, from its first object on.
            if (!MainGame::Instance())
                return;
            const std::string name = mediator->MediatorName();
            // A missing view is noted and the hook returns, because everything below reads the
            // view.
            if (!view) {
                failures.push_back(name + ": no view");
                return;
            }
            const auto rule = Rules().find(std::string(view->TypeName()));
            // An unknown view type counts as a failure and is not skipped, so the table of rules
            // cannot fall behind the scene unnoticed.
            if (rule == Rules().end()) {
                failures.push_back(name + ": no parts rule for its view " + std::string(view->TypeName()));
                return;
            }
            // Noted before the parts are tested, so a view with an empty part still counts as
            // registered and gives one kind of failure, not two.
            registered.push_back(std::string(view->TypeName()));
            // Each empty part gets an entry of its own. A City without its sky, for example, adds
            // the mediator's name followed by "City.sky was empty when it registered".
            for (const auto& part : rule->second(*view))
                failures.push_back(name + ": " + std::string(view->TypeName()) + "." + part + " was empty when it registered");
        };
    }

    // Type names of the views in the order they registered; a type appears again for each further
    // registration.
    std::vector<std::string> registered;
    // Filled while the scene is being composed and turned into test failures afterwards, so one
    // run shows all the problems found and not just the first.
    std::vector<std::string> failures;
};

}

TEST_F(MainSceneCompositionTest, EveryMediatorOfTheMainSceneRegistersWithItsViewsPartsInPlace)
{
    StartUp();
    // Two conditions hold together here: the settings are initialised and the start-up object is
    // gone. The assertion ends the test if that state is not reached, so nothing below judges a
    // half-composed scene.
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    for (const auto& failure : failures)
        ADD_FAILURE() << failure;
    // The rules speak only about mediators that did register, so one that never came would go
    // unnoticed without this list. Nine views are required; for the other five in the table the
    // rule applies if their mediators register.
    for (const char* view : { "MainGame", "Chrome", "City", "BigShip", "BuildingGoddess", "Map", "MenuList", "ZRFrame", "BottomChatView" })
        EXPECT_NE(std::find(registered.begin(), registered.end(), view), registered.end()) << view << " registered no mediator";
}

TEST_F(MainSceneCompositionTest, TheHudShowsThePlayersValuesOnceLoggedIn)
{
    StartUp();
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    // The counters count up to their values.
    const float until = engine::Time::TimeSinceStart() + 8;
    ASSERT_TRUE(Pump([&] { return engine::Time::TimeSinceStart() > until; }));
    auto game = MainGame::Instance();
    ASSERT_NE(game, nullptr);
    auto chrome = game->chrome.Get();
    ASSERT_NE(chrome, nullptr);
    auto resource = chrome->resource.Get();
    auto gold = chrome->gold.Get();
    auto avatar = chrome->avatar.Get();
    // The three parts are checked together before the address of any of their labels is taken.
    ASSERT_TRUE(resource && gold && avatar);
    // An unset label reads as "(none)" and is not dereferenced, so the exact comparisons below
    // print that word when the label is missing.
    const auto text = [](const engine::Weak<engine::UILabel>& label) { return label ? label.Get()->Text() : std::string("(none)"); };
    // 13001 of the world: 850,000 food, 12,500 gold, level 15.
    for (const auto* label : { &resource->lblFood, &resource->lblWood, &resource->lblStone, &resource->lblOre, &resource->lblPower, &gold->lblGold })
        EXPECT_FALSE(text(*label).empty());
    EXPECT_EQ(text(avatar->lblLevel), "15");
    EXPECT_EQ(text(gold->lblGold), "12,500");
    // The text "level 15" has 8 characters, so finding it first at size minus 8 means the summary
    // ends with it. In a summary of 40 characters it has to start at position 32.
    EXPECT_EQ(HudSummaryText().find("level 15"), HudSummaryText().size() - 8) << HudSummaryText();
}

// The screen layer measures the screen by the main scene's interface root, the one the
// start-up scene's gave way to: the tutorial's tap-anywhere button covers the whole of it.
TEST_F(MainSceneCompositionTest, TheScreenIsMeasuredByTheMainScenesInterfaceRoot)
{
    StartUp();
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    auto screen = ZRScreen::Instance();
    ASSERT_NE(screen, nullptr);
    // The expected root is looked up from the screen's own object. The screen's stored root, the
    // root ScreenInfo gives and the active height must then all agree with it.
    auto root = engine::UIRoot::Find(*screen->Object());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(screen->root.Get(), root);
    EXPECT_EQ(ScreenInfo::Root(), root);
    EXPECT_EQ(ScreenInfo::activeUIHeight(), root->ActiveHeight());
    EXPECT_GT(ScreenInfo::activeUIWidth(), 0);
}

// The city reply's buildings stand in their slots, each with its own view and its level on
// the badge; the scenery is there around them.
TEST_F(MainSceneCompositionTest, TheCityShowsTheWorldsBuildingsByTypeAndLevel)
{
    StartUp();
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    const float until = engine::Time::TimeSinceStart() + 3;
    ASSERT_TRUE(Pump([&] { return engine::Time::TimeSinceStart() > until; }));
    const std::string summary = CitySummaryText();
    // 13003 of the world, a few of its rows.
    for (const char* line : { "slot 0: castle level 10", "slot 1: walls_2 level 10", "slot 3: drillgrounds level 9", "slot 11: hospital level 8",
             "slot 100: farm level 10" })
        EXPECT_NE(summary.find(line), std::string::npos) << line << " missing from\n" << summary;
    auto city = MainGame::Instance()->city.Get();
    ASSERT_NE(city, nullptr);
    EXPECT_NE(city->drillgroundsTroops.Get(), nullptr) << "the drill grounds brought their troops";
    const std::string dump = engine::DumpObject(*city->Object());
    // Only the presence of each name in the dump is tested, not where it stands in the tree or
    // whether it is drawn.
    for (const char* part : { "bg", "sky", "walkers", "bigShip", "merchant", "windmill", "goddess", "hole", "activity", "dragonLair", "blueLights" })
        EXPECT_NE(dump.find(part), std::string::npos) << part;
}

// The interface is on the interface layers: the city's and the map's touch handling leave
// a touch on a widget to the widget, and they know a widget by its layer. The radial menu
// and the overlays lie on layers of their own, which their cameras hit.
TEST_F(MainSceneCompositionTest, EveryObjectUnderTheInterfaceRootIsOnAnInterfaceLayer)
{
    StartUp();
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    ZRFrameManager::Open(WindowID::MESSAGE_DIALOG, ContentID::MESSAGE_LIST);
    // The window is looked up again on each pass until the frame has it, so the walk below starts
    // only once the dialog exists.
    ASSERT_TRUE(Pump([] { return ZRFrameManager::Instance()->ZRFrame()->GetWindow(std::string(WindowID::MESSAGE_DIALOG)) != nullptr; }));
    auto game = MainGame::Instance();
    ASSERT_NE(game, nullptr);
    // The walk starts at the parent of the chrome and not at the chrome itself, which brings the
    // chrome's siblings in as well.
    auto* root = game->chrome.Get()->Object()->Parent();
    ASSERT_NE(root, nullptr);
    std::vector<std::string> outside;
    root->Visit(true, [&](const engine::SceneObject& o) {
        // An object passes on either of the two interface layers. The list stops at ten entries to
        // keep a failure readable, while the callback goes on returning true.
        if (o.Layer() != engine::Layers::UI && o.Layer() != engine::Layers::UI2 && outside.size() < 10)
            outside.push_back(o.Path() + " on layer " + std::to_string(o.Layer()));
        return true;
    });
    // Compared with an empty list, and not just asked whether it is empty, so that a failure
    // prints the paths and layers collected.
    EXPECT_EQ(outside, std::vector<std::string> {});
}
