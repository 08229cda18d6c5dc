// The HUD mediator's purchase and rally handlers: what each shows and what it asks of the
// server.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "engine/SceneObject.h"
#include "game/hud/BottomRight.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/HudRegionTemplates.h"
#include "content/GameConfigGDS.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UISprite.h"
#include "game/hud/RightButtonList.h"
#include "game/items/ItemNotication.h"
#include "game/war/RallyStatusNotication.h"
#include "platform/purchase/IAPCompletedNotication.h"
#include "game/purchase/IapVO.h"
#include <gtest/gtest.h>

namespace cataloguetest {
namespace {

// Keys as text, the defence toast with its argument's place.
struct DefenceI18n final : II18n {
    // Only the defence toast gets a real pattern. Its "{0}" is returned unfilled, so the test sees
    // what the caller puts there; every other key comes back as itself.
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override
    {
        return key == "toaster.war.defence.begun" ? "begun {0}" : std::string(key);
    }
    // Each key counts as present, so no caller takes a path meant for missing texts.
    bool Contain(std::string_view) override { return true; }
};

// Builds just the two regions these handlers touch, the right button list and the bottom right
// corner. Each test sends a notification and compares two records: the request ids from SentBy and
// the journal of toasts and dialogs.
class HudNoticesTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterProxy(catalogue);
        hud = engine::SceneObject::Create("Chrome");
        chrome = hud->AddComponent<Chrome>();
        chrome->rightLayout = HudRegionTemplates::BuildRightButtonList(hud);
        chrome->bottomRight = HudRegionTemplates::BuildBottomRight(hud);
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<ChromeMediator>(chrome));
        // Emptied after the mediator is in, so the journal starts with the test's own actions.
        journal->lines.clear();
    }
    // The mediator is removed while its widgets still exist, then the tree, then the base
    // fixture's services.
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveMediator(ChromeMediator::NAME);
        engine::SceneObject::DestroyImmediate(hud);
        CatalogueTest::TearDown();
    }
    // Sends a finished purchase whose type alone varies. The id and name stay fixed, so the
    // expected toast is the same for every kind.
    static void Bought(int32_t type)
    {
        IapGDS row;
        row.iap_id = 77;
        row.iap_type = type;
        row.iap_name = "iap.pack";
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<IAPCompletedNotication>(row));
    }
    // The text parts are what the toast is made from; resString is the form sent back to the
    // server to confirm the notice.
    static void Rally(std::string_view name, std::vector<std::string> text, std::string resString)
    {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<RallyStatusNotication>(name, std::move(text), std::move(resString)));
    }
    std::shared_ptr<NetProxy> catalogue { std::make_shared<NetProxy>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<Chrome> chrome;
};

}

// The pack's type decides three things separately: whether a toast appears, whether the reward
// view opens, and which list is requested again. Type 3 asks for none, 99 for the random list, 8
// for the daily one and 11 for the offers.
TEST_F(HudNoticesTest, APurchaseToastsAPackOfTheListedTypesOpensItsRewardViewAndEachKindRefreshesItsList)
{
    // A castle above the random offers' opening level.
    GameConfigGDS::castleLevel = [] { return 10; };
    // A completion without a row must end early, before anything is sent or shown.
    EXPECT_TRUE(SentBy([] { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<IAPCompletedNotication>(std::nullopt)); }).empty());
    EXPECT_TRUE(journal->lines.empty()) << "no pack row: nothing";
    EXPECT_TRUE(SentBy([] { Bought(3); }).empty());
    EXPECT_EQ(journal->lines, (std::vector<std::string> { "toast toaster.purchase.successfully name=iap.pack | common_tanhao" })) << "a gold pack: the toast only";
    // The four cards, the dragon pack and the growth fund: the toast and the offer list once.
    for (int32_t type : { 4, 5, 6, 7, 9, 10 }) {
        SCOPED_TRACE(type);
        // Each type is compared with a journal of exactly one toast, so the lines of the type
        // before have to go.
        journal->lines.clear();
        EXPECT_EQ(SentBy([type] { Bought(type); }), (std::vector<int32_t> { 13201 }));
        EXPECT_EQ(journal->lines, (std::vector<std::string> { "toast toaster.purchase.successfully name=iap.pack | common_tanhao" }));
    }
    journal->lines.clear();
    EXPECT_EQ(SentBy([] { Bought(99); }), (std::vector<int32_t> { 13203 })) << "the random list";
    EXPECT_EQ(journal->lines,
        (std::vector<std::string> { "toast toaster.purchase.successfully name=iap.pack | common_tanhao", "show iaprewardview_dialog iaprewardview_content bigtransformwindow" }));
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument fails the assertion below cleanly.
    const auto* pack = std::any_cast<std::shared_ptr<ZRClient::IapVO>>(&journal->lastShown);
    ASSERT_TRUE(pack && *pack);
    EXPECT_TRUE((*pack)->isShowComplete);
    EXPECT_EQ(SentBy([] { Bought(8); }), (std::vector<int32_t> { 13205 })) << "the daily list";
    EXPECT_EQ(SentBy([] { Bought(11); }), (std::vector<int32_t> { 13201 })) << "the offer list";
    // The hook is static and would keep castle level 10 for later tests.
    GameConfigGDS::castleLevel = nullptr;
}

// Every case names the notice, its parts, and the requests and lines expected from it. Request
// 13035 fetches the rally list and 13104 clears the notice by its text.
TEST_F(HudNoticesTest, RallyNoticesAskForTheRallyListToastTheDefenceAndClearTheirNotice)
{
    struct Case {
        std::string_view name;
        std::vector<std::string> text;
        std::string resString;
        std::vector<int32_t> sent;
        std::vector<std::string> shown;
    };
    // Replaces the fixture's text service, because the toast's name can be checked only through a
    // pattern with a place for it.
    Service<II18n>::Install(std::make_shared<DefenceI18n>());
    auto warColour = chrome->bottomRight.Get()->Object()->FindDeep("ico")->GetComponent<engine::TweenColor>();
    ASSERT_TRUE(warColour);
    // The starting point for the last two checks: the pulse is off, so finding it on later is the
    // work of the notices.
    EXPECT_FALSE(warColour->Enabled());
    // In the defence notice the second part is the alliance tag and the third the name. An empty
    // tag leaves out the brackets: "Bob" against "(Ice)Bob". Each "[" in player text becomes
    // "[[]", so "[u]Ice" is displayed literally and not read as markup. With only two parts there
    // is no toast, but both requests still go out.
    const Case cases[] = {
        { RallyStatusNotication::RALLY_DEFEND_START_NOTIFICATION, { "rally_defend_start", "", "Bob" }, "rally_defend_start,,Bob", { 13035, 13104 },
            { "toast begun Bob | common_tanhao" } },
        { RallyStatusNotication::RALLY_DEFEND_START_NOTIFICATION, { "rally_defend_start", "Ice", "Bob" }, "rally_defend_start,Ice,Bob", { 13035, 13104 },
            { "toast begun (Ice)Bob | common_tanhao" } },
        { RallyStatusNotication::RALLY_DEFEND_START_NOTIFICATION, { "rally_defend_start", "[u]Ice", "[url=x][ff0000]Bob" }, "rally_defend_start,[u]Ice,Bob",
            { 13035, 13104 }, { "toast begun ([[]u]Ice)[[]url=x][[]ff0000]Bob | common_tanhao" } },
        { RallyStatusNotication::RALLY_DEFEND_START_NOTIFICATION, { "rally_defend_start", "Bob" }, "rally_defend_start,Bob", { 13035, 13104 }, {} },
        { RallyStatusNotication::RALLY_ATTACK_NOTIFICATION, {}, "", { 13035 }, {} },
        { RallyStatusNotication::FIGHT_ICE_FALIED_NOTIFACTION, {}, "fight_ice_failed", { 13104 }, { "show alert" } },
        { RallyStatusNotication::UPDATE_RALLY_NOTIFACTION, {}, "", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.resString);
        journal->lines.clear();
        const auto sent = SentBy([&] { Rally(c.name, c.text, c.resString); });
        EXPECT_EQ(sent, c.sent);
        std::vector<std::string> shown;
        // An alert's line carries more than this test compares, so any line beginning with "show
        // alert" is cut down to those words.
        for (const auto& line : journal->lines)
            shown.push_back(line.rfind("show alert", 0) == 0 ? "show alert" : line);
        EXPECT_EQ(shown, c.shown);
        // Cases with an empty string send no 13104, so there is no body of their own to compare.
        // For the others the string must arrive exactly as given, without the escaping used in the
        // toast.
        if (!c.resString.empty()) {
            EXPECT_EQ(Body(13104), R"({"notify_id":")" + c.resString + R"("})");
        }
    }
    // The list's arrival redraws the alliance war marker: the world's rallies are the player's
    // alliance's, so its colour pulses.
    EXPECT_TRUE(warColour->Enabled());
    // PingPong runs the colour forth and back without end, which gives the pulse.
    EXPECT_EQ(warColour->TweenStyle, engine::UITweener::Style::PingPong);
}

// Each mark is switched on by hand before its notice. Finding it off afterwards proves that the
// handler ran and looked at the data again.
TEST_F(HudNoticesTest, ItemChangesMarkTheItemBadgeAndCaveNewsChecksTheSmallGame)
{
    // Without items or a small game both marks go: each notice redrew them.
    auto region = chrome->bottomRight.Get();
    auto badge = region->itemTipIco.Get()->Object();
    badge->SetActive(true);
    DefaultNotication::Send(ItemNotication::PLAYER_ITEM_NEW_POINT_CHANGE);
    EXPECT_FALSE(badge->ActiveSelf());
    badge->SetActive(true);
    // The notice carries a null item, so the badge has to be worked out from the item list and not
    // from the item sent along.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ItemNotication>(ItemNotication::PLAYER_ITEM_CHANGE, ItemPtr {}));
    EXPECT_FALSE(badge->ActiveSelf());
    auto smallGame = region->btnSmallGame.Get();
    smallGame->SetActive(true);
    DefaultNotication::Send(DefaultNotication::UPDATE_CAVE_MONSTER_INFO);
    EXPECT_FALSE(smallGame->ActiveSelf());
}

}
