// The obtain chest dialog on a real frame: the open button's price, the gold check, the
// two reward lists and their layout, the guaranteed-reward tip and where the gains fly from.
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/events/loginchest/ObtainChestView.h"
#include "tests/game/events/loginchest/LoginChestFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/list/ZRListView.h"
#include <map>

namespace loginchesttest {
namespace {

using Codes = std::vector<int32_t>;

// Chests reach this dialog the way the login dialog hands them over, through the proxy, so the
// callback for late rewards is part of what is tested.
class ObtainChestTest : public LoginChestDialogTest {
public:
    // The chest of type as the login dialog hands it over; opened keeps the rewards the
    // dialog would fly when it was closed first.
    std::shared_ptr<ObtainChestView> Open(int32_t type)
    {
        // The callback notes how many different items the rewards held, or 0 without an inventory.
        // An entry in opened therefore means that the proxy's caller was given the rewards and not
        // the dialog.
        auto chest = chests->GetLoginBoxByType(type);
        chests->OpenChestRewards(chest, [this](const ZRServer::ApiReceiveRewardsVO& r) { opened.push_back(r.inventory ? r.inventory->size() : 0); });
        app.Step();
        return Current<ObtainChestView>(WindowID::OBTAIN_CHEST_DIALOG);
    }
    // Three chests, the one of type with the rewards and free opens given.
    void SeedWith(int32_t type, const std::string& rewards, int32_t free = 0, int32_t opened = 0)
    {
        // The chosen chest gets a maximum of 50, which leaves room for the tests that start with
        // ten opens made. The other two only fill up the list.
        std::vector<std::string> list;
        for (int32_t t = 1; t <= 3; ++t)
            list.push_back(t == type ? ChestJson(t, 60, opened, 50, free, rewards) : ChestJson(t, 60, 0, 5, 0));
        Seed(list);
    }
    // Entries(2, 50) gives {{1,4001,{1,3},50},{1,4002,{1,3},50}}. The ids go round in fours, so a
    // fifth entry would be 4001 again. A fourth of 100 makes the entries fixed, anything lower
    // random.
    static std::string Entries(int n, int32_t fourth, int32_t firstId = 4001)
    {
        std::string out = "{";
        for (int i = 0; i < n; ++i)
            out += (i ? "," : "") + std::string("{1,") + std::to_string(firstId + i % 4) + ",{1,3}," + std::to_string(fourth) + "}";
        return out + "}";
    }
    static bool Draggable(const engine::Weak<ZRListView>& list) { return list.Get()->dragPanel.Get()->Enabled(); }
    std::vector<size_t> opened;
};

TEST_F(ObtainChestTest, TheButtonSaysHowTheOpenIsPaid)
{
    struct Case {
        const char* name;
        int32_t free, keys;
        std::string button, price, icon;
        bool iconShown;
    };
    // A free open comes before gold, and a key comes before gold. Button text and price exclude
    // each other: where one is shown the other is empty. The gold price is the largest int32, the
    // value for a price that is not configured.
    const Case cases[] = {
        { "a free open", 1, 0, "common.freeopen", "", "", false },
        { "no key: gold", 0, 0, "", "2147483647", "ico_gold", true },
        { "a key", 0, 2, "", "X 1", "silverkey", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded in each case, so the two keys of the last one are not there in the others, nor
        // left over from them.
        items->SeedPlayerItem(40907, c.keys);
        SeedWith(LoginChestType::silver, Entries(1, 100), c.free);
        auto view = Open(LoginChestType::silver);
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblBtn), c.button);
        EXPECT_EQ(Text(view->lblCount), c.price);
        EXPECT_EQ(Shown(view->imgKey), c.iconShown);
        if (c.iconShown) {
            EXPECT_EQ(view->imgKey.Get()->SpriteName(), c.icon);
            // Half its width to the right, so a label centred on its position begins at 0 however
            // long the price is.
            EXPECT_FLOAT_EQ(view->lblCount.Get()->Object()->LocalPosition().x, static_cast<float>(view->lblCount.Get()->Width()) / 2);
        }
        ZRFrameManager::Instance()->Hide(std::string(WindowID::OBTAIN_CHEST_DIALOG));
    }
}

TEST_F(ObtainChestTest, WithoutAFreeOpenOrAKeyTheGoldIsCheckedFirst)
{
    // Gold costs 900 here, more than the 500 held, so the open must stop before any request is
    // sent.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n160002,SILVER,200\n160003,GOLD,900\n");
    SeedWith(LoginChestType::gold, Entries(1, 100));
    auto view = Open(LoginChestType::gold);
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblCount), "900");
    EXPECT_EQ(SentBy([&] { view->OnOpenChest(); }), Codes {}) << "500 gold held: short";

    // The open dialog takes the new list, and the same view now has a free open. The gold is still
    // short, so the request shows that the check is passed over.
    SeedWith(LoginChestType::gold, Entries(1, 100), 1);
    app.Step();
    EXPECT_EQ(SentBy([&] { view->OnOpenChest(); }), Codes { 13311 }) << "a free open needs no gold";
    EXPECT_EQ(Body(13311), R"({"chest_type":3})");
}

TEST_F(ObtainChestTest, TheListsFollowTheirEntriesEmptyCentredOrDraggable)
{
    struct Case {
        const char* name;
        std::string rewards;
        size_t fixed, random;
        bool fixEmpty, randEmpty, fixDrag;
    };
    // The second row puts one entry on each side of the limit: 99 goes to the random list and 100
    // to the fixed one. Three and four fixed entries are the two sides of dragging: three fit and
    // stay still, four need it.
    const Case cases[] = {
        { "no fixed entries", Entries(2, 50), 0, 2, true, false, false },
        { "99 is random, 100 fixed", "{{1,4001,{1,3},99},{1,4002,{2,5},100}}", 1, 1, false, false, false },
        { "three fixed", Entries(3, 100), 3, 0, false, true, false },
        { "four fixed", Entries(4, 100), 4, 0, false, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedWith(LoginChestType::silver, c.rewards);
        auto view = Open(LoginChestType::silver);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->fixItemList.size(), c.fixed);
        EXPECT_EQ(view->randItemList.size(), c.random);
        EXPECT_EQ(Shown(view->fixEmpty), c.fixEmpty);
        EXPECT_EQ(Shown(view->randEmpty), c.randEmpty);
        EXPECT_EQ(Shown(view->fixListView), !c.fixEmpty);
        // An empty list is hidden, so whether it could be dragged says nothing.
        if (!c.fixEmpty) {
            EXPECT_EQ(Draggable(view->fixListView), c.fixDrag);
        }
        ZRFrameManager::Instance()->Hide(std::string(WindowID::OBTAIN_CHEST_DIALOG));
        // The layout is changed by what a list holds, so each case gets a new frame and none
        // starts from the positions of the one before.
        DestroyObjects();
        MakeFrame();
    }
}

TEST_F(ObtainChestTest, ThreeFixedRewardsAreCentredInTheirListAndRowsShowRangesOrAmounts)
{
    // Three fixed items and one random entry of kind 2, which is read as a resource and not as an
    // item.
    SeedWith(LoginChestType::silver, "{{1,4001,{1,3},100},{1,4002,{2,5},100},{1,4003,{1,1},100},{2,1,{500,500},40}}");
    auto view = Open(LoginChestType::silver);
    ASSERT_TRUE(view);
    auto list = view->fixListView.Get();
    const auto region = view->fixclipRegion;
    const float w = list->cellWidth * 3;
    ASSERT_GT(region[2], w) << "the template's region is wider than three rows";
    // The list moves right by half the space the rows leave free. With a region 500 wide and rows
    // taking 300, the shift would be 100.
    EXPECT_FLOAT_EQ(list->Object()->LocalPosition().x, view->fixclipPosition[0] + (region[2] - w) / 2);
    const auto clip = list->panel.Get()->BaseClipRegion();
    // The clip is cut to the rows as well. Its x is the centre, so w / 2 puts the left edge at 0,
    // where the first row begins.
    EXPECT_FLOAT_EQ(clip.z, w);
    EXPECT_FLOAT_EQ(clip.x, w / 2);
    // The collider has to match the new clip, or touches would land beside the rows that are
    // shown.
    EXPECT_EQ(list->Object()->GetComponent<engine::BoxCollider>()->Size(), (engine::Vector3 { w, clip.w, 1 }));
    EXPECT_FALSE(Draggable(view->fixListView));

    ASSERT_EQ(view->fixItemList.size(), 3u);
    // The pair {2,5} is kept as a range from 2 to 5 and the plain count stays 0. The resource
    // below has {500,500} and gets a count of 500.
    EXPECT_EQ(view->fixItemList[1]->sCount, 2);
    EXPECT_EQ(view->fixItemList[1]->tCount, 5);
    EXPECT_EQ(view->fixItemList[1]->count, 0);
    ASSERT_EQ(view->randItemList.size(), 1u);
    EXPECT_EQ(view->randItemList[0]->type, RewardType::RESOURCE);
    EXPECT_EQ(view->randItemList[0]->count, 500);
    app.Step();
    std::vector<std::string> counts;
    for (const auto& row : list->VisibleItems())
        if (auto r = std::dynamic_pointer_cast<ActivityLoginItem>(row))
            counts.push_back(Text(r->lblCount));
    // Items show a range even when both ends are equal, as in the last one.
    EXPECT_EQ(counts, (std::vector<std::string> { "x1~3", "x2~5", "x1~1" }));

    // The same chest again (a new list after an open) keeps the list where it was.
    const auto at = list->Object()->LocalPosition();
    // The shift is worked out from the stored clip position. Added to the current position
    // instead, it would push the list further right with each new chest.
    view->SetData(chests->GetLoginBoxByType(LoginChestType::silver));
    EXPECT_EQ(list->Object()->LocalPosition(), at);
}

TEST_F(ObtainChestTest, TheTipCountsOpensToTheGuaranteedRewardAndMovesTheRandomList)
{
    struct Case {
        int32_t type, opened;
        bool tip;
        float listY;
    };
    // The step is 10 here: three opens leave 7 to go, and ten begin a new round with 10. With the
    // tip shown, the list and its background both sit 15 lower, at -365 and -418 instead of -350
    // and -403. Bronze has no tip and keeps the higher place.
    for (const Case& c : { Case { 2, 3, true, -365 }, Case { 2, 10, true, -365 }, Case { 1, 3, false, -350 } }) {
        SCOPED_TRACE(c.type);
        SeedWith(c.type, Entries(2, 50), 0, c.opened);
        auto view = Open(c.type);
        ASSERT_TRUE(view);
        EXPECT_EQ(Shown(view->randTipGroup), c.tip) << "the bronze chest has no tip";
        if (c.tip) {
            EXPECT_EQ(Text(view->lblRandomTip), "tip.chest.must.times times=" + std::to_string(10 - c.opened % 10));
        }
        EXPECT_FLOAT_EQ(view->randListView.Get()->Object()->LocalPosition().y, c.listY);
        EXPECT_FLOAT_EQ(view->randListBg.Get()->Object()->LocalPosition().y, c.tip ? -418 : -403);
        ZRFrameManager::Instance()->Hide(std::string(WindowID::OBTAIN_CHEST_DIALOG));
    }
}

TEST_F(ObtainChestTest, GainsFlyFromTheListTheyBelongToAndALateReplyGoesToTheLoginDialog)
{
    // 4001 is a fixed reward and 4002 a random one. The free open lets the request go out without
    // a key or gold.
    SeedWith(LoginChestType::silver, "{{1,4001,{1,3},100},{1,4002,{1,1},50}}", 1);
    auto view = Open(LoginChestType::silver);
    ASSERT_TRUE(view);
    // The reply brings the fixed item 4001, then 4003, which the table does not list at all, and
    // some food. It also carries the new chest list, in which silver has used its free open.
    server.SetReply(13311, R"({"rewards":{"inventory":{"4001":2,"4003":1},"player_resource":{"id":1001,"food":10}},"chest_list":[)"
            + ChestJson(1, 60, 0, 3, 0) + "," + ChestJson(2, 60, 1, 50, 0) + "]}");
    EXPECT_EQ(SentBy([&] { view->OnOpenChest(); }), Codes { 13311 });
    // One flight for each list, the fixed one first; the checks below rely on that order.
    ASSERT_EQ(flights->flights.size(), 2u);
    const auto fixedAt = view->fixListBg.Get()->Object()->Position();
    const auto randomAt = view->randListBg.Get()->Object()->Position();
    EXPECT_EQ((engine::Vector3 { flights->flights[0]->x, flights->flights[0]->y, flights->flights[0]->z }), fixedAt);
    EXPECT_EQ(flights->flights[0]->rewards.inventory, (ZR::IdCounts { { "4001", 2 } }));
    EXPECT_EQ((engine::Vector3 { flights->flights[1]->x, flights->flights[1]->y, flights->flights[1]->z }), randomAt);
    EXPECT_EQ(flights->flights[1]->rewards.inventory, (ZR::IdCounts { { "4003", 1 } })) << "an item no fixed entry names";
    EXPECT_FALSE(flights->flights[1]->rewards.player_resource) << "resources do not fly";
    // The dialog was there to fly the gains itself, so the callback must stay silent. Otherwise
    // the same rewards would fly twice.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Text(view->lblBtn), "") << "the new list's chest: no free open left";

    // A new free open, so that the second request also goes out without payment.
    SeedWith(LoginChestType::silver, Entries(1, 100), 1);
    view->OnOpenChest();
    // Closed after the request and before its reply is handled, so the rewards have to take the
    // other way out, through the callback.
    ZRFrameManager::Instance()->Hide(std::string(WindowID::OBTAIN_CHEST_DIALOG));
    DestroyObjects();
    ASSERT_TRUE(ServerGot(13311, 2));
    Settle();
    // The 2 is the number of different items in the reply, 4001 and 4003, and not a number of
    // calls. The one entry shows that the callback ran once.
    EXPECT_EQ(opened, std::vector<size_t> { 2 }) << "closed first: the login dialog's callback flies them";
    EXPECT_EQ(flights->flights.size(), 2u);
}

TEST_F(ObtainChestTest, AnUnreadableRewardTableShowsBothListsEmptyAndIsLogged)
{
    SeedWith(LoginChestType::gold, "{{1,2");
    // In place before the dialog opens, because the table is read and the message logged on the
    // way.
    LogCapture log;
    auto view = Open(LoginChestType::gold);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(view->fixEmpty));
    EXPECT_TRUE(Shown(view->randEmpty));
    // The chest's id is its type times 100 plus 1, so gold is 301. The message comes once,
    // although two lists stay empty.
    EXPECT_EQ(log.Count("ObtainChestView: chest 301 has a reward table that does not read; no rewards shown"), 1);
}

}
}
