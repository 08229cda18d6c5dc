// The dragon and rune requests through the devserver.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "content/records/DragonGiftRecords.h"
#include "game/dragon/DragonFTECommand.h"
#include "game/dragon/DragonGiftVO.h"
#include "game/quest/DragonTutorialTask.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include "net/records/DragonRewardRecords.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Checks the dragon and rune requests at two levels: called directly on the catalogue, and through
// the dragon model's own operations, which choose the action and pass on the caller's callbacks.
// Both tables start every row from Reset, which seeds one dragon of type 1, and compare the body
// sent and the journal; the first also compares State. The remaining tests cover rewards of every
// kind, the busy indicator, the dragon tutorial, and calls that must send nothing.
class NetProxyDragonTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Reset();
    }
    // Runs before every row as well as every test. The order matters: the models are rebuilt
    // first, then the item table and proxies are put in place, then the dragon is seeded, and the
    // journal is emptied last.
    void Reset()
    {
        ResetModels();
        // The rune requests answer with runes.
        gds->SetGDSText(GDS::GDS_items, std::string(ITEMS) + "70001,11,0,item.r1,rune_1,,,,,1,0,1,,0,1\n70002,11,0,item.r2,rune_2,,,,,1,0,1,,0,1\n"
                                                             "70003,11,0,item.r3,rune_3,,,,,1,0,1,,0,1\n");
        // The dragon model reaches the catalogue through the facade.
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        // Type and day count are added only when the notification carries a gift that has a
        // dragon, giving "update_dragon_gift type 1 days 2". Otherwise the bare name is written,
        // so a missing gift fails the comparison without a null being followed.
        auto gift = [](const ZR::MVC::NotificationPtr& n) {
            auto g = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
            return std::string(n->Name())
                + (g && g->gift && g->gift->dragon ? " type " + std::to_string(g->gift->dragon->dragon_type) + " days " + std::to_string(g->gift->itemList().size())
                                                   : "");
        };
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, MoreJournal::Line>> { { DragonUpgradeNotication::UPDATE_DRAGON_GIFT, gift },
                { std::string_view("hide_dragon_upgrade_buttoneffect"), MoreJournal::Name() } }));
        // This is the dragon that the rows expect as "1:9101", and that Ember() hands to the
        // calls.
        ZRServer::DragonInfoApi ember;
        ember.dragon_type = 1;
        ember.dragon_id = 9101;
        // At the world's level, so that no reply is a level-up.
        ember.level = 3;
        ember.state = 2;
        dragons->SeedDragon(ember, false);
        // With the main tutorial finished, the dragon tutorial is free to start; its test sets the
        // step back to 0 to check the opposite.
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        // Emptied last, so nothing that the setup itself journals reaches an expected list.
        journal->lines.clear();
    }
    // Relies on Reset having seeded this dragon first in the list. With an empty list, at() throws
    // rather than reading past the end.
    DragonProxy::DragonPtr Ember() const { return dragons->dragonList.at(0); }
    // The text can be changed so that a row can tell which of several callbacks ran, as the
    // renaming row does with "item callback". It is captured by value, because the function
    // outlives this call.
    std::function<void()> Callback(const std::string& line = "callback")
    {
        return [this, line] { journal->lines.push_back(line); };
    }
    // Each dragon prints as type:id in list order, so a reply that adds a second entry for type 1
    // instead of updating the first would show. Gifts are only counted.
    std::string State() const
    {
        std::string list;
        for (const auto& d : dragons->dragonList)
            list += " " + std::to_string(d->dragon_type) + ":" + std::to_string(d->dragon_id);
        return "dragons" + list + " | gifts " + std::to_string(dragons->giftList.size()) + " | " + Items() + " | " + Resources();
    }
};

TEST_F(NetProxyDragonTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    using Case = RequestCase<NetProxyDragonTest>;
    // The two stage upgrades get the same reply and end at the same 12450 gold, but only the one
    // asking for 50 gems opens the dialog, so the choice follows the amount requested and not the
    // reply. The SetDragonInfo rows show which keys are left out: an item or dragon id of 0, an
    // empty name and a type of -1. Claiming a day adds one to it, so day 0 goes out as index 1.
    const Case cases[] = {
        { "all dragons come as a list", 13408, [](auto& t) { t.net.GetDragonInfo(-1, t.Callback()); }, R"({"dragon_type":-1})",
            { "update_dragon_status 9101", "update_dragon_status 9102", "update_dragon_status 9103", "callback" }, "dragons 1:9101 2:9102 3:9103 | gifts 0 |  | food 0 wood 0 gold 500" },
        { "one dragon comes as one record", 13408, [](auto& t) { t.net.GetDragonInfo(1, t.Callback()); }, R"({"dragon_type":1})",
            { "update_dragon_status 9101", "callback" }, "dragons 1:9101 | gifts 0 |  | food 0 wood 0 gold 500" },
        { "a dragon's gift", 13410, [](auto& t) { t.net.GetDragonGift(1); }, R"({"dragon_type":1})",
            { "update_dragon_status 9101", "update_dragon_gift type 1 days 2" }, "dragons 1:9101 | gifts 1 |  | food 0 wood 0 gold 500" },
        { "cancelling the stage job", 13409, [](auto& t) { t.net.OnDragonStageCancel(5301, 1); }, R"({"action":15,"jw_id":5301,"dragon_type":1})",
            { "update_dragon_status 9101" }, "dragons 1:9101 | gifts 0 |  | food 0 wood 0 gold 500" },
        { "a stage upgrade paid with gold opens its dialog", 13409, [](auto& t) { t.net.UpgradeDragon(11, t.Ember(), 50); },
            R"({"action":11,"dragon_id":9101,"gems":50,"dragon_type":1})",
            { "player_item_change 4001=1", "update_dragon_status 9101", "resource_change", "show dragon_stage_success_dialog dragon_stage_success smalldetailwindow",
                "hide_dragon_upgrade_buttoneffect" },
            "dragons 1:9101 | gifts 0 | 4001=1 | food 850000 wood 720000 gold 12450" },
        { "one paid with 0 gold opens none", 13409, [](auto& t) { t.net.UpgradeDragon(11, t.Ember(), 0); },
            R"({"action":11,"dragon_id":9101,"gems":0,"dragon_type":1})", { "player_item_change 4001=1", "update_dragon_status 9101", "resource_change" },
            "dragons 1:9101 | gifts 0 | 4001=1 | food 850000 wood 720000 gold 12450" },
        { "a step always opens its dialog", 13409, [](auto& t) { t.net.StepDragon(18, t.Ember()); }, R"({"action":18,"dragon_id":9101,"dragon_type":1})",
            { "update_dragon_status 9101", "resource_change", "show dragon_step_success_dialog dragon_step_success smalldetailwindow" },
            "dragons 1:9101 | gifts 0 |  | food 850000 wood 720000 gold 12500" },
        { "feeding", 13409, [](auto& t) { t.net.FeedDragonXP(16, t.Ember(), 10, 4003, t.Callback()); },
            R"({"action":16,"dragon_id":9101,"gems":10,"item_type":4003,"dragon_type":1})",
            { "player_item_change 4003=1", "update_dragon_status 9101", "resource_change", "callback" }, "dragons 1:9101 | gifts 0 | 4003=1 | food 850000 wood 720000 gold 12490" },
        { "confirming an upgrade", 13409, [](auto& t) { t.net.ConfirmUpgrade(13, 9101, 1); }, R"({"action":13,"dragon_id":9101,"dragon_type":1})",
            { "update_dragon_status 9101" }, "dragons 1:9101 | gifts 0 |  | food 0 wood 0 gold 500" },
        { "a skill star", 13409, [](auto& t) { t.net.UpgradeSkillStar(14, 2, 9101, 1); }, R"({"action":14,"skill_id":2,"dragon_id":9101,"dragon_type":1})",
            { "player_item_change 4002=1", "update_dragon_status 9101" }, "dragons 1:9101 | gifts 0 | 4002=1 | food 0 wood 0 gold 500" },
        { "a talent: its keys in their own order", 13409, [](auto& t) { t.net.UseDragonTalent(12, 3, 9101, 20, 1); },
            R"({"action":12,"gems":20,"talent_id":3,"dragon_id":9101,"dragon_type":1})",
            { "update_dragon_status 9101", "toast toaster.usedragontalent.success | common_tanhao" }, "dragons 1:9101 | gifts 0 |  | food 0 wood 0 gold 500" },
        { "renaming: only the keys that apply", 13409, [](auto& t) { t.net.SetDragonInfo(8, {}, 0, 0, 0, t.Callback("item callback"), "Blaze", 9101, 1); },
            R"({"action":8,"dragon_id":9101,"dragon_name":"Blaze","dragon_type":1})",
            { "update_dragon_status 9101", "player_item_change 4001=1", "item callback" }, "dragons 1:9101 | gifts 0 | 4001=1 | food 0 wood 0 gold 500" },
        { "an item bought on use, no dragon, no name, type -1: action and the item keys", 13409,
            [](auto& t) { t.net.SetDragonInfo(17, {}, 4001, 2, 30, {}, "", 0, -1); }, R"({"action":17,"item_type":4001,"item_count":2,"item_gold":30})",
            { "update_dragon_status 9101" }, "dragons 1:9101 | gifts 0 |  | food 0 wood 0 gold 500" },
        { "the travel reward reaches the caller and the inventory", 13409,
            [](auto& t) {
                // The line tells a null reward from a real one. It is expected before the
                // inventory line, so the caller sees the reward before the items are added.
                t.net.SetDragonInfo(5, [&t](const ZRServer::ApiReceiveRewardsVO* r) { t.journal->lines.push_back(r ? "callback with rewards" : "callback"); }, 0, 0, 0, {}, "",
                    9101, 1);
            },
            R"({"action":5,"dragon_id":9101,"dragon_type":1})", { "update_dragon_status 9101", "callback with rewards", "player_item_change 4002=3" },
            "dragons 1:9101 | gifts 0 | 4002=3 | food 0 wood 0 gold 500" },
        { "claiming day 0 sends index 1", 13411,
            [](auto& t) { t.net.OnClaimDragonSevenDaysItem(0, 1, [&t](const ZRServer::ApiReceiveRewardsVO&) { t.journal->lines.push_back("callback"); }); },
            R"({"index":1,"dragon_type":1})", { "callback", "update_dragon_status 9101", "player_item_change 4001=2" },
            "dragons 1:9101 | gifts 0 | 4001=2 | food 0 wood 0 gold 500" },
        { "activating a rune set", 13802, [](auto& t) { t.net.OnActivePlayerRune(3, t.Callback()); }, R"({"group_id":3})",
            { "player_status_change", "callback" }, "dragons 1:9101 | gifts 0 |  | food 0 wood 0 gold 500" },
        { "fusing runes", 13803, [](auto& t) { t.net.OnRusePlayerRune(4001, 2); }, R"({"rune_id":4001,"count":2})",
            { "player_item_change 70002=1", "player_item_change 70003=1" }, "dragons 1:9101 | gifts 0 | 70002=1, 70003=1 | food 0 wood 0 gold 500" },
        { "breaking runes", 13804, [](auto& t) { t.net.OnBreakPlayerRune(4002, 1); }, R"({"rune_id":4002,"count":1})",
            { "player_item_change 70001=3", "player_item_change 70002=2" }, "dragons 1:9101 | gifts 0 | 70001=3, 70002=2 | food 0 wood 0 gold 500" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Waits for the reply to be handled, so the checks below see the models after seeding.
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            // Drops the lines written while sending and keeps those of the reply, which arrives
            // after this action has returned.
            journal->lines.clear();
        }));
        // An exact text match: it catches a key that should have been left out, and the talent
        // request's different key order.
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

// Here the model picks the action number, so the rows pin down which operation sends which action
// and which keys. Unlike the direct calls, several send only the dragon's type: claiming the
// travel reward sends no dragon_id, while garrisoning sends the id and no type.
TEST_F(NetProxyDragonTest, TheModelsOperationsSendTheirActionsAndPassTheCallersCallbacks)
{
    // Builds the reward callback for a given fixture. The travel reward row captures this helper
    // by reference, so it has to stay in scope as long as the table.
    const auto rewards = [](NetProxyDragonTest& t) {
        return [&t](const ZRServer::ApiReceiveRewardsVO* r) { t.journal->lines.push_back(r ? "callback with rewards" : "callback"); };
    };
    struct Case {
        const char* name;
        std::function<void(NetProxyDragonTest&)> call;
        // Codes in the order sent. Incubating expects two, 13409 and then 13410, because the egg's
        // gift is asked for as a follow-up; the null egg expects an empty list.
        std::vector<int32_t> sent;
        const char* body; // of the first request
        Lines journal;
    } cases[] = {
        { "incubating, then the egg's gift", [](auto& t) { t.dragons->StartEgg(t.Ember()); }, { 13409, 13410 }, R"({"action":0,"dragon_type":1})",
            { "update_dragon_status 9101", "update_dragon_gift type 1 days 2" } },
        { "no egg: nothing", [](auto& t) { t.dragons->StartEgg(nullptr); }, {}, "none", {} },
        { "stroking", [](auto& t) { t.dragons->Stroke(1, t.Callback()); }, { 13409 }, R"({"action":1,"dragon_type":1})", { "callback" } },
        { "travelling: the items, then the callback", [](auto& t) { t.dragons->Traval(t.Ember(), t.Callback()); }, { 13409 },
            R"({"action":2,"dragon_type":1})", { "callback" } },
        { "coming back", [](auto& t) { t.dragons->FinishTraval(t.Ember(), t.Callback()); }, { 13409 }, R"({"action":3,"dragon_type":1})", { "callback" } },
        { "talking", [](auto& t) { t.dragons->Talk(1, t.Callback()); }, { 13409 }, R"({"action":4,"dragon_type":1})", { "callback" } },
        { "the travel reward: to the caller, then into the inventory", [&](auto& t) { t.dragons->ClaimTravalReward(t.Ember(), rewards(t)); }, { 13409 },
            R"({"action":5,"dragon_type":1})", { "update_dragon_status 9101", "callback with rewards", "player_item_change 4002=3" } },
        { "hatching", [](auto& t) { t.dragons->OpenDragonEgg(1, t.Callback()); }, { 13409 }, R"({"action":7,"dragon_type":1})", { "callback" } },
        { "renaming names the type", [](auto& t) { t.dragons->ChangeDragonName("Blaze", 1); }, { 13409 },
            R"({"action":8,"dragon_name":"Blaze","dragon_type":1})", { "update_dragon_status 9101", "player_item_change 4001=1" } },
        { "evolving", [](auto& t) { t.dragons->UpgradeDragon(t.Ember(), 0); }, { 13409 }, R"({"action":11,"dragon_id":9101,"gems":0,"dragon_type":1})",
            { "player_item_change 4001=1", "update_dragon_status 9101", "resource_change" } },
        { "a talent", [](auto& t) { t.dragons->UseDragonTalent(3, 9101, 20, 1); }, { 13409 },
            R"({"action":12,"gems":20,"talent_id":3,"dragon_id":9101,"dragon_type":1})",
            { "update_dragon_status 9101", "toast toaster.usedragontalent.success | common_tanhao" } },
        { "confirming the stage", [](auto& t) { t.dragons->ConfirmUpgrade(9101, 1); }, { 13409 }, R"({"action":13,"dragon_id":9101,"dragon_type":1})",
            { "update_dragon_status 9101" } },
        { "a skill star", [](auto& t) { t.dragons->UpgradeSkillStar(2, 9101, 1); }, { 13409 }, R"({"action":14,"skill_id":2,"dragon_id":9101,"dragon_type":1})",
            { "player_item_change 4002=1", "update_dragon_status 9101" } },
        { "feeding", [](auto& t) { t.dragons->FeedDragonExp(t.Ember(), 10, 4003, t.Callback()); }, { 13409 },
            R"({"action":16,"dragon_id":9101,"gems":10,"item_type":4003,"dragon_type":1})",
            { "player_item_change 4003=1", "update_dragon_status 9101", "resource_change", "callback" } },
        { "garrisoning sends no type", [](auto& t) { t.dragons->Garrison(9101, t.Callback()); }, { 13409 }, R"({"action":17,"dragon_id":9101})",
            { "update_dragon_status 9101", "callback" } },
        { "every dragon", [](auto& t) { t.dragons->GetDragonInfo(t.Callback()); }, { 13408 }, R"({"dragon_type":-1})",
            { "update_dragon_status 9101", "update_dragon_status 9102", "update_dragon_status 9103", "callback" } },
        { "one dragon", [](auto& t) { t.dragons->GetDragonInfo(1); }, { 13408 }, R"({"dragon_type":1})", { "update_dragon_status 9101" } },
        { "claiming day 0", [](auto& t) { t.dragons->OnClaimDragonSevenDaysItem(0, 1, [&t](const auto&) { t.journal->lines.push_back("callback"); }, t.Busy()); },
            { 13411 }, R"({"index":1,"dragon_type":1})", { "callback", "update_dragon_status 9101", "player_item_change 4001=2" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // The journal is not cleared after the call here, so the expected lines cover the sending
        // as well as the replies.
        EXPECT_EQ(SentBy([&] { c.call(*this); }), c.sent);
        // The null egg sends nothing, and front() on an empty vector is undefined, so that row
        // compares the word "none" instead of looking up a body.
        EXPECT_EQ(c.sent.empty() ? "none" : Body(c.sent.front()), c.body);
        EXPECT_EQ(journal->lines, c.journal);
    }
}

// Both claims are given the same reply and must leave the same state, so neither may skip a kind
// of reward that the other applies.
TEST_F(NetProxyDragonTest, ATravelRewardAppliesEveryKindItHoldsAsASevenDayClaimDoes)
{
    // Holds two kinds of reward, items and resources. Its last two braces close the resources and
    // the rewards; the outer object is closed where the reply is put together.
    const std::string rewards = R"("rewards":{"inventory":{"4002":3},)"
                                R"("player_resource":{"id":1001,"food":850000,"wood":720000,"stone":1,"ore":1,"silver":1,"gold":12450}})";
    // Repeats the seeded dragon's type, id, level and state, so the dragon part of the state stays
    // "1:9101" and only the rewards make a difference.
    const std::string dragon = R"("player_dragon":{"dragon_type":1,"dragon_id":9101,"level":3,"state":2,"name":"Ember"})";
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyDragonTest&)> claim;
    };
    // The two callbacks differ in what they take: the travel reward arrives as a pointer, the
    // daily one as a reference.
    const Case cases[] = {
        { "the travel reward", 13409, [](auto& t) { t.dragons->ClaimTravalReward(t.Ember(), [](const ZRServer::ApiReceiveRewardsVO*) { }); } },
        { "a day of the seven", 13411, [](auto& t) { t.dragons->OnClaimDragonSevenDaysItem(0, 1, [](const auto&) { }, t.Busy()); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Set after Reset and for this row's code only. The result is
        // {"player_dragon":{...},"rewards":{...}}.
        server.SetReply(c.code, "{" + dragon + "," + rewards + "}");
        EXPECT_EQ(SentBy([&] { c.claim(*this); }), std::vector<int32_t> { c.code });
        // The gold separates this from the ordinary travel reward row: that one brings items alone
        // and stays at 500, while here the resources must raise it to 12450.
        EXPECT_EQ(State(), "dragons 1:9101 | gifts 0 | 4002=3 | food 850000 wood 720000 gold 12450");
    }
}

TEST_F(NetProxyDragonTest, ClaimingADayShowsTheCallersIndicatorUntilTheReply)
{
    ASSERT_TRUE(Handled(13411, [&] {
        dragons->OnClaimDragonSevenDaysItem(0, 1, [](const auto&) { }, Busy());
        // Checked inside the action, straight after sending, because by the time Handled returns
        // the reply has been dealt with and the indicator is expected to be gone.
        EXPECT_TRUE(Showing(13411));
    }));
    EXPECT_FALSE(Showing(13411));
}

// Follows the tutorial from its start to the request sent when it stops, then tries to start it a
// second time. The tutorial proxy, the command and the view all have to be in place before the
// first start.
TEST_F(NetProxyDragonTest, TheDragonTutorialRunsOnceThenIncubatesTheFirstClosedEgg)
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto tutorial = std::make_shared<TutorialProxy>();
    facade.RegisterProxy(tutorial);
    facade.RegisterCommand(DragonFTECommand::NotificationNames::GOTO_DRAGON_POSITION_FTE, [] { return std::make_shared<DragonFTECommand>(); });
    auto viewObject = engine::SceneObject::Create("tutorial");
    auto view = viewObject->AddComponent<TutorialView>();
    // Leftover text gives the start something to clear; with an empty step the later check would
    // pass even if nothing had been done.
    view->currentStep.SpeechText = "left over";
    // The default mark begins on "Default" and must have moved to "AbordableDefault" once the
    // tutorial starts, so both flags are checked afterwards.
    view->HighlightPrefabs = { { "Default", nullptr, true }, { "AbordableDefault", nullptr, false }, { "Slot", nullptr, false } };
    // The second dragon keeps its default state, unlike the first, which was seeded with state 2.
    // The tutorial must therefore pass over the first entry in the list and pick type 2.
    ZRServer::DragonInfoApi closed;
    closed.dragon_type = 2;
    closed.dragon_id = 9102;
    dragons->SeedDragon(closed, false);

    // The lair's tap: only for an egg not opened, once the main tutorial is done.
    player->playerVO->fte_step = 0;
    // This refused start must not use up the single run: the same call succeeds below once the
    // step is set to done.
    dragons->StartDragonFTE();
    EXPECT_FALSE(tutorial->currentTask);
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    dragons->StartDragonFTE();
    // An assertion that ends the test, since the lines after it follow the pointer; the size check
    // does the same for index 2.
    ASSERT_TRUE(tutorial->currentTask);
    EXPECT_TRUE(std::dynamic_pointer_cast<DragonTutorialTask>(tutorial->currentTask));
    ASSERT_EQ(tutorial->currentTask->size(), 3u);
    EXPECT_EQ((*tutorial->currentTask)[2].SpeechText, "dragon.3");
    EXPECT_EQ(view->currentStep.SpeechText, "") << "the view cleared";
    EXPECT_EQ(view->HighlightPrefabs[0].IsDefault, false);
    EXPECT_EQ(view->HighlightPrefabs[1].IsDefault, true);
    EXPECT_TRUE(facade.HasCommand(TutorialNotificationNames::STOP_TUTORIAL));

    // Stopping the task is what incubates the egg. It sends the incubation and then the gift
    // request, the same pair as StartEgg.
    EXPECT_EQ(SentBy([&] { tutorial->StopCurrentTask(); }), (std::vector<int32_t> { 13409, 13410 }));
    // Type 2 shows that the closed egg was chosen and not the dragon at the front of the list.
    EXPECT_EQ(Body(13409), R"({"action":0,"dragon_type":2})");
    // Both commands belong to the run and must be gone after it, the stop command added at the
    // start as well as the one registered above.
    EXPECT_FALSE(facade.HasCommand(TutorialNotificationNames::STOP_TUTORIAL));
    EXPECT_FALSE(facade.HasCommand(DragonFTECommand::NotificationNames::GOTO_DRAGON_POSITION_FTE));
    // The conditions on the main tutorial are still met, so it is the earlier run that keeps this
    // start from sending another incubation.
    EXPECT_EQ(SentBy([&] {
        dragons->StartDragonFTE();
        tutorial->StopCurrentTask();
    }),
        std::vector<int32_t> {})
        << "once a game";
    EXPECT_FALSE(tutorial->currentTask);
}

// Each call is given an action that belongs to another method: 18 is sent by StepDragon, 11 by
// UpgradeDragon and 5 by SetDragonInfo. A method has to turn down an action outside its own set
// before anything is sent.
TEST_F(NetProxyDragonTest, AnActionOfAnotherOperationIsNotSent)
{
    EXPECT_EQ(SentBy([&] {
        net.UpgradeDragon(18, Ember(), 0);
        net.SetDragonInfo(11);
        net.UseDragonTalent(5, 1, 9101, 0, 1);
    }),
        std::vector<int32_t> {});
}

TEST_F(NetProxyDragonTest, TheProxysRemovalHookDoesNothing)
{
    // Reset left the journal empty, so any notification raised by the hook would show as a line.
    net.OnRemove();
    EXPECT_EQ(journal->lines, Lines {});
}

}
}
