// The city's shake detector and the avatar's star burst on the composed client against the
// devserver: a shake of the phone collects every flagged resource building once the
// first-time tutorial is over, and the burst the HUD shows hides itself.
#include "tests/integration/ComposedClient.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/ShakeDetector.h"
#include "game/hud/Chrome.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/effects/StarBombAnimation.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "net/transport/NetAPI.h"
#include "tools/devserver/World.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

const engine::Vector3 REST { 0, 0, -1 };
// 3 g sideways, well past the detector's threshold of 2 g.
const engine::Vector3 JOLT { 3, 0, -1 };
constexpr int64_t NOW = 1767000000;
// The world's fields hold half an hour of produce, short of the tenth of their store a
// flag needs: here two of its farms have been left for longer.
constexpr int64_t RIPE_FARMS[] { 16, 17 };
constexpr int64_t RIPE_COUNT = 40000;

class SceneEffectsRunTest : public ComposedClient {
protected:
    void RipenFarms()
    {
        std::string error;
        const auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
        ASSERT_TRUE(world) << error;
        auto city = boost::json::parse(devserver::ResolveReply(world->gameReplies.at(13003), 0, NOW)).as_object();
        for (auto& b : city["list"].as_array())
            for (const int64_t id : RIPE_FARMS)
                if (b.as_object()["building_id"].to_number<int64_t>() == id)
                    b.as_object()["last_collect_count"] = RIPE_COUNT;
        server.SetReply(13003, boost::json::serialize(city));
    }
    // One frame of a jolt, then the phone at rest again.
    void Shake()
    {
        engine::Input::InjectAcceleration(JOLT);
        Run(static_cast<float>(FRAME));
        engine::Input::InjectAcceleration(REST);
        Run(1);
    }
    static std::vector<int64_t> Flagged()
    {
        std::vector<int64_t> flagged;
        if (auto city = CityProxy::Instance())
            for (const auto* list : { &city->City.farms, &city->City.woods, &city->City.stones, &city->City.ores })
                for (const auto& b : *list)
                    if (b && b->haveCollectResource)
                        flagged.push_back(b->id);
        return flagged;
    }
};

}

TEST_F(SceneEffectsRunTest, AShakeAfterTheFirstTimeTutorialCollectsTheFlaggedResourceBuildings)
{
    RipenFarms();
    engine::Input::InjectAcceleration(REST);
    LogIn();
    auto city = MainGame::Instance()->city.Get();
    ASSERT_NE(city, nullptr);
    ASSERT_NE(city->Object()->GetComponent<ShakeDetector>(), nullptr) << "the city scene object carries the detector";
    const std::vector<int64_t> ripe(std::begin(RIPE_FARMS), std::end(RIPE_FARMS));
    ASSERT_TRUE(Pump([&] { return Flagged() == ripe; })) << "the two farms show their produce";
    const int collect = NetAPI::SendAPI::BUILDING_COLLECT_RESOURCE;
    ASSERT_TRUE(PlayerProxy::FTEComplete()) << "the world's player is past the first-time tutorial";
    TapDialogsClosed();
    ASSERT_EQ(Flagged(), ripe);
    Shake();
    ASSERT_TRUE(Pump([&] { return Sent(collect) == 2 && Answered(); })) << "one collection a flagged farm";
    // The replies emptied the farms' stores: the next ticks show no flag again.
    Run(2);
    EXPECT_TRUE(Flagged().empty());
    EXPECT_EQ(errors, std::vector<std::string> {});
}

TEST_F(SceneEffectsRunTest, TheAvatarsBurstShowsOnTheVipAnimationAndHidesItself)
{
    LogIn();
    auto avatar = MainGame::Instance()->chrome.Get()->avatar.Get();
    ASSERT_NE(avatar, nullptr);
    auto bomb = avatar->bomb_animation.Get();
    ASSERT_NE(bomb, nullptr);
    auto burst = bomb->GetComponent<StarBombAnimation>();
    ASSERT_NE(burst, nullptr) << "the avatar's burst carries its self-hiding";
    ASSERT_FALSE(bomb->ActiveSelf());
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DefaultNotication>(DefaultNotication::PLAY_SMALL_FTE_VIP_ANIMATION));
    Run(static_cast<float>(FRAME));
    ASSERT_TRUE(bomb->ActiveSelf());
    EXPECT_GT(burst->length, 0) << "measured from the ring's clip";
    Run(burst->length - 0.2f);
    EXPECT_TRUE(bomb->ActiveSelf());
    Run(0.4f);
    EXPECT_FALSE(bomb->ActiveSelf());
    EXPECT_EQ(errors, std::vector<std::string> {});
}
