#include "app/startup/StartUpMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "game/catalogue/LoadingNotication.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ZRWebSocketManager.h"
#include "tests/app/LoadingSceneFixture.h"
#include <vector>

using apptest::LoadingSceneFixture;

namespace {

class StartUpSteps : public LoadingSceneFixture {
protected:
    void Step(LoadingStep step)
    {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<LoadingNotication>(step));
        shown.push_back(Bar()->percent);
    }
    void Dynamic()
    {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<LoadingNotication>());
        shown.push_back(Bar()->percent);
    }
    std::vector<int32_t> shown;
};

TEST_F(StartUpSteps, LoginStepsRoundHalfToEven)
{
    Load();
    Step(LoadingStep::CONNECT_LINESERVER);
    Step(LoadingStep::VERIFY_LINESERVER);
    EXPECT_EQ(shown, (std::vector<int32_t> { 5, 9 })) << "60/13 and 120/13";
    EXPECT_EQ(Screen().CurrentLoadingStep(), LoadingStep::VERIFY_LINESERVER);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<LoadingMessageNotication>("anything"));
    EXPECT_NEAR(Screen().count, 120.0f / 13, 1e-4f) << "a loading message is ignored";
}

TEST_F(StartUpSteps, DynamicStepsShareFortyAndTheWholeReachesAHundred)
{
    struct Case {
        int32_t tables;
        float share;
    };
    for (const Case c : { Case { 0, 20.0f }, Case { 4, 40.0f / 6 }, Case { -3, 20.0f } }) {
        SCOPED_TRACE(c.tables);
        Load();
        int asked = 0;
        Screen().TablesToDownload = [&] {
            ++asked;
            return c.tables;
        };
        for (int s = 0; s <= static_cast<int>(LoadingStep::INIT_TROOPS_INFO); ++s)
            Step(static_cast<LoadingStep>(s));
        const int dynamicSteps = (c.tables > 0 ? c.tables : 0) + 2;
        for (int i = 0; i < dynamicSteps; ++i)
            Dynamic();
        EXPECT_FLOAT_EQ(Screen().stepCount_dynamic(), c.share);
        EXPECT_EQ(asked, 1) << "the share is fixed at the first dynamic step";
        for (int s = static_cast<int>(LoadingStep::INIT_BUILDING_INFO); s <= static_cast<int>(LoadingStep::LOADING_OK); ++s)
            Step(static_cast<LoadingStep>(s));
        EXPECT_NEAR(Screen().count, 100.0f, 1e-3f);
        EXPECT_EQ(shown.back(), 100);
        EXPECT_FLOAT_EQ(Slider(), 1.0f) << "LOADING_OK completes the bar";
        shown.clear();
    }
}

class StartUpErrors : public LoadingSceneFixture {
protected:
    std::shared_ptr<NetErrorNotication> Error(int32_t level)
    {
        AlertInfo info;
        info.title = "Network";
        info.desc = "Connection lost";
        info.flag = AlertInfo::CONFIRM_BIT;
        info.confirmLabel = "Retry";
        info.confirmCallBack = [this] { ++retries; };
        return std::make_shared<NetErrorNotication>(info, level);
    }
    int retries { 0 };
};

TEST_F(StartUpErrors, ThePanelShowsTheFrameOfItsLevelAndRetries)
{
    struct Case {
        int32_t level;
        bool red;
    };
    for (const Case c : { Case { 0, false }, Case { 1, true }, Case { 3, true } }) {
        SCOPED_TRACE(c.level);
        Load();
        auto panel = Panel();
        EXPECT_FALSE(panel->Object()->ActiveSelf()) << "hidden until an error arrives";
        ZR::MVC::Facade::Instance().SendNotification(Error(c.level));
        EXPECT_TRUE(panel->Object()->ActiveSelf());
        EXPECT_EQ(panel->red.Get()->Object()->ActiveSelf(), c.red);
        EXPECT_EQ(panel->normal.Get()->Object()->ActiveSelf(), !c.red);
        EXPECT_EQ(panel->lblTitle.Get()->Text(), "Network");
        EXPECT_EQ(panel->lblContent.Get()->Text(), "Connection lost");
        EXPECT_EQ(panel->lblOK.Get()->Text(), "Retry");
        retries = 0;
        engine::EventDelegate::Execute(panel->btnOk.Get()->OnClick);
        EXPECT_EQ(retries, 1) << "the confirm button runs the error's retry";
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<NetErrorNotication>(NetErrorNotication::HIDE_START_UP_NET_ERROR));
        EXPECT_FALSE(panel->Object()->ActiveSelf());
    }
}

class StartUpCommands : public LoadingSceneFixture {
protected:
    // Nothing listens there: the sign-in's connection fails on loopback.
    static void NobodyListens()
    {
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = NetAPI::LINE_TEST_SERVER = "ws://127.0.0.1:1/websocket";
    }
    void TearDown() override
    {
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        LoadingSceneFixture::TearDown();
        NetAPI::Reset();
    }
};

TEST_F(StartUpCommands, TheDevelopmentPanelHoldsTheStartUpBackUntilConfirmed)
{
    Load();
    auto& facade = ZR::MVC::Facade::Instance();
    ASSERT_TRUE(facade.HasMediator(StartUpMediator::NAME)) << "the registration component made it";
    EXPECT_FALSE(facade.HasCommand(DefaultNotication::START_UP));
    EXPECT_FALSE(facade.HasProxy("NetProxy"));
    EXPECT_FALSE(Bar()->Object()->ActiveSelf()) << "the panel shows instead of the bar";
    EXPECT_TRUE(Login()->Object()->ActiveSelf());

    auto confirmed = Login()->callback;
    Login()->callback = [confirmed] {
        NobodyListens();
        confirmed();
    };
    Login()->DebugLogin();
    EXPECT_TRUE(Bar()->Object()->ActiveSelf());
    EXPECT_FALSE(Login()->Object()->ActiveSelf());
    EXPECT_TRUE(facade.HasCommand(DefaultNotication::START_UP));
    EXPECT_TRUE(facade.HasCommand(DefaultNotication::MAINGAME));
    EXPECT_TRUE(facade.HasProxy("NetProxy")) << "startUpNotification ran the models";
    app.Step();
    EXPECT_GT(Slider(), 0) << "the sweep began";
}

TEST_F(StartUpCommands, OnceTheStartUpObjectIsGoneNeitherStartUpNameRunsACommand)
{
    Load();
    auto& facade = ZR::MVC::Facade::Instance();
    auto mediator = std::dynamic_pointer_cast<StartUpMediator>(facade.RetrieveMediator(StartUpMediator::NAME));
    ASSERT_NE(mediator, nullptr);
    NobodyListens();
    mediator->InitializeController();
    ASSERT_TRUE(facade.HasCommand(DefaultNotication::MAINGAME));

    // What the main scene's object does when it takes over.
    engine::SceneObject::Destroy(Screen().ObjectPtr());
    app.Step();
    EXPECT_EQ(StartUp::instance, nullptr);
    EXPECT_FALSE(facade.HasMediator(StartUpMediator::NAME));
    ZR::Net::ZRWebSocketManager::Instance().CloseAll();
    facade.RemoveAllProxy();
    for (auto name : { DefaultNotication::START_UP, DefaultNotication::MAINGAME }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(facade.HasCommand(name));
        DefaultNotication::Send(name);
        EXPECT_FALSE(facade.HasProxy("NetProxy")) << "no start-up command ran";
        EXPECT_FALSE(facade.HasProxy("PrefabManager")) << "no main-game command ran";
    }
}

}
