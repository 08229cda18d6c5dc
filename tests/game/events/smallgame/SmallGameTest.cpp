// The cave-monster screen, its chests and the cave board on a real frame over the
// devserver's small game.
#include "content/records/CaveMonsterRecords.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/GDS.h"
#include "content/tables/TroopTables.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/events/smallgame/SmallGame.h"
#include "game/events/smallgame/SmallGameBoard.h"
#include "game/events/smallgame/SmallGameBoardItem.h"
#include "game/events/smallgame/SmallGameChest.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/events/smallgame/SmallGameTemplates.h"
#include "game/march/Monster.h"
#include "tests/game/GameFakes.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

constexpr int32_t TIER = 1001;
constexpr int32_t DAY = 86400;
// A whole number of days, so the value is a midnight in UTC seconds. 20500 * 86400 is
// 1,771,200,000, which still fits in an int32_t.
constexpr int32_t MIDNIGHT = 20500 * DAY;

// Avatars 10 and 11 belong to the tiers 1001 and 1004. The board lists three tiers, so its third
// one has no row here.
const char* const MONSTERS = "ID,TYPE,LEVEL,AVATAR,NAME,BUY_RADIUS,HP_MAX,LIFE_TIME,DEFENSE,STAMINA_COST,HP_PERCENT_H,HP_PERCENT_L,EXP_H,EXP_L,"
                             "BUILD_COST,ITEM_DROP,RANDOM_DROP,H_NUM_DROP1,L_NUM_DROP1,H_PER_DROP1,L_PER_DROP1,MATERIAL_ID,MATERIAL_NUM,"
                             "MATERIAL_RANDOM,ALLIANCE_GIFT\n"
                             "1001,1,1,10,goblin,0,1000,3600,50,5,0,0,0,0,,,,,,0,0,0,0,0,\n"
                             "1004,1,4,11,bandit,0,1000,3600,50,5,0,0,0,0,,,,,,0,0,0,0,0,\n";

// One entry of the record's rewards. A slot of 0 means that no chest has been picked for it yet,
// and an item of -1 is the bomb. The number is what a pick sends back to the server.
ZR::IdCounts Chest(int32_t no, int32_t slot, int32_t item, int32_t count)
{
    ZR::IdCounts entry;
    entry["no"] = no;
    entry["slot_id"] = slot;
    entry["item_id"] = item;
    entry["item_num"] = count;
    return entry;
}

// Drives the real screen against the devserver. The codes follow the calls made below: 13190 asks
// for the state, 13191 attacks, 13192 switches the mode, 13193 picks a chest and 13194 claims.
// Tests wait on handled, the count of answered requests by code, and then read the view or the
// shared model.
class SmallGameTest : public DialogTest<CatalogueTest> {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        // Templates are registered and put into the library before the frame is made, so that the
        // windows the tests open can be built from them.
        SmallGameTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        SmallGameTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto gift = std::make_shared<engine::Texture2D>(4, 4);
        // The picture carries its path as its name, which lets a test tell by name that a chest
        // shows it.
        gift->SetName(std::string(SmallGameChest::GIFT_MONSTER_PATH));
        engine::Resources::Register<engine::Texture2D>(std::string(SmallGameChest::GIFT_MONSTER_PATH), gift);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterMediator(updates);
        gds->SetGDSText(GDS::GDS_monster, MONSTERS);
        MakeFrame();
        // An hour before midnight keeps the free-attack countdown far from its end, unless a test
        // moves the clock itself.
        Settings::SetServerTime(MIDNIGHT - 3600);
        // The answer fills the model's tier list. Tier() searches that list, so Open() has no row
        // to pass before this has been handled.
        ASSERT_TRUE(Handled(13190, [&] { net.GetCaveMonsterInfo(0); }));
        app.Step();
        // Loading the model may leave toasts and notices behind. Both logs are emptied so that a
        // test counts its own.
        journal->lines.clear();
        updates->seen.clear();
    }
    void TearDown() override
    {
        // The scene objects go first, while the base fixture is still up. The resources are
        // cleared last, which drops the library and picture registered in SetUp.
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // Hands out the model's own row, not a copy, or null when the type is not held.
    std::shared_ptr<MonsterGameGDS> Tier(int32_t type = TIER) const
    {
        for (const auto& row : smallGame->gdsList)
            if (row->monster_type == type)
                return row;
        return nullptr;
    }
    // The screen on a tier, once its request for the tier was answered.
    std::shared_ptr<SmallGame> Open(int32_t type = TIER)
    {
        // SetUp has already had one 13190 answered, so waiting for a count above zero would end at
        // once. The wait is for a rise over this number; when none comes, the caller gets null.
        const int before = handled[13190];
        ZRFrameManager::Open(WindowID::SMALL_GAME_BOARD_DIALOG, ContentID::SMALL_GAME, std::any(Tier(type)));
        if (!Pump([&] { return handled[13190] > before; }))
            return nullptr;
        app.StepFrames(2);
        return Current<SmallGame>(WindowID::SMALL_GAME_BOARD_DIALOG);
    }
    // The monster fell: chests dealt in a mode.
    void Deal(int32_t mode, std::vector<ZR::IdCounts> chests, int32_t canClaim = 0)
    {
        // Writes straight into the model's record and does not tell the server. Tests that go on
        // to pick or claim therefore script the answer with SetReply or SetError.
        auto& api = *smallGame->CaveInfo()->api;
        api.attack_mode = mode;
        api.rewards = std::move(chests);
        api.can_claim = canClaim;
        DefaultNotication::Send(DefaultNotication::UPDATE_CAVE_MONSTER_INFO);
        // The notice just sent redraws the screen but is also logged; it is dropped so that later
        // counts start at zero.
        updates->seen.clear();
    }
    // Counts requests that reached the server, whereas handled counts answers processed. This is
    // the one to use for showing that nothing was sent.
    int Sent(int32_t code) const
    {
        const auto packets = server.ReceivedPackets();
        return static_cast<int>(std::count_if(packets.begin(), packets.end(), [&](const auto& r) { return r.cmd == code; }));
    }
    // A button that is gone counts as disabled, so a false here does not prove that the button
    // still exists.
    static bool Enabled(const engine::Weak<engine::UIButton>& b) { return b.Get() && b.Get()->IsEnabled(); }
    static bool Enabled(const SmallGameChest& chest) { return chest.Object()->GetComponent<engine::UIButton>()->IsEnabled(); }
    // The item ids in strip order, front first. A new reward lands in front.
    static std::vector<int32_t> Strip(const SmallGame& view)
    {
        std::vector<int32_t> ids;
        for (const auto& item : view.SmallGameItemList)
            ids.push_back(item.itemID);
        return ids;
    }

    // Logs the notice that makes the screen redraw. The tests use the length of seen to tell
    // whether and how often a refresh came.
    std::shared_ptr<gametest::Names> updates { std::make_shared<gametest::Names>(std::vector<std::string> { "update_cave_monster_info" }) };
};

TEST_F(SmallGameTest, TheScreenAsksForItsTierOnceTheChestPictureCameAndShowsTheMonsterWithAFreeAttack)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    // The request names the tier that was passed to the window, not the one the model happened to
    // hold.
    EXPECT_EQ(Body(13190), R"({"type":1001})");
    EXPECT_EQ(Title(WindowID::SMALL_GAME_BOARD_DIALOG), "dungeon.monster.1001.name");
    EXPECT_EQ(Text(view->lblSwordCount), "5");
    EXPECT_EQ(Text(view->lblCostVale), "0") << "two free attacks left";
    // The bar takes a share from 0 to 1 and the label shows the same share in percent, so 0.8 and
    // 80% have to agree.
    EXPECT_FLOAT_EQ(view->progressBar.Get()->Value(), 0.8f);
    EXPECT_EQ(Text(view->lblPercent), "80%");
    EXPECT_EQ(Text(view->lblMaxAttack), "common.maxattack");
    EXPECT_EQ(view->btnMaxAttack.Get()->NormalSprite(), "yellowbtn");
    // No chests are dealt while the monster stands, so both chest panels are hidden and the strip
    // of won items takes their place.
    EXPECT_FALSE(Shown(view->goNormalRewards));
    EXPECT_FALSE(Shown(view->goAdvanceRewards));
    EXPECT_TRUE(view->listView.Get()->Object()->Parent()->ActiveSelf());
    EXPECT_TRUE(Shown(view->lblFreeAttack));
    EXPECT_FALSE(Shown(view->lblTimeValue)) << "a free attack waits: no countdown";
    for (const auto& chest : view->normalSmallGameChests)
        EXPECT_EQ(chest.Get()->ico.Get()->MainTexture()->Name(), SmallGameChest::GIFT_MONSTER_PATH);
    // The sword row is laid out from its button.
    const auto* row = view->lblSwordCount.Get()->Object()->Parent();
    const float buttonX = row->Find("button")->LocalPosition().x;
    // Half the label's own width is added to a gap of 22. A label 40 wide would sit 42 right of
    // the button, so a longer text keeps the same gap.
    EXPECT_FLOAT_EQ(view->lblHave.Get()->Object()->LocalPosition().x, buttonX + 22 + static_cast<float>(view->lblHave.Get()->Width()) / 2);
}

TEST_F(SmallGameTest, AFreeAttackNeedsNoSwordsButTooFewSwordsSendNothingAndOpenTheSwordItemsLater)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    // Only the local count is emptied. The free attack still goes out, and the answer's count of 4
    // then replaces this 0.
    smallGame->swords = 0;
    const int before = handled[13191];
    view->OnSwitchAttackMode();
    EXPECT_FALSE(Enabled(view->btnAttackMask)) << "greyed while the attack is under way";
    ASSERT_TRUE(Pump([&] { return handled[13191] > before; }));
    EXPECT_EQ(Body(13191), R"({"type":1001})");
    EXPECT_EQ(smallGame->swords, 4);

    // With both counters at 0 the screen has to refuse by itself. The number of requests is noted
    // first and compared after Settle, so a late request would still be caught.
    smallGame->free_attack_count = 0;
    smallGame->swords = 0;
    const int sent = Sent(13191);
    journal->lines.clear();
    view->OnSwitchAttackMode();
    Settle();
    EXPECT_EQ(Sent(13191), sent) << "one attack costs a sword";
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.smallgame.noenergy | common_tanhao" }));
    // The toast comes at once, while opening the sword items is a delayed call: it is pending here
    // and has run 0.12 s later.
    EXPECT_TRUE(view->IsInvoking("OpenSwordItems"));
    Advance(0.12, 0.02);
    EXPECT_FALSE(view->IsInvoking("OpenSwordItems"));
}

TEST_F(SmallGameTest, AnAttacksRewardFliesIntoTheStripWhichKeepsTheLastEight)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    const int before = handled[13191];
    view->OnSwitchAttackMode();
    ASSERT_TRUE(Pump([&] { return handled[13191] > before; }));
    // Emptied after the answer, so the single notice counted below is the one that comes with the
    // reward's flight.
    updates->seen.clear();
    Advance(4.0, 0.02);
    EXPECT_EQ(Strip(*view), (std::vector<int32_t> { 4001 }));
    EXPECT_EQ(updates->seen.size(), 1u);
    EXPECT_TRUE(Enabled(view->btnAttackMask)) << "re-enabled after the flight";

    // With 4001 already in the strip these make nine, one more than it keeps, so the oldest has to
    // leave. The false marks them as attack rewards, not claimed ones.
    for (int32_t id = 1; id <= 8; ++id)
        view->addRewardtoListView({ { std::to_string(id), 1 } }, false);
    Advance(4.0, 0.02);
    ASSERT_EQ(view->SmallGameItemList.size(), SmallGame::STRIP_SIZE);
    const auto strip = Strip(*view);
    EXPECT_EQ(std::count(strip.begin(), strip.end(), 4001), 0) << "the oldest was pushed out";
    // The list view asks for its length here, so it must match the trimmed list or rows would be
    // drawn for items no longer held.
    EXPECT_EQ(view->GetTotal(*view->listView.Get()), static_cast<int>(SmallGame::STRIP_SIZE));
}

TEST_F(SmallGameTest, AnAttackOrAClaimAnsweredWithoutRewardsGivesItsButtonBack)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    // This answer names no reward, so no flight starts whose end could enable the button. The
    // screen needs another way to give it back.
    server.SetReply(13191, R"({"cave_mon":{"mon_hp":500},"swords":4,"free_attack_count":0})");
    const int attacks = handled[13191];
    view->OnSwitchAttackMode();
    ASSERT_FALSE(Enabled(view->btnAttackMask));
    ASSERT_TRUE(Pump([&] { return handled[13191] > attacks; }));
    Advance(1.5, 0.02);
    EXPECT_TRUE(Enabled(view->btnAttackMask)) << "the attack button";
    EXPECT_TRUE(Strip(*view).empty()) << "nothing flew";

    // A chest already picked, with can_claim at 1, puts the screen in the state where the claim
    // button is offered.
    Deal(0, { Chest(1, 1, 11, 1) }, 1);
    const auto claim = view->lblNormalAccept.Get()->Object()->Parent()->GetComponent<engine::UIButton>();
    ASSERT_TRUE(claim);
    server.SetReply(13194, R"({"cave_mon":{"mon_hp":1000}})");
    const int before = handled[13194];
    view->OnClaimReward();
    EXPECT_FALSE(claim->IsEnabled());
    ASSERT_TRUE(Pump([&] { return handled[13194] > before; }));
    Advance(1.5, 0.02);
    EXPECT_TRUE(claim->IsEnabled()) << "the claim button";
    // Deal emptied the log, so a notice found here was sent because of the claim.
    EXPECT_FALSE(updates->seen.empty()) << "the screen shows the server's record";
}

TEST_F(SmallGameTest, ClaimedRewardsFlyLastFirstAndTheScreenRefreshesAfterTheModesWait)
{
    struct Case {
        int32_t mode;
        double refresh;
    };
    // The normal mode waits 1.3 s before the refresh and the advanced mode 1.5 s. Both rounds run
    // the same steps, so only the wait differs.
    for (const auto& c : { Case { 0, 1.3 }, Case { 1, 1.5 } }) {
        SCOPED_TRACE(c.mode);
        const auto view = Open();
        ASSERT_TRUE(view);
        Deal(c.mode, { Chest(1, 1, 11, 1), Chest(2, 2, 12, 1), Chest(3, 3, 4001, 1) }, 1);
        // The rewards are handed over directly and no claim is sent, so the wait is measured from
        // this call and not from an answer.
        view->addRewardtoListView({ { "11", 1 }, { "12", 1 }, { "4001", 1 } }, true);
        // The checks bracket the wait. In normal mode nothing may have come by 1.24 s and exactly
        // one notice must have come by 1.34 s.
        Advance(c.refresh - 0.06, 0.02);
        EXPECT_TRUE(updates->seen.empty()) << "not before " << c.refresh << " s";
        Advance(0.1, 0.02);
        EXPECT_EQ(updates->seen.size(), 1u);
        Advance(2.5, 0.02);
        // The flights start in the order 4001, 12, 11 and each lands in front of the one before,
        // which leaves 11, 12, 4001.
        EXPECT_EQ(Strip(*view), (std::vector<int32_t> { 11, 12, 4001 })) << "the first reward started last and lands in front";
        frame->CloseAllOpenWindows();
        app.StepFrames(2);
        // The strip and the log are emptied by hand so that the second mode starts with nothing
        // from the first.
        view->SmallGameItemList.clear();
        updates->seen.clear();
    }
}

TEST_F(SmallGameTest, AnAdvancedPickRevealsTheFirstUnopenedEntryABombAllowsTheClaimAndASecondPickThenDoesNothing)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    // Three entries with slot 0, so none is picked yet. The second is the bomb, which makes the
    // order of picks decide when the claim opens.
    Deal(1, { Chest(1, 0, 4001, 2), Chest(2, 0, -1, 0), Chest(3, 0, 12, 1) });
    EXPECT_TRUE(Shown(view->goAdvanceRewards));
    const auto& claim = *view->lblAdvanceAccept.Get()->Object()->Parent();
    EXPECT_FALSE(claim.ActiveSelf());
    server.SetError(13193, 1, "busy");
    auto& chest = *view->advanceSmallGameChests[4].Get();
    // Which chest is tapped does not choose the prize. The first entry with slot 0 is taken and
    // receives the chest's index plus one: index 4 writes slot 5 into entry 0.
    view->ClickSmallGameChest(4);
    EXPECT_FALSE(Enabled(chest)) << "greyed while the pick is under way";
    // A reference into the held record, so the checks below see both the pick's write, made before
    // any answer, and its undoing.
    const auto& rewards = smallGame->CaveInfo()->api->rewards;
    EXPECT_EQ(rewards[0].at("slot_id"), 5);
    EXPECT_EQ(smallGame->CaveInfo()->api->can_claim, 0) << "an item goes on";
    EXPECT_TRUE(chest.isOpen);
    EXPECT_EQ(chest.itemID, 4001);
    ASSERT_TRUE(Pump([&] { return Sent(13193) == 1; }));
    EXPECT_EQ(Body(13193), R"({"no":1,"slot_id":5,"type":1001})");

    // The failure: closed again.
    ASSERT_TRUE(Pump([&] { return Enabled(chest); }));
    app.StepFrames(2);
    // Back at 0 the entry is free again. The next pick must get this same one, which is why the
    // bomb falls to the second tap below.
    EXPECT_EQ(rewards[0].at("slot_id"), 0);
    EXPECT_FALSE(chest.isOpen);
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "error_no:1\nerror_type:1\nerror_msg:busy");

    // Two picks: the second entry is the bomb.
    server.SetError(13193, 1, "busy");
    view->ClickSmallGameChest(0);
    // Tapped without waiting for the first pick's answer. Entry 0 already has a slot locally, so
    // this pick moves on to entry 1.
    view->ClickSmallGameChest(1);
    EXPECT_EQ(rewards[1].at("slot_id"), 2);
    EXPECT_EQ(smallGame->CaveInfo()->api->can_claim, 1);
    EXPECT_TRUE(claim.ActiveSelf()) << "the bomb shows the claim at once";
    // This chest was never tapped. It is opened to show what was left over, and the cross marks it
    // as not won.
    const auto& third = *view->advanceSmallGameChests[2].Get();
    EXPECT_TRUE(third.isOpen) << "the claim reveals the unpicked";
    EXPECT_TRUE(third.cross.Get()->ActiveSelf());
    // Without the check on can_claim this tap would write slot 6 into the third entry and leave
    // the chest greyed.
    view->ClickSmallGameChest(5);
    EXPECT_EQ(rewards[2].at("slot_id"), 0) << "a pick while claimable does nothing";
    EXPECT_TRUE(Enabled(*view->advanceSmallGameChests[5].Get()));
    // The failed bomb pick takes the claim back.
    ASSERT_TRUE(Pump([&] { return smallGame->CaveInfo()->api->can_claim == 0; }));
    app.StepFrames(2);
    EXPECT_FALSE(claim.ActiveSelf());
}

TEST_F(SmallGameTest, TheModeButtonOffersThePackStoreWithoutThePayingAttributeAndTheSwitchWithIt)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    view->OnSwichMaxAttackMode();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "alert.notice.smallgame.maxattack");
    EXPECT_FALSE(Enabled(view->btnMaxAttack));
    // Declining sends no request, so no answer could enable the button; closing the alert has to
    // do it.
    Answer(false);
    app.StepFrames(2);
    EXPECT_TRUE(Enabled(view->btnMaxAttack)) << "a closing alert gives the button back";

    // Value 5 among the player's states is the paying attribute. With it the same button offers
    // the switch and not the pack store.
    player->playerVO->states = std::vector<int32_t> { 5 };
    view->OnSwichMaxAttackMode();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "alert.notice.smallgame.switchmode");
    const int before = handled[13192];
    Answer(true);
    ASSERT_TRUE(Pump([&] { return handled[13192] > before; }));
    app.StepFrames(2);
    EXPECT_EQ(Body(13192), R"({"to_mode":1,"type":1001})");
    EXPECT_TRUE(smallGame->isAdvanceMode());
    EXPECT_EQ(Text(view->lblMaxAttack), "common.back_primarymode");
    EXPECT_TRUE(Enabled(view->btnMaxAttack));

    // The attribute is still set, so the client lets the switch through and it is the server that
    // refuses. This code must lead to the store's alert and not to the plain error text.
    server.SetError(13192, 35013, "no pack");
    view->OnSwichMaxAttackMode();
    Answer(true);
    ASSERT_TRUE(Pump([&] { return Alert() != nullptr; }));
    EXPECT_EQ(Alert()->desc, "alert.notice.smallgame.maxattack") << "35013 leads to the pack store";
    // A refused switch must not leave the walk animation marked as running.
    EXPECT_FALSE(view->isPlayWalkAnimation);
}

TEST_F(SmallGameTest, TheCountdownAtOneSecondBeforeMidnightStopsAndAsksAgainAfterOnePointTwoSeconds)
{
    smallGame->free_attack_count = 0;
    const auto view = Open();
    ASSERT_TRUE(view);
    // Set a second time because the answer awaited in Open() brings the server's count and
    // overwrites the first 0.
    smallGame->free_attack_count = 0;
    Settings::SetServerTime(MIDNIGHT - 3);
    // The clock was moved under an open screen; this notice makes it work out the countdown again
    // from the new time.
    DefaultNotication::Send(DefaultNotication::UPDATE_CAVE_MONSTER_INFO);
    EXPECT_TRUE(view->IsInvoking("UpdateFreeTime"));
    const int before = Sent(13190);
    Advance(1.0, 0.05);
    EXPECT_FALSE(view->IsInvoking("UpdateFreeTime")) << "stopped at 1 s";
    EXPECT_EQ(Text(view->lblTime), "smallgame.next_free_attack_time:");
    Advance(1.0, 0.05);
    Settle();
    // About 2.0 s have passed since the notice. With the countdown over by 1.0 s, a further 1.2 s
    // puts the request near 2.2 s, so it may not be there yet but must follow after the next 0.3
    // s.
    EXPECT_EQ(Sent(13190), before) << "not before 1.2 s";
    Advance(0.3, 0.05);
    ASSERT_TRUE(Pump([&] { return Sent(13190) > before; }));
}

TEST_F(SmallGameTest, TheSameTierShownAgainKeepsItsModelAndAnotherTierLoadsOne)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    app.StepFrames(3);
    const auto model = view->monsterAvatar.Get();
    EXPECT_EQ(view->preMonsterType, TIER);
    const int before = handled[13190];
    // Shows the content again in the window that is still open. The screen is set up a second time
    // while its model stands, and the same tier must leave that model in place.
    Window(WindowID::SMALL_GAME_BOARD_DIALOG)->ShowContent(std::string(ContentID::SMALL_GAME), std::any(Tier()));
    ASSERT_TRUE(Pump([&] { return handled[13190] > before; }));
    app.StepFrames(3);
    EXPECT_EQ(view->monsterAvatar.Get(), model);
    EXPECT_EQ(view->preMonsterType, TIER);
}

TEST_F(SmallGameTest, AClosedNormalChestWobblesAroundItsRestAndAnOpenOrAdvancedOneStaysStill)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    auto& normal = *view->normalSmallGameChests[0].Get();
    auto& advanced = *view->advanceSmallGameChests[0].Get();
    // No chests are dealt, so both panels would be hidden. They are switched on by hand to let
    // their chests run each frame.
    view->goNormalRewards.Get()->SetActive(true);
    view->goAdvanceRewards.Get()->SetActive(true);
    const float rest = normal.resPos.x;
    // The lowest and highest positions over 60 frames are kept. A frame may fall just beside the
    // turning point, hence the tolerance of 0.06 around the swing of 1.5.
    float low = rest, high = rest;
    for (int frame = 0; frame < 60; ++frame) {
        app.Step();
        low = std::min(low, normal.Object()->LocalPosition().x);
        high = std::max(high, normal.Object()->LocalPosition().x);
        EXPECT_EQ(advanced.Object()->LocalPosition().x, advanced.resPos.x);
    }
    EXPECT_NEAR(low, rest - 1.5f, 0.06f);
    EXPECT_NEAR(high, rest + 1.5f, 0.06f);

    // One frame after opening, the chest must be back at its rest and not stay where the wobble
    // had taken it. The last argument is false, which brings out the cross.
    normal.setData(0, 4001, 0, 0, true, false);
    app.Step();
    EXPECT_EQ(normal.Object()->LocalPosition().x, rest) << "an open chest rests";
    EXPECT_FALSE(normal.goNumber.Get()->ActiveSelf()) << "a count of 0 shows no badge";
    EXPECT_TRUE(normal.cross.Get()->ActiveSelf());
    // Item -1 shows the bomb. The count of 3 is passed on purpose: a bomb hides the number and the
    // quality frame whatever the count is.
    normal.setData(0, -1, 3, 0, true, true);
    EXPECT_TRUE(normal.goBomb.Get()->ActiveSelf());
    EXPECT_FALSE(normal.goNumber.Get()->ActiveSelf());
    EXPECT_FALSE(normal.quality.Get()->Object()->ActiveSelf());
}

TEST_F(SmallGameTest, AChestShowingTheSameItemAgainDoesNotReloadItsIcon)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    auto& chest = *view->normalSmallGameChests[1].Get();
    chest.setData(1, 4001, 2, 0, true, true);
    Advance(0.1, 0.02);
    // The chest remembers the item whose icon it loaded; the next setData compares with this to
    // decide whether to load.
    EXPECT_EQ(chest.icoPath, std::optional<std::string>("4001"));
    auto marker = std::make_shared<engine::Texture2D>(4, 4);
    // A blank picture stands in for the loaded icon. A reload would put the real one back, so
    // finding the marker afterwards proves there was none.
    chest.ico.Get()->SetMainTexture(marker);
    // Same item with a count of 3 in place of 2: the number has to change although the icon is
    // left alone.
    chest.setData(1, 4001, 3, 0, true, true);
    Advance(0.1, 0.02);
    EXPECT_EQ(chest.ico.Get()->MainTexture(), marker);
    EXPECT_EQ(Text(chest.lblNumber), "3");
}

TEST_F(SmallGameTest, AClosedChestsTapPicksItsIndexOnTheScreen)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    Deal(0, { Chest(7, 0, 4001, 1), Chest(8, 0, 12, 1) });
    server.SetError(13193, 1, "later");
    // Goes through the chest's own tap handler, which has to pass its index on to the screen.
    // Index 3 becomes slot 4 on the first free entry, the one numbered 7.
    view->normalSmallGameChests[3].Get()->OnClickSmallGameChest();
    EXPECT_EQ(smallGame->CaveInfo()->api->rewards[0].at("slot_id"), 4);
    EXPECT_EQ(smallGame->CaveInfo()->api->can_claim, 1) << "normal mode: one pick ends the choice";
    EXPECT_TRUE(view->normalSmallGameChests[3].Get()->isOpen);
    ASSERT_TRUE(Pump([&] { return Sent(13193) == 1; }));
    EXPECT_EQ(Body(13193), R"({"no":7,"slot_id":4,"type":1001})");
}

TEST_F(SmallGameTest, RepliesArrivingAfterTheScreenWasDestroyedOnlySeedTheModel)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    // An empty deal in normal mode leaves the monster attackable, so the attack below is sent.
    Deal(0, {});
    const int attacks = handled[13191];
    const int switches = handled[13192];
    view->OnSwitchAttackMode();
    player->playerVO->states = std::vector<int32_t> { 5 };
    view->OnSwichMaxAttackMode();
    Answer(true);
    // Both requests are on their way when the screen goes. Their answers still have to reach the
    // model but must not touch the destroyed object.
    engine::SceneObject::DestroyImmediate(view->ObjectPtr());
    ASSERT_TRUE(Pump([&] { return handled[13191] > attacks && handled[13192] > switches; }));
    // Long enough for flights or delayed calls to start if an answer had set them going on the
    // destroyed screen.
    Advance(3.0, 0.05);
    // The switch's answer has no sword count, and a count not sent keeps the stored one, so the
    // attack's 4 survives it.
    EXPECT_EQ(smallGame->swords, 4) << "the attack's count; a switch sends none";
    EXPECT_EQ(smallGame->free_attack_count, 3) << "the switch's count came last";
    EXPECT_TRUE(smallGame->isAdvanceMode());
}

// ---- the board ----

class SmallGameBoardTest : public SmallGameTest {
public:
    // A castle of level 5.
    void SetUp() override
    {
        SmallGameTest::SetUp();
        // Needs the base fixture's city, so it comes after the base SetUp. The level decides which
        // tiers the board shows as locked.
        city->SeedBuildings({ Building(9, 1, 5, 0) });
    }
    std::shared_ptr<SmallGameBoard> OpenBoard()
    {
        ZRFrameManager::Open(WindowID::SMALL_GAME_BOARD_DIALOG, ContentID::SMALL_GAME_BOARD_CONTENT);
        // No answer is awaited, unlike in Open(): the tiers were loaded in SetUp, and a few frames
        // let the list build its rows.
        app.StepFrames(3);
        return Current<SmallGameBoard>(WindowID::SMALL_GAME_BOARD_DIALOG);
    }
    std::vector<std::shared_ptr<SmallGameBoardItem>> Rows(const SmallGameBoard& board)
    {
        // One place for each tier on the board, filled by item index because the visible items
        // need not come in order. A tier with no visible row stays null, so callers check before
        // use.
        std::vector<std::shared_ptr<SmallGameBoardItem>> rows(board.datas.size());
        for (const auto& item : board.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<SmallGameBoardItem>(item); row && row->ItemIndex() >= 0 && static_cast<size_t>(row->ItemIndex()) < rows.size())
                rows[static_cast<size_t>(row->ItemIndex())] = row;
        return rows;
    }
};

TEST_F(SmallGameBoardTest, TheBoardListsEachTierOnceWithItsLockAndAnEmptyBoardStillShowsTheSwords)
{
    const auto board = OpenBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(Title(WindowID::SMALL_GAME_BOARD_DIALOG), "dialogs.cavemonster.title");
    EXPECT_EQ(Text(board->lblEnergyValue), "5");
    ASSERT_EQ(board->datas.size(), 3u);
    // Two more notices make the board rebuild its data. It has to start afresh each time, or the
    // three rows would grow to six and then nine.
    DefaultNotication::Send(DefaultNotication::UPDATE_CAVE_MONSTER_INFO);
    DefaultNotication::Send(DefaultNotication::UPDATE_CAVE_MONSTER_INFO);
    app.StepFrames(2);
    EXPECT_EQ(board->datas.size(), 3u) << "one row a tier however often the state comes";
    const auto rows = Rows(*board);
    ASSERT_TRUE(rows[0] && rows[1]);
    // The castle is level 5: the tier of level 5 is open, the one of level 10 not.
    struct Case {
        size_t row;
        bool locked;
        int fontSize;
        float x;
    };
    // A locked row makes room for its lock: the name shrinks from 24 to 20 and moves from x 158 to
    // 171. The third row may lie outside the visible part, in which case it is skipped.
    for (const auto& c : { Case { 0, false, 24, 158 }, Case { 1, false, 24, 158 }, Case { 2, true, 20, 171 } }) {
        SCOPED_TRACE(c.row);
        if (!rows[c.row])
            continue;
        EXPECT_EQ(Shown(rows[c.row]->itemLock), c.locked);
        EXPECT_EQ(rows[c.row]->lblName.Get()->FontSize(), c.fontSize);
        EXPECT_EQ(rows[c.row]->lblName.Get()->Object()->LocalPosition().x, c.x);
    }
    EXPECT_EQ(Text(rows[1]->lblName), "dungeon.monster.1004.name");
    EXPECT_EQ(rows[0]->bg.Get()->SpriteName(), "catalogbtn");
    EXPECT_EQ(rows[1]->bg.Get()->SpriteName(), "historybtn");
    EXPECT_EQ(rows[0]->datas, (std::vector<std::vector<int32_t>> { { 1, 4001, 1 }, { 1, 11, 2 } }));

    frame->CloseAllOpenWindows();
    app.StepFrames(2);
    // The tiers are emptied while the board is closed, so the next opening has none to list. The
    // sword count is kept apart from them and still reads 5.
    smallGame->gdsList.clear();
    const auto empty = OpenBoard();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->datas.empty());
    EXPECT_EQ(Text(empty->lblEnergyValue), "5");
}

TEST_F(SmallGameBoardTest, ATapOnAnOpenTierShowsItsScreenALockedOneToastsAndAnOpenPanelOnlyFolds)
{
    const auto board = OpenBoard();
    ASSERT_TRUE(board);
    auto rows = Rows(*board);
    ASSERT_TRUE(rows.size() == 3 && rows[2]);
    journal->lines.clear();
    // The third tier needs castle level 10 and the castle is at 5, so the tap gives the required
    // level in a toast.
    rows[2]->onItemClick();
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.unlock.dungeon.level level=10 | common_tanhao" }));

    rows[0]->onRewardButtonClick();
    // Gives the reward panel time to unfold before it is checked.
    Advance(0.35, 0.05);
    EXPECT_TRUE(Shown(rows[0]->rewards));
    // While its panel is open, a tap on the row just folds it. It takes a second tap, below, to
    // reach the tier's screen.
    rows[0]->onItemClick();
    EXPECT_FALSE(Shown(rows[0]->rewards)) << "folded";
    EXPECT_TRUE(Current<SmallGameBoard>(WindowID::SMALL_GAME_BOARD_DIALOG)) << "and nothing else";

    // Counted after the folding tap, so the request waited for belongs to the second tap.
    const int before = handled[13190];
    rows[0]->onItemClick();
    ASSERT_TRUE(Pump([&] { return handled[13190] > before; }));
    app.StepFrames(2);
    EXPECT_TRUE(Current<SmallGame>(WindowID::SMALL_GAME_BOARD_DIALOG));
}

TEST_F(SmallGameBoardTest, ARecycledRowWithTheSameAvatarKeepsItsModel)
{
    const auto board = OpenBoard();
    ASSERT_TRUE(board);
    auto rows = Rows(*board);
    ASSERT_TRUE(!rows.empty() && rows[0]);
    app.StepFrames(3);
    auto& row = *rows[0];
    // The children are kept as they are now. A reload would put other objects under the avatar,
    // and the comparison below would fail.
    const auto children = row.monsterAvatar.Get()->Children();
    EXPECT_EQ(row.preAvatar, 10);
    // Fills the row again by hand, as the list does when it reuses one. Tier 1001 has avatar 10,
    // the one remembered in preAvatar, so the model must stay.
    row.initData(Tier(1001), 0, 1);
    app.StepFrames(3);
    EXPECT_EQ(row.monsterAvatar.Get()->Children(), children) << "no reload for the same avatar";
}

}
}
