// The right list of timed shortcuts: the tutorial gate, its two stacked columns, the offer
// timers asking for a fresh list, the event and top-up times, the chest and the gift with
// their pulse, the throne and the contest sharing a place, the watchtower glow and the taps.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "core/scene/SceneState.h"
#include "core/time/Settings.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "core/records/ZRGameVO.h"
#include "engine/Resources.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/activity/ActivityVO.h"
#include "game/events/evagift/EvaGiftProxy.h"
#include "game/hud/HudRegionTemplates.h"
#include "game/hud/RightButtonList.h"
#include "game/hud/WatchTowerGlow.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapVO.h"
#include "tests/game/GameFakes.h"
#include "game/dragon/DragonProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "game/war/KingVO.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/records/MarchRecords.h"
#include "game/purchase/IapVO.h"
#include "game/purchase/PaymentProxy.h"
#include "content/GameConfigGDS.h"
#include <gtest/gtest.h>

namespace cataloguetest {
namespace {

// Builds the right button list from its HUD template, fills the proxies behind it and steps the
// clock by hand, then reads back labels, positions, tweens and sent request numbers. The fixture
// keeps the proxies it registers with the facade, so a test changes the list's input by writing to
// a field and then stepping time or calling a refresh. SetUp leaves the tutorial finished and the
// scene in the city, the state in which buttons may show; tests for the other states change one of
// these. Dialogs are checked through the journal's lines, requests through SentBy, and replies
// that arrive later through Pump.
class RightListTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { catalogue, payment, events, login, gifts, contest })
            facade.RegisterProxy(model);
        // The tutorial gate is opened for the whole fixture; with another step the list stays
        // hidden whatever the proxies hold.
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        CurrentScene::state = SceneState::CITY;
        hud = engine::SceneObject::Create("hud");
        list = HudRegionTemplates::BuildRightButtonList(hud);
        // Frames of 0.1 s make StepFor(1.6) about sixteen frames, fine enough to tell 1.5 s waits
        // and fade steps apart.
        app.GetClock().SetFrameLength(0.1);
    }
    void TearDown() override
    {
        // The HUD goes first, while the proxies and the base fixture its components were built
        // against still exist.
        engine::SceneObject::DestroyImmediate(hud);
        engine::Resources::Clear();
        CatalogueTest::TearDown();
    }
    // Bronze, silver and gold, none free, the bronze opening in a minute.
    void Chests(int32_t goldFree = 0)
    {
        const int32_t now = Settings::ServerTime();
        // The position follows the type: index 0 is bronze, 1 silver, 2 gold. The chest test
        // relies on this when it edits single entries or cuts the list to two.
        login->loginChests = std::vector<ZRClient::LoginChestPtr> { Chest(1, now + 60, 0), Chest(2, now + 60, 0), Chest(3, now + 60, goldFree) };
    }
    static ZRClient::LoginChestPtr Chest(int32_t type, int32_t end, int32_t free)
    {
        auto chest = std::make_shared<ZRClient::LoginChestVO>();
        chest->id = chest->chest_type = chest->chest_id = type;
        chest->end_time = end;
        // The bronze chest counts as used up when its addupCount reaches this, so 3 of 3 gives the
        // maximum text.
        chest->maxCount = 3;
        chest->freeOpenCount = free;
        return chest;
    }
    void Gift(int32_t status, int32_t left)
    {
        // The end time is relative to the server time at the call: left = 90 gives a gift that
        // reads 00:01:30 straight afterwards.
        gifts->giftVO = std::make_shared<EvaGiftVO>(EvaGiftVO { 1001, 0, Settings::ServerTime() + left, status, {}, nullptr });
    }
    std::shared_ptr<engine::SceneObject> PulseOf(const engine::Weak<engine::UITexture>& picture) const
    {
        // The rotation and scale tweens sit on the picture's parent object, not on the picture, so
        // the tests look one level up.
        return picture.Get()->Object()->Parent()->shared_from_this();
    }
    template <typename T>
    static bool Shown(const engine::Weak<T>& w)
    {
        // Looks at the whole chain of parents, so a label counts as hidden when the button above
        // it is switched off, even if its own flag is still on.
        return w.Get()->Object()->ActiveInHierarchy();
    }
    static engine::Vector3 At(const engine::Weak<engine::UILabel>& l) { return l.Get()->Object()->LocalPosition(); }
    static float Alpha(const engine::Weak<engine::UILabel>& l) { return l.Get()->Alpha(); }
    static std::shared_ptr<ZRClient::ActivityVO> Event(int32_t left)
    {
        auto e = std::make_shared<ZRClient::ActivityVO>();
        e->end_time = Settings::ServerTime() + left;
        return e;
    }

    std::shared_ptr<NetProxy> catalogue { std::make_shared<NetProxy>() };
    std::shared_ptr<PaymentProxy> payment { std::make_shared<PaymentProxy>() };
    std::shared_ptr<ActivityProxy> events { std::make_shared<ActivityProxy>() };
    std::shared_ptr<ActivityLoginProxy> login { std::make_shared<ActivityLoginProxy>() };
    std::shared_ptr<EvaGiftProxy> gifts { std::make_shared<EvaGiftProxy>() };
    std::shared_ptr<CrossKVKProxy> contest { std::make_shared<CrossKVKProxy>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<RightButtonList> list;
};

}

TEST_F(RightListTest, ShownButtonsStackInTwoColumnsWithTheGlowBesideThem)
{
    // The offer button shows only while it has a picture, so one is put in by hand to give it the
    // first row.
    list->iapTexture.Get()->SetMainTexture(std::make_shared<engine::Texture2D>(8, 8));
    events->mainActivity = Event(600);
    Chests();
    app.Step();
    // Rows lie 110 apart (298, 188, 78) and columns 140 apart (x -66, -206, -346). Hidden buttons
    // take no row.
    EXPECT_EQ(At(list->iapTimeLabel), (engine::Vector3 { -66, 298, 0 }));
    EXPECT_EQ(At(list->lblEvent), (engine::Vector3 { -66, 188, 0 }));
    EXPECT_EQ(At(list->lblChestTime), (engine::Vector3 { -66, 78, 0 })) << "the gift is hidden: the chest takes its row";

    list->watchTower.Get()->Play(8);
    EXPECT_EQ(list->watchTower.Get()->Object()->LocalPosition(), (engine::Vector3 { -206, 298, 0 })) << "column 2 empty";
    events->topupActivity = Event(600);
    // The glow is not played again: the refresh that gives the top-up button column 2 also moves
    // the glow one column on, from -206 to -346.
    app.StepFor(1);
    EXPECT_EQ(At(list->lblTopUp), (engine::Vector3 { -206, 298, 0 }));
    EXPECT_EQ(list->watchTower.Get()->Object()->LocalPosition(), (engine::Vector3 { -346, 298, 0 }));
}

TEST_F(RightListTest, DuringTheTutorialNothingShows)
{
    // From here each source is filled as if its button were due, so the closed tutorial gate is
    // what keeps the labels hidden.
    player->playerVO->fte_step = 0;
    list->iapTexture.Get()->SetMainTexture(std::make_shared<engine::Texture2D>(8, 8));
    events->mainActivity = Event(600);
    events->topupActivity = Event(600);
    Chests(1);
    Gift(1, 600);
    throne->GetThroneInfoByKid(ZRGameVO::kid).state = 1;
    app.StepFor(2);
    // The direct calls must respect the gate as well; the timed refresh alone would not prove
    // that.
    list->SetEventButtonVisible(true);
    list->SetIapButtonVisible(true);
    list->SetChestButtonVisible(true);
    list->SetThroneWarButtonVisible(true);
    for (const auto* label : { &list->iapTimeLabel, &list->lblEvent, &list->lblTopUp, &list->lblDailyIapTime, &list->lblDragonTraval, &list->lblChestTime,
             &list->lblEvaGift, &list->lblThroneWarTip, &list->lblKVKTime })
        EXPECT_FALSE(Shown(*label));
}

TEST_F(RightListTest, AnOfferNewPictureOnlyForANewTopOfferAndARefreshAskedWhenItsTimeRunsOut)
{
    IapGDS row;
    row.iap_id = 5;
    row.iap_type = 1;
    row.iap_pic_p = "pack_a";
    row.time_type = 1;
    row.start_time = "2026-01-01";
    row.end_time = "2027-01-01";
    row.iap_refresh_time = 2;
    payment->iapList = { std::make_shared<ZRClient::IapVO>(5, 0, 0, row, -1, std::nullopt) };
    list->OnIapChange();
    EXPECT_EQ(list->preIapID, 5);
    auto picture = list->iapTexture.Get();
    // A texture of the test's own serves as a marker: if the second OnIapChange loaded the picture
    // again, the pointer compared below would differ.
    picture->SetMainTexture(std::make_shared<engine::Texture2D>(8, 8));
    const auto held = picture->MainTexture();
    list->OnIapChange();
    EXPECT_EQ(picture->MainTexture(), held) << "the same offer changes nothing";

    // A refresh value that leaves no time: a fresh list 1.5 s later, each such second.
    const auto sent = SentBy([&] { app.StepFor(1.6); });
    // 1.6 s is just past the 1.5 s wait, so there is time for one request and not for a second.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13201), 1);
    EXPECT_EQ(Body(13201), R"({"iap_class":0,"iap_type":0})");
    EXPECT_TRUE(Shown(list->iapTimeLabel)) << "a picture: shown";
    // A time already past is shown as zero and not as a negative count.
    EXPECT_EQ(list->iapTimeLabel.Get()->Text(), "00:00:00");
}

// A next time that never moves on (a refresh value that leaves no time, a random list
// without a refresh time) asks once and then 5, 10, 20 s apart, not every 1.5 s for good;
// a reply with a later next time arms the ask again.
TEST_F(RightListTest, AnOfferTimeThatStaysDueAsksOnceThenBacksOffUntilALaterTimeComes)
{
    IapGDS row;
    row.iap_id = 5;
    row.iap_type = 1;
    row.iap_pic_p = "pack_a";
    row.time_type = 1;
    row.start_time = "2026-01-01";
    row.end_time = "2027-01-01";
    row.iap_refresh_time = 2;
    payment->iapList = { std::make_shared<ZRClient::IapVO>(5, 0, 0, row, -1, std::nullopt) };
    // The hook is static and shared with other tests, so the old one is kept here and put back on
    // the last line; later tests would otherwise see level 10.
    const auto held = GameConfigGDS::castleLevel;
    GameConfigGDS::castleLevel = [] { return 10; };
    payment->iapRandomList = { std::make_shared<ZRClient::IapVO>(6, 0, 0, row, -1, std::nullopt) };
    // Four seconds take in the first ask at about 1.5 s and stop short of the 5 s retry, which is
    // due about 6.5 s into the test.
    auto sent = SentBy([&] { app.StepFor(4); });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13201), 1) << "the offer list";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13203), 1) << "the random list";
    // The replies say ended again: asked again after 5 s, then not before 10 s more.
    payment->iapList = { std::make_shared<ZRClient::IapVO>(5, 0, 0, row, -1, std::nullopt) };
    payment->iapRandomList = { std::make_shared<ZRClient::IapVO>(6, 0, 0, row, -1, std::nullopt) };
    // This window runs from 4 s to 14 s of the test. The retry at about 6.5 s falls inside it, and
    // a further one, 10 s later at about 16.5 s, does not.
    sent = SentBy([&] { app.StepFor(10); });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13201), 1) << "the offer list, 5 s on";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13203), 1) << "the random list, 5 s on";

    // The random list's reply brings a refresh time ahead, which comes in 3 s; the ask then
    // goes 1.5 s later, and its answer (the world's list, hours ahead) is in before the clock
    // runs on, so no retry follows.
    payment->iapRandomList = { std::make_shared<ZRClient::IapVO>(6, 0, 0, row, Settings::ServerTime() + 3, std::nullopt) };
    sent = SentBy([&] { app.StepFor(4); });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13203), 1) << "asked again when the later time came";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13201), 0);
    sent = SentBy([&] { app.StepFor(6); });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13203), 0) << "the answer's time is ahead";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13201), 0);
    GameConfigGDS::castleLevel = held;
}

TEST_F(RightListTest, TheEventShowsItsTimeInTheCityAndAsksAgainWhenItEnds)
{
    events->mainActivity = Event(90);
    app.Step();
    EXPECT_TRUE(Shown(list->lblEvent));
    EXPECT_EQ(list->lblEvent.Get()->Text(), "00:01:30");
    CurrentScene::state = SceneState::MAP;
    app.StepFor(1);
    EXPECT_FALSE(Shown(list->lblEvent)) << "hidden on the map";
    // Back in the city before the event ends, so that the label is hidden by the end time and not
    // by the map.
    CurrentScene::state = SceneState::CITY;
    events->mainActivity = Event(0);
    const auto sent = SentBy([&] { app.StepFor(1); });
    EXPECT_FALSE(Shown(list->lblEvent));
    // Only the presence of the request is checked, so its place among others sent in that second
    // does not matter.
    EXPECT_NE(std::find(sent.begin(), sent.end(), 13300), sent.end());
}

TEST_F(RightListTest, OfferGlowsTakeThePicturesColourAndAGoneOfferClearsItsButton)
{
    // The two picture names feed two separate buttons. An offer with only the first name becomes
    // the top offer of the first button (preIapID 7), one with only the second name that of the
    // other (preEIapID 8).
    const auto offer = [](int32_t id, std::string first, std::string second) {
        IapGDS row;
        row.iap_id = id;
        row.iap_type = 1;
        row.iap_pic_p = std::move(first);
        row.iap_pic_e = std::move(second);
        return std::make_shared<ZRClient::IapVO>(id, 0, 0, row, -1, std::nullopt);
    };
    // Registered so that the button has a placeholder to show; without a texture it would count as
    // having no picture and stay hidden.
    engine::Resources::Register<engine::Texture2D>("Textures/localbundle/beginner_s", std::make_shared<engine::Texture2D>(4, 4));
    payment->iapList = { offer(7, "gold", ""), offer(8, "", "summer") };
    list->OnIapChange();
    EXPECT_EQ(list->preIapID, 7);
    EXPECT_EQ(list->preEIapID, 8);
    EXPECT_TRUE(list->iapTexture.Get()->MainTexture()) << "the placeholder until the picture arrives";
    EXPECT_EQ(list->sprIAPEffect.Get()->GetColor(), (engine::Color { 105 / 255.0f, 90 / 255.0f, 233 / 255.0f, 0.8f }));
    EXPECT_EQ(list->sprEIAPEffect.Get()->GetColor(), (engine::Color { 1, 0.92f, 0.016f, 1 }));
    app.Step();
    EXPECT_TRUE(Shown(list->iapTimeLabel));
    EXPECT_TRUE(Shown(list->eIapTimeLabel));
    EXPECT_TRUE(Shown(list->sprIAPEffect));

    payment->iapList.clear();
    list->OnIapChange();
    EXPECT_EQ(list->preIapID, 0);
    EXPECT_FALSE(list->iapTexture.Get()->MainTexture());
    // OnIapChange clears the picture, and the timed refresh that follows hides the button and its
    // glow because the picture is gone.
    app.StepFor(1);
    EXPECT_FALSE(Shown(list->iapTimeLabel)) << "no picture: hidden";
    EXPECT_FALSE(Shown(list->sprIAPEffect));
}

TEST_F(RightListTest, TheChestShowsTheFirstStateThatHoldsAndPulsesWhenItCanBeOpened)
{
    engine::Resources::Register<engine::Texture2D>("Textures/LoginChest/goldchest", [] {
        auto t = std::make_shared<engine::Texture2D>(4, 4);
        // The name is set by hand so that the check below can tell which chest picture the button
        // took.
        t->SetName("Textures/LoginChest/goldchest");
        return t;
    }());
    // Counts as pulsing only when both tweens run; a pulse with just one of them enabled reads as
    // stopped.
    const auto pulse = [&] {
        auto o = PulseOf(list->btnChest);
        return o->GetComponent<engine::TweenRotation>()->Enabled() && o->GetComponent<engine::TweenScale>()->Enabled();
    };
    const auto colour = [&] { return list->btnChest.Get()->Object()->GetComponent<engine::UIButton>()->DefaultColor(); };
    app.Step();
    EXPECT_FALSE(Shown(list->lblChestTime)) << "no chest list: hidden";

    Chests(1);
    app.StepFor(1);
    EXPECT_TRUE(Shown(list->lblChestTime));
    EXPECT_EQ(list->lblChestTime.Get()->Text(), "common.free");
    EXPECT_EQ(list->btnChest.Get()->MainTexture()->Name(), "Textures/LoginChest/goldchest");
    EXPECT_TRUE(pulse());
    EXPECT_EQ(colour(), (engine::Color { 1, 1, 1, 1 }));

    CurrentScene::state = SceneState::MAP;
    // On the map the refresh hides the button without recomputing the chest's state, so the tweens
    // keep the values they had in the city.
    list->refreshAllTime();
    EXPECT_FALSE(Shown(list->lblChestTime)) << "the map hides the chest";
    EXPECT_TRUE(pulse()) << "and keeps its state";
    CurrentScene::state = SceneState::CITY;

    struct Case {
        const char* name;
        int32_t silverFree, bronzeOpened, bronzeEnd;
        std::string text;
        bool pulsing;
    };
    // The rows follow the order in which the states are tried, after a free gold chest. In the
    // maximum row the bronze time is 5 s past as well, yet the text is common.max, so the maximum
    // must be tested before the open state.
    const Case cases[] = {
        { "silver free", 1, 0, 60, "common.free", true },
        { "bronze at its maximum", 0, 3, -5, "common.max", false },
        { "bronze open", 0, 0, -5, "common.open", true },
        { "bronze waiting", 0, 0, 90, "00:01:30", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh chests for each row, with gold not free, keep an earlier row's counts from
        // deciding a later one.
        Chests();
        (*login->loginChests)[1]->freeOpenCount = c.silverFree;
        (*login->loginChests)[0]->addupCount = c.bronzeOpened;
        (*login->loginChests)[0]->end_time = Settings::ServerTime() + c.bronzeEnd;
        list->refreshAllTime();
        EXPECT_EQ(list->lblChestTime.Get()->Text(), c.text);
        EXPECT_EQ(pulse(), c.pulsing);
    }
    // The last row leaves the bronze chest waiting, which is the state with the unused colour and
    // the pulse at rest.
    EXPECT_EQ(colour(), RightButtonList::CHEST_UNUSE_COLOR);
    EXPECT_EQ(PulseOf(list->btnChest)->LocalScale(), (engine::Vector3 { 1, 1, 1 })) << "a stopped pulse rests";

    // Drops the gold chest only; the bronze one still has its 90 s from the last row.
    login->loginChests->resize(2);
    list->refreshAllTime();
    EXPECT_EQ(list->lblChestTime.Get()->Text(), "00:01:30") << "without the gold chest the bronze one decides";
    login->loginChests->clear();
    list->refreshAllTime();
    EXPECT_FALSE(Shown(list->lblChestTime)) << "without a bronze chest";
}

TEST_F(RightListTest, AGiftThatCanBeShownTakesTheChestsPlaceAndAnExpiredOneGoes)
{
    Chests(1);
    Gift(1, 90);
    // The chest is due and asked for directly, yet the gift wins: the call shows the gift's button
    // in its place.
    list->SetChestButtonVisible(true);
    EXPECT_TRUE(Shown(list->lblEvaGift));
    EXPECT_FALSE(Shown(list->lblChestTime));
    app.Step();
    EXPECT_FALSE(Shown(list->lblChestTime)) << "the chest stays hidden while the gift may show";
    EXPECT_EQ(list->lblEvaGift.Get()->Text(), "00:01:30");
    EXPECT_TRUE(PulseOf(list->btnEvaGift)->GetComponent<engine::TweenScale>()->Enabled());

    list->OnOpenEvaGift();
    EXPECT_EQ(journal->lines.back(), "show evagift_dialog evagift_content transformwindow");

    // Status 2 alone makes the gift expired here, since 90 s are still left on its clock.
    Gift(2, 90);
    app.StepFor(1);
    EXPECT_FALSE(gifts->giftVO) << "an expired gift is dropped";
    EXPECT_FALSE(Shown(list->lblEvaGift));
    EXPECT_FALSE(PulseOf(list->btnEvaGift)->GetComponent<engine::TweenScale>()->Enabled());
    EXPECT_TRUE(Shown(list->lblChestTime));
    // Emptied first, so that an empty journal afterwards means the tap opened nothing.
    journal->lines.clear();
    list->OnOpenEvaGift();
    EXPECT_TRUE(journal->lines.empty()) << "no gift: no dialog";
}

TEST_F(RightListTest, TheThroneAndTheContestShareOnePlaceAndCrossFadeInTheCity)
{
    // A reference into the proxy's own record: the king and the end time set further down reach
    // the list without another call.
    auto& kingdom = throne->GetThroneInfoByKid(ZRGameVO::kid);
    kingdom.state = 1;
    list->SetThroneWarButtonVisible(true);
    EXPECT_TRUE(Shown(list->lblThroneWarTip));
    EXPECT_EQ(list->lblThroneWarTip.Get()->Text(), "common.throneopenstate");
    auto king = std::make_shared<KingVO>();
    king->playerId = 7;
    kingdom.king = king;
    kingdom.occupyEndTime = Settings::ServerTime() + 120;

    // The contest is open, names the player's own kingdom and has a start time behind and an end
    // time ahead.
    ZRServer::kvkCrossDataVO data;
    data.is_open = 1;
    data.cross_world_list = { ZRGameVO::kid };
    data.start_time = Settings::ServerTime() - 10;
    data.end_time = Settings::ServerTime() + 3600;
    contest->crossData = std::make_shared<ZRServer::kvkCrossDataVO>(data);
    app.Step();
    EXPECT_TRUE(Shown(list->lblKVKTime));
    EXPECT_EQ(Alpha(list->lblKVKTime), 0) << "the contest comes in behind the throne";
    EXPECT_EQ(list->lblThroneWarTip.Get()->Text(), "00:02:00") << "a king holds the throne";
    // With the single frame before it this makes about 5.6 s, still under 6. The next 0.6 s
    // reaches about 6.2 s, where the throne has begun to fade, and 1.2 s more about 7.4 s, where
    // the contest is coming in.
    app.StepFor(5.5);
    EXPECT_EQ(Alpha(list->lblThroneWarTip), 1) << "no fade before 6 s";
    app.StepFor(0.6);
    EXPECT_LT(Alpha(list->lblThroneWarTip), 1) << "the first fade";
    app.StepFor(1.2);
    // Not an exact 0, because a step of the fade may leave the alpha slightly below it.
    EXPECT_LE(Alpha(list->lblThroneWarTip), 0);
    EXPECT_GT(Alpha(list->lblKVKTime), 0) << "the contest fading in";

    CurrentScene::state = SceneState::MAP;
    app.StepFor(1);
    EXPECT_FALSE(Shown(list->lblKVKTime)) << "the map hides the contest";
    // Leaving the city must restore full alpha and stop both timers; otherwise the throne label
    // could come back half faded or go on fading behind the map.
    EXPECT_EQ(Alpha(list->lblThroneWarTip), 1) << "the fade ended";
    EXPECT_FALSE(list->IsInvoking("RefreshWarEffect"));
    EXPECT_FALSE(list->IsInvoking("RefreshWarEffectRepeat"));
    list->SetThroneWarButtonVisible(true);
    EXPECT_FALSE(Shown(list->lblThroneWarTip)) << "on the map it stays hidden";
}

TEST_F(RightListTest, TheCrossFadeStepsOutThenIn)
{
    // reserve is the direction: false fades the shown label out, true fades the next one in. Each
    // row is one call of RefreshWarEffectRepeat, which moves an alpha by 0.1.
    struct Case {
        const char* name;
        bool reserve;
        float throne, contest;
        bool reserveAfter;
        float throneAfter, contestAfter;
    };
    // The contest's alpha tells whose turn it is once the throne is at 0. Exactly 0 means that the
    // throne has just gone out, so the contest starts at 0.1. Below 0, as with -0.1, means that
    // the contest has just gone out, so it is set to 0 and the throne starts at 0.1. Both
    // hand-overs turn reserve to true.
    const Case cases[] = {
        { "out: the throne steps down, the contest held at 0", false, 0.1f, 0.7f, false, 0, 0 },
        { "out: both down, the contest starts in", false, 0, 0, true, 0, 0.1f },
        { "out: the contest steps down", false, 0, 0.5f, false, 0, 0.4f },
        { "out: the contest below 0, the throne starts in", false, 0, -0.1f, true, 0.1f, 0 },
        { "in: the shown one steps up", true, 0, 0.4f, true, 0, 0.5f },
        { "in: the throne steps up", true, 0.3f, 0, true, 0.4f, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is written straight into the fields, so no row depends on the step before it.
        list->isReserve = c.reserve;
        list->lblThroneWarTip.Get()->SetAlpha(c.throne);
        list->lblKVKTime.Get()->SetAlpha(c.contest);
        list->RefreshWarEffectRepeat();
        EXPECT_EQ(list->isReserve, c.reserveAfter);
        EXPECT_NEAR(Alpha(list->lblThroneWarTip), c.throneAfter, 1e-6);
        EXPECT_NEAR(Alpha(list->lblKVKTime), c.contestAfter, 1e-6);
    }
    // Past full the repetition ends.
    list->RefreshWarEffect();
    // Makes sure that the repetition is scheduled, since the check at the end would pass without
    // it.
    EXPECT_TRUE(list->IsInvoking("RefreshWarEffectRepeat"));
    list->isReserve = true;
    // One step takes 0.95 to 1.05, past full, and that is what cancels the repetition.
    list->lblThroneWarTip.Get()->SetAlpha(0.95f);
    list->RefreshWarEffectRepeat();
    EXPECT_FALSE(list->IsInvoking("RefreshWarEffectRepeat"));
}

TEST_F(RightListTest, TheWatchtowerGlowPulsesInTheMarchsColourUntilStopped)
{
    std::map<std::string, std::shared_ptr<engine::Texture2D>> glows;
    for (const char* colour : { "Glow_blue", "Glow_green", "Glow_red" })
        engine::Resources::Register<engine::Texture2D>(std::string("Effects/Textures/") + colour, glows[colour] = std::make_shared<engine::Texture2D>(4, 4));
    auto glow = list->watchTower.Get();
    auto picture = glow->Object()->GetComponent<engine::UITexture>();
    // March type 3 gives blue, 4 green and 8 red. Playing again without a Stop between must swap
    // the picture.
    for (const auto& [march, colour] : std::vector<std::pair<int32_t, const char*>> { { 3, "Glow_blue" }, { 4, "Glow_green" }, { 8, "Glow_red" } }) {
        glow->Play(march);
        EXPECT_EQ(picture->MainTexture(), glows[colour]) << march;
    }
    EXPECT_TRUE(glow->Object()->ActiveSelf());
    auto pulse = glow->Object()->GetComponent<engine::TweenAlpha>();
    EXPECT_TRUE(pulse->Enabled());
    EXPECT_EQ(pulse->TweenStyle, engine::UITweener::Style::PingPong);
    EXPECT_FLOAT_EQ(pulse->Duration, 0.7f) << "1 to 0 in 0.7 s, then back";
    EXPECT_FLOAT_EQ(pulse->From, 1);
    EXPECT_FLOAT_EQ(pulse->To, 0);
    EXPECT_FLOAT_EQ(picture->Alpha(), 1);
    glow->Stop();
    EXPECT_FALSE(glow->Object()->ActiveSelf());
    EXPECT_FALSE(pulse->Enabled());
    // The tween is switched on by hand as a marker: a second Stop that did its work again would
    // switch it off.
    pulse->SetEnabled(true);
    glow->Stop();
    EXPECT_TRUE(pulse->Enabled()) << "a glow already out is left alone";
}

TEST_F(RightListTest, TapsOpenTheirDialogsAndTheEventDetailsComeFromTheServer)
{
    list->OnOpenChest();
    EXPECT_EQ(journal->lines.back(), "show activity_login_dialog activity_login_content popbigwindow");
    auto dragon = std::make_shared<DragonVO>();
    dragons->dragonList = { dragon };
    list->OnOpenDragonDialog();
    EXPECT_EQ(journal->lines.back(), "show dragon_dialog dragon_content popbigwindow");
    // The event list, then the top-up event's details in its dialog.
    journal->lines.clear();
    // The whole sequence is compared, as the details request needs an event from the list and so
    // has to come second.
    EXPECT_EQ(SentBy([&] { list->OnOpenTopUp(); }), (std::vector<int32_t> { 13300, 13301 }));
    const std::string dialog = "show activity_topup_dialog activity_topup_content popbigwindow";
    // The dialog opens only when the details reply is in, so the test pumps until its line
    // appears.
    EXPECT_TRUE(Pump([&] { return std::find(journal->lines.begin(), journal->lines.end(), dialog) != journal->lines.end(); }));
}

TEST_F(RightListTest, TheThroneTapLeadsToTheThroneAndTheContestTapWantsAContestEvent)
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(std::make_shared<SceneProxy>());
    auto jumps = std::make_shared<gametest::Jumps>();
    facade.RegisterMediator(jumps);
    CurrentScene::state = SceneState::CITY;
    list->OnThroneWar();
    // In the player's own kingdom, with the throne's menu.
    const auto middle = ZRClient::MapVO::MIDDLE;
    // The jump reads kingdom:x,y followed by the menu flag, with the map's middle as the throne's
    // place.
    EXPECT_EQ(jumps->seen, (std::vector<std::string> { std::to_string(ZRGameVO::kid) + ":" + std::to_string(middle.x) + "," + std::to_string(middle.y) + " menu" }));

    // The world's event list holds a contest: the list, then its page in the contest dialog.
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { list->OnClickKVK(); }), (std::vector<int32_t> { 13300, 13301 }));
    const std::string contest = "show activity_kvk_dialog activity_payment_content popbigwindow";
    EXPECT_TRUE(Pump([&] { return std::find(journal->lines.begin(), journal->lines.end(), contest) != journal->lines.end(); }));
    // A list without one: the list is asked for, nothing opens.
    server.SetReply(13300, R"({"list":[]})");
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { list->OnClickKVK(); }), (std::vector<int32_t> { 13300 }));
    EXPECT_TRUE(journal->lines.empty());
    // The facade is a single shared instance, so the mediator added by this test is taken off
    // again.
    facade.RemoveMediator(jumps->MediatorName());
}

}
