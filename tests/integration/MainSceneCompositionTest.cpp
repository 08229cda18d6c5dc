// The main scene as start-up composes it: every mediator it registers finds its view's
// parts in place, since the mediator reads them in its registration (the engine wakes a
// component inside AddComponent).
#include "tests/integration/ClientFixture.h"
#include "app/startup/StartUp.h"
#include "content/ContentServices.h"
#include "core/mvc/__RegisterMediator.h"
#include "game/city/City.h"
#include "game/hud/Chrome.h"
#include "game/hud/MenuList.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "engine/ui/UILabel.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "ui/frame/ZRFrame.h"
#include "ui/screen/ZRScreen.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The parts of a view that its mediator may read when it registers; names of the empty ones.
using PartsRule = std::function<std::vector<std::string>(engine::Component&)>;

template <typename V>
PartsRule Parts(std::vector<std::pair<std::string, std::function<bool(V&)>>> parts)
{
    return [parts](engine::Component& c) {
        std::vector<std::string> empty;
        auto* view = dynamic_cast<V*>(&c);
        if (!view)
            return std::vector<std::string> { "(not a " + std::string(c.TypeName()) + ")" };
        for (const auto& [name, set] : parts)
            if (!set(*view))
                empty.push_back(name);
        return empty;
    };
}

#define PART(V, field) std::pair<std::string, std::function<bool(V&)>> { #field, [](V& v) { return static_cast<bool>(v.field); } }

// One rule for each view class whose mediator the main scene registers.
const std::map<std::string, PartsRule>& Rules()
{
    static const std::map<std::string, PartsRule> rules {
        { "MainGame",
            Parts<MainGame>({ PART(MainGame, frame), PART(MainGame, chrome), PART(MainGame, city), PART(MainGame, map),
                PART(MainGame, currentMenuList), PART(MainGame, hitEffect), PART(MainGame, touch) }) },
        { "Chrome",
            Parts<Chrome>({ PART(Chrome, floating), PART(Chrome, resource), PART(Chrome, gold), PART(Chrome, avatar),
                PART(Chrome, leftLayout), PART(Chrome, sceneSwitch), PART(Chrome, levelUpCollectEffect), PART(Chrome, resourceCollectEffect),
                PART(Chrome, rightLayout), PART(Chrome, bottomRight), PART(Chrome, topLeft), PART(Chrome, top), PART(Chrome, topRight),
                PART(Chrome, left), PART(Chrome, right), PART(Chrome, bottomLeft), PART(Chrome, bottom) }) },
        { "City", Parts<City>({ PART(City, cityCamera), PART(City, buildings), PART(City, cityUI) }) },
        { "Map", Parts<Map>({ PART(Map, hexLayer), PART(Map, mapCamera), PART(Map, drawLayer), PART(Map, dragLayer), PART(Map, mapUI) }) },
        { "MenuList",
            Parts<MenuList>({ PART(MenuList, circle), PART(MenuList, circle1), PART(MenuList, content), PART(MenuList, itemPrefab) }) },
        { "ZRFrame", Parts<ZRFrame>({ PART(ZRFrame, screen), PART(ZRFrame, top), PART(ZRFrame, topright) }) },
        { "ZRScreen",
            Parts<ZRScreen>({ PART(ZRScreen, mask), PART(ZRScreen, imgMask), PART(ZRScreen, hud), PART(ZRScreen, indicatorMask),
                PART(ZRScreen, transTween), PART(ZRScreen, toaster_factory) }) },
    };
    return rules;
}

#undef PART

class MainSceneCompositionTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        app.GetClock().SetFrameLength(0.05);
        InstallContentServices();
        server.SetServerTime(1767000000);
        __RegisterMediator::BeforeRegister = [this](const ZR::MVC::MediatorPtr& mediator, const std::shared_ptr<engine::Component>& view) {
            // Only the main scene's registrations count, from its first object on.
            if (!MainGame::Instance())
                return;
            const std::string name = mediator->MediatorName();
            if (!view) {
                failures.push_back(name + ": no view");
                return;
            }
            const auto rule = Rules().find(std::string(view->TypeName()));
            if (rule == Rules().end()) {
                failures.push_back(name + ": no parts rule for its view " + std::string(view->TypeName()));
                return;
            }
            registered.push_back(std::string(view->TypeName()));
            for (const auto& part : rule->second(*view))
                failures.push_back(name + ": " + std::string(view->TypeName()) + "." + part + " was empty when it registered");
        };
    }

    std::vector<std::string> registered;
    std::vector<std::string> failures;
};

}

TEST_F(MainSceneCompositionTest, EveryMediatorOfTheMainSceneRegistersWithItsViewsPartsInPlace)
{
    StartUp();
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    for (const auto& failure : failures)
        ADD_FAILURE() << failure;
    for (const char* view : { "MainGame", "Chrome", "City", "Map", "MenuList", "ZRFrame", "ZRScreen" })
        EXPECT_NE(std::find(registered.begin(), registered.end(), view), registered.end()) << view << " registered no mediator";
}

TEST_F(MainSceneCompositionTest, TheHudShowsThePlayersValuesOnceLoggedIn)
{
    StartUp();
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    const float until = engine::Time::TimeSinceStart() + 2;
    ASSERT_TRUE(Pump([&] { return engine::Time::TimeSinceStart() > until; }));
    auto game = MainGame::Instance();
    ASSERT_NE(game, nullptr);
    auto chrome = game->chrome.Get();
    ASSERT_NE(chrome, nullptr);
    auto resource = chrome->resource.Get();
    auto gold = chrome->gold.Get();
    auto avatar = chrome->avatar.Get();
    ASSERT_TRUE(resource && gold && avatar);
    const auto text = [](const engine::Weak<engine::UILabel>& label) { return label ? label.Get()->Text() : std::string("(none)"); };
    // 13001 of the world: 850,000 food, 12,500 gold, level 15.
    for (const auto* label : { &resource->lblFood, &resource->lblWood, &resource->lblStone, &resource->lblOre, &resource->lblPower, &gold->lblGold })
        EXPECT_FALSE(text(*label).empty());
    EXPECT_EQ(text(avatar->lblLevel), "15");
    EXPECT_NE(text(gold->lblGold).find("12"), std::string::npos) << text(gold->lblGold);
}
