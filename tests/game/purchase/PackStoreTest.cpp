// The pack store dialog, its rows and reward tiles, and the pack reward view, on a real
// frame over the devserver's pack list.
#include "content/bundles/Bundles.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/purchase/DailyIAPItem.h"
#include "game/purchase/DailyIapView.h"
#include "game/purchase/IAPAdvanceItem.h"
#include "game/purchase/IAPItem.h"
#include "game/purchase/IAPRandomGridItem.h"
#include "game/purchase/IAPRandomItem.h"
#include "game/purchase/IAPRandomView.h"
#include "game/purchase/IAPRewardItem.h"
#include "game/purchase/IAPRewardView.h"
#include "game/purchase/IAPView.h"
#include "game/purchase/PackPicture.h"
#include "game/purchase/PurchaseTemplates.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowStyle.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/EquipmentDetailData.h"
#include "ui/widgets/RewardListItem.h"
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

using Rewards = std::vector<std::vector<int32_t>>;

// The echoing texts, but the first pack's description is a hidden one.
struct Texts final : II18n {
    // Passes each key on to the echoing service except one, whose text begins with "@@", the mark
    // that keeps a description off the daily offers.
    std::string T(std::string_view key, const std::map<std::string, std::string>& pairs) override
    {
        return key == "pack.1.desc" ? "@@ hidden" : echo.T(key, pairs);
    }
    bool Contain(std::string_view) override { return true; }
    gametest::EchoI18n echo;
};

class PackStoreTest : public DialogTest<AllianceCatalogueTest> {
public:
    // The base fixture comes up first because gds, app and journal are used below. Templates,
    // prefab library and proxies are registered before the frame is made, and the journal is
    // cleared last so that a test reads only the lines it caused.
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        FrameTemplates::Register();
        PurchaseTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        PurchaseTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PrefabManager>());
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        // The world's two materials its packs give.
        gds->SetGDSText(GDS::GDS_items, std::string(ITEMS) + "11,5,0,item.11.name,material_crystal_1,,0,0,0,1,0,1,,0,1\n"
                                                             "12,5,0,item.12.name,material_crystal_2,,0,0,0,1,0,1,,0,1\n");
        MakeFrame();
        app.Step();
        journal->lines.clear();
    }
    // Scene objects go while the base fixture still stands. The resources are cleared last, so
    // textures and the prefab library registered by one test do not reach the next.
    void TearDown() override
    {
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // Builds a pack without options. The reward text is a list of [kind, id, count]; in these
    // tests kind 1 is an item, 2 gold, 3 alliance funds and 6 a piece of equipment. Purchases left
    // are limit less bought, and a limit of 0 is the default.
    static ZRClient::IapPtr Pack(int32_t id, int32_t type, int32_t gold = 100, int32_t limit = 0, int32_t bought = 0, std::string reward = "")
    {
        IapGDS row;
        row.iap_id = id;
        row.iap_name = "pack." + std::to_string(id);
        row.iap_type = type;
        row.iap_gold = gold;
        row.iap_limit = limit;
        row.iap_value = 50;
        row.iap_reward = std::move(reward);
        return std::make_shared<ZRClient::IapVO>(id, 0, bought, row, -1, std::nullopt);
    }
    // A pack with options: one option row per choice text.
    static ZRClient::IapPtr Options(int32_t id, int32_t type, const std::vector<std::string>& choices, std::string reward)
    {
        IapGDS row;
        row.iap_id = id;
        row.iap_name = "pack." + std::to_string(id);
        row.iap_type = type;
        row.group_id = 4;
        row.iap_reward = std::move(reward);
        std::vector<IapGDS> groups;
        // Each option row is a copy of the finished base row and differs only in its choice text,
        // so the base fields, gifts included, must be set before this loop.
        for (const auto& choice : choices) {
            IapGDS option = row;
            option.iap_reward_choose = choice;
            groups.push_back(option);
        }
        return std::make_shared<ZRClient::IapVO>(id, 0, 0, row, -1, groups);
    }
    // The caller fills payment->iapList first, since the dialog pages what it finds there. The
    // result can be null when the dialog is not open, so callers assert it before use.
    std::shared_ptr<IAPView> OpenStore(int32_t type, int32_t iapClass = 0)
    {
        payment->ShowPaymentView(type, iapClass);
        app.StepFrames(2);
        return Current<IAPView>(WindowID::PAYMENT_DIALOG);
    }
    std::shared_ptr<IAPRewardView> OpenRewards(const ZRClient::IapPtr& pack)
    {
        // A view from an earlier call is closed first, so that the one returned belongs to this
        // pack. Callers that open a second pack must take the new pointer, not go on with the old
        // one.
        frame->CloseAllOpenWindows();
        app.StepFrames(2);
        ZRFrameManager::Open(WindowID::IAPREWARDVIEW_DIALOG, ContentID::IAPREWARDVIEW_CONTENT, pack, WindowStyle::TRANSFORM_BIG_WINDOW);
        app.StepFrames(2);
        return Current<IAPRewardView>(WindowID::IAPREWARDVIEW_DIALOG);
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> RowsOf(const engine::Weak<ZRListView>& list)
    {
        // The result has as many places as the list has visible items, and each row goes to the
        // place of its ItemIndex. With three visible rows of index 1, 2 and 3, place 0 stays null
        // and row 3 is dropped, so callers check a place before they read it.
        std::vector<std::shared_ptr<T>> out(list.Get() ? list.Get()->VisibleItems().size() : 0);
        if (!list.Get())
            return out;
        for (const auto& item : list.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<T>(item); row && row->ItemIndex() >= 0 && static_cast<size_t>(row->ItemIndex()) < out.size())
                out[static_cast<size_t>(row->ItemIndex())] = row;
        return out;
    }
    // How many packs each page holds, in page order.
    static std::vector<size_t> PageSizes(const IAPView& view)
    {
        std::vector<size_t> out;
        for (const auto& page : view.itemDataList)
            out.push_back(page.voList.size());
        return out;
    }
    // "name@x" of each page point, "*" for the lit one.
    static std::vector<std::string> Points(const IAPView& view)
    {
        // Positions are cut to whole numbers for the text. A point is expected to have a child
        // named "on", whose active flag tells whether it is lit.
        std::vector<std::string> out;
        for (const auto& p : view.pagePointsParent.Get()->Children())
            out.push_back(p->Name() + "@" + std::to_string(static_cast<int>(p->LocalPosition().x)) + (p->Find("on")->ActiveSelf() ? "*" : ""));
        return out;
    }
    std::shared_ptr<IAPRandomView> OpenRandom()
    {
        // The dialog reads payment->iapRandomList, so the caller sets it first; with an empty list
        // the dialog closes again and there is no view to return.
        ZRFrameManager::Open(WindowID::IAP_RANDOM_DIALOG, ContentID::IAP_RANDOM_CONTENT);
        app.StepFrames(2);
        return Current<IAPRandomView>(WindowID::IAP_RANDOM_DIALOG);
    }
    // The shown slots of each grid row in row order: the item names, "-" for an empty one.
    // The reward grid's rows in order, the list scrolled down a row at a time as a player
    // scrolls: the block shows two rows.
    std::vector<std::vector<std::string>> Grid(const IAPRandomItem& block)
    {
        // Keyed by row index, so the rows come out in order whatever order the list gives its
        // visible items in.
        std::map<int, std::vector<std::string>> seen;
        auto list = block.zrList.Get();
        // Ten steps are a fixed bound, with no test for the end of the list: once everything has
        // been seen, further steps add nothing.
        for (int step = 0; list && step < 10; ++step) {
            for (const auto& item : list->VisibleItems()) {
                auto row = std::dynamic_pointer_cast<IAPRandomGridItem>(item);
                // A row stays in view over several steps, so one already noted is skipped and its
                // slots are not added twice.
                if (!row || row->ItemIndex() < 0 || seen.contains(row->ItemIndex()))
                    continue;
                // This creates the entry even if no slot of the row is active, so such a row
                // appears as an empty list and does not vanish from the result.
                auto& names = seen[row->ItemIndex()];
                for (const auto& weak : row->items)
                    if (auto slot = weak.Get(); slot && slot->Object()->ActiveSelf())
                        names.push_back(slot->vo ? slot->vo->itemName + "x" + std::to_string(slot->vo->itemCount) : "-");
            }
            // After each pull the panel is held within its bounds, so the last rows stay in view,
            // and one frame passes before the visible items are read again.
            list->dragPanel.Get()->MoveRelative({ 0, 60, 0 });
            list->dragPanel.Get()->RestrictWithinBounds(true);
            app.Step();
        }
        // Back to the top, so a later check on the same block starts from the first row.
        list->ResetPosition();
        app.Step();
        std::vector<std::vector<std::string>> out;
        for (const auto& [index, names] : seen)
            out.push_back(names);
        return out;
    }
    // The seconds from now at which requests of code arrived over the next seconds, each
    // known to half a second: the clock moves half a second, then every reply is in.
    std::vector<double> AskedAt(int32_t code, double seconds)
    {
        // Times are noted at the end of the half-second step in which a request arrived: one sent
        // at 1.7 s is noted as 2.0.
        std::vector<double> at;
        const auto count = [&] {
            const auto& packets = server.ReceivedPackets();
            return std::count_if(packets.begin(), packets.end(), [code](const auto& r) { return r.cmd == code; });
        };
        // Requests from before the call are in this starting count, so only new ones are reported.
        auto seen = count();
        for (double t = 0.5; t <= seconds; t += 0.5) {
            Advance(0.5, 0.1);
            Settle();
            if (const auto now = count(); now > seen) {
                // Two requests within one step give two equal entries, so the length of the result
                // is the number of requests.
                at.insert(at.end(), static_cast<size_t>(now - seen), t);
                seen = now;
            }
        }
        return at;
    }
    // The first ask 1.5 s after the end, then 5, 10 and 20 s apart (give or take the
    // countdown's second and the half-second steps); the next would be 40 s on.
    static void ExpectBackOff(const std::vector<double>& at)
    {
        // A failed ASSERT leaves only this helper, not the calling test; here it keeps the
        // indexing below within the four entries.
        ASSERT_EQ(at.size(), 4u);
        EXPECT_LE(at[0], 2.0);
        // Each lower bound is the wait less one half-second step. Each upper bound adds two
        // seconds, for the countdown's tick and the rounding at both ends: a wait of 5 s may show
        // as 4.5 up to just under 7.
        const std::pair<double, double> gaps[] = { { 4.5, 7 }, { 9.5, 12 }, { 19.5, 22 } };
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(at[i + 1] - at[i], gaps[i].first) << i;
            EXPECT_LT(at[i + 1] - at[i], gaps[i].second) << i;
        }
    }
    // The shown tiles of a block: "name|count" and "+" when marked as an option.
    static std::vector<std::string> Tiles(const IAPAdvanceItem& block)
    {
        // Inactive tiles are left out, so the size of the result is the number of tiles a player
        // sees, not the number the block owns.
        std::vector<std::string> out;
        for (const auto& weak : block.rewards)
            if (auto tile = weak.Get(); tile && tile->Object()->ActiveSelf())
                out.push_back(Text(tile->name) + "|" + Text(tile->count) + (Shown(tile->optionEffect) ? "+" : ""));
        return out;
    }
};

TEST_F(PackStoreTest, RewardTilesShowGoldItemsAndBackgroundsAndAnUnknownRewardStaysEmpty)
{
    // One reward of each sort: gold, an item, alliance funds and a kind that is not known. The
    // last must still take its place in the list as an empty tile.
    auto pack = Pack(1, 2, 100, 0, 0, "[[2,6,1500],[1,4001,3],[3,1,50],[9,1,1]]");
    const auto view = OpenRewards(pack);
    ASSERT_TRUE(view);
    const auto tiles = RowsOf<IAPRewardItem>(view->listView);
    ASSERT_EQ(tiles.size(), 4u);
    struct Case {
        size_t index;
        std::string name, count, bg;
        bool quality;
    };
    // The background alternates with the index, even rows one sprite and odd rows the other. A
    // gold tile turns the labels round: its amount, with a thousands separator, stands in the name
    // and a caption stands in the count.
    const Case cases[] = {
        { 0, "1,500", "[9D1E0C]common.extragold", "dannvliao", false },
        { 1, "item.a", "[242217]3", "shennvtiao", false },
        { 2, "common.alliance_funds", "[242217]50", "dannvliao", false },
        { 3, "", "", "shennvtiao", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(tiles[c.index]);
        const auto& tile = *tiles[c.index];
        if (c.index != 2) {
            EXPECT_EQ(Text(tile.name), c.name);
        }
        EXPECT_EQ(Text(tile.count), c.count);
        EXPECT_EQ(tile.bg.Get()->SpriteName(), c.bg);
        EXPECT_EQ(Shown(tile.quality), c.quality);
        EXPECT_FALSE(Shown(tile.optionEffect));
    }
    // Cleared just before the clicks, so that a line in the journal can only come from them.
    journal->lines.clear();
    tiles[2]->OnClickRewardItem();
    tiles[3]->OnClickRewardItem();
    EXPECT_TRUE(journal->lines.empty()) << "funds and an unknown reward explain nothing";
}

TEST_F(PackStoreTest, AnEquipmentTileOpensTheDetailOfAPieceAndAnItemTileShowsNoDetail)
{
    // Kind 6 is equipment and kind 1 a plain item, so the two tiles take different branches on the
    // same click handler.
    const auto view = OpenRewards(Pack(1, 2, 100, 0, 0, "[[6,100101,1],[1,4001,1]]"));
    const auto tiles = RowsOf<IAPRewardItem>(view->listView);
    ASSERT_EQ(tiles.size(), 2u);
    journal->lines.clear();
    tiles[0]->OnClickRewardItem();
    EXPECT_EQ(journal->lines, (std::vector<std::string> { "show equip_detail_dialog equip_detail_content transformwindow" }));
    // The pointer form of any_cast is null if something else was shown, and the shared pointer
    // inside could be null too; both are checked before the type is read.
    const auto* data = std::any_cast<std::shared_ptr<EquipmentDetailData>>(&journal->lastShown);
    ASSERT_TRUE(data && *data);
    EXPECT_EQ((*data)->type, EquipmentDetailData::TYPE_REWARD_EQUIP);
    EXPECT_TRUE(Shown(tiles[0]->quality)) << "equipment always shows its frame";
    journal->lines.clear();
    tiles[1]->OnClickRewardItem();
    EXPECT_TRUE(journal->lines.empty()) << "a plain item explains itself in the tooltip, not the detail dialog";
}

TEST_F(PackStoreTest, TheRewardViewListsOptionsFirstAndShowsTheCompletedAndTheBoughtDailyForms)
{
    // The single choice holds two entries and the pack three gifts. The view joins them with the
    // choice in front, giving five rows, and optionCount 2 tells the tiles which ones to mark.
    auto pack = Options(7, 2, { "[[1,11,1],[1,12,1]]" }, "[[2,6,10],[1,11,2],[1,12,3]]");
    auto view = OpenRewards(pack);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->optionCount, 2);
    EXPECT_EQ(view->rewardDatas, (Rewards { { 1, 11, 1 }, { 1, 12, 1 }, { 2, 6, 10 }, { 1, 11, 2 }, { 1, 12, 3 } }));
    auto tiles = RowsOf<IAPRewardItem>(view->listView);
    // The list may not have all five rows in view. Three are enough to see both marked tiles and
    // at least one unmarked tile.
    ASSERT_GE(tiles.size(), 3u);
    for (size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(Shown(tiles[i]->optionEffect), i < 2) << i;
    EXPECT_EQ(Text(view->titleLabel), "pack.7");
    EXPECT_EQ(Text(view->extraRewardLabel), "common.iap.itembonus percent=+0%");
    EXPECT_TRUE(view->buyLabel.Get()->Object()->Parent()->ActiveSelf());
    EXPECT_FALSE(Shown(view->receivedGroup));
    EXPECT_TRUE(view->IsInvoking("refreshToNextHourTime"));

    auto bought = Pack(8, 1, 300, 1, 1, "[[1,11,1]]");
    // This flag is set by hand on a pack whose one purchase is made. The view then swaps the buy
    // button and the time line for the received group, and with no time to show it does not run
    // the repeating refresh.
    bought->isShowComplete = true;
    view = OpenRewards(bought);
    EXPECT_EQ(Text(view->titleLabel), "common.congratulation");
    EXPECT_FALSE(view->buyLabel.Get()->Object()->Parent()->ActiveSelf());
    EXPECT_FALSE(view->timeLabel.Get()->Object()->Parent()->ActiveSelf());
    EXPECT_TRUE(Shown(view->receivedGroup));
    EXPECT_FALSE(view->IsInvoking("refreshToNextHourTime"));
    EXPECT_EQ(Text(view->youReceivedLabel), "common.purchase_completed_receive");

    // One of three is bought, so the limit is not what disables the button: a daily pack with a
    // purchase keeps its button in sight but switched off.
    auto daily = Pack(9, 8, 200, 3, 1);
    view = OpenRewards(daily);
    EXPECT_FALSE(view->timeLabel.Get()->Object()->Parent()->ActiveSelf());
    const auto* buy = view->buyLabel.Get()->Object()->Parent();
    EXPECT_TRUE(buy->ActiveSelf());
    EXPECT_FALSE(buy->GetComponent<engine::UIButton>()->IsEnabled()) << "bought today";
}

TEST_F(PackStoreTest, TheDevserversPackListOpensTheStoreOnItsAdvanceAndGoldPages)
{
    // 13201 is the code of the pack list, for the request and its reply alike. Waiting until the
    // reply is handled ensures payment->iapList is filled before the store opens.
    ASSERT_TRUE(Handled(13201, [&] { net.OnIapList({}, {}, 0, 0); }));
    // The world has featured packs, which the store opens on unless asked for the rest.
    const auto view = OpenStore(IAPViewTypeConstants::NORMAL);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::PAYMENT_DIALOG), "common.get_gold");
    EXPECT_EQ(PageSizes(*view), (std::vector<size_t> { 2, 2 }));
    EXPECT_FALSE(Shown(view->lblTitle));
    // Maps each pack shown to the purchases left. Pack 9002 allows three and one is bought, which
    // leaves 2. The view compares these numbers later to decide whether an update needs a rebuild.
    EXPECT_EQ(view->preIDList, (std::map<int32_t, int32_t> { { 9002, 2 }, { 9003, 0 }, { 9004, 0 }, { 9005, 0 } }));
    const auto rows = RowsOf<IAPItem>(view->listView);
    ASSERT_GE(rows.size(), 1u);
    const auto& advance = *rows[0];
    EXPECT_TRUE(Shown(advance.advanceGO));
    EXPECT_FALSE(Shown(advance.normalGO));
    const auto& builder = *advance.advanceItems[0].Get();
    EXPECT_EQ(Text(builder.titleLabel), "pack.advance.builder");
    EXPECT_EQ(Text(builder.goldLabel), "2,500");
    EXPECT_EQ(Text(builder.extraRewardLabel), "common.iap.itembonus percent=+150%");
    EXPECT_EQ(Tiles(builder), (std::vector<std::string> { "item.11.name|[242217]5", "item.12.name|[242217]2" }));
    // Without options the option button is hidden and the more button stands at 249. A block with
    // options moves it to 356, and the gift form has it at 791.
    EXPECT_FALSE(builder.optionLabel.Get()->Object()->Parent()->ActiveSelf());
    EXPECT_EQ(builder.moreLabel.Get()->Object()->Parent()->LocalPosition().x, 249.f);
}

TEST_F(PackStoreTest, PacksArePagedByTypeRunsAndTheLastTypeRunGetsItsOwnPages)
{
    struct Case {
        const char* name;
        std::vector<int32_t> types;
        std::vector<size_t> pages;
    };
    // Advance packs (type 2) go two to a page and normal ones (type 3) six. Three and seven of
    // them make 2+1 and 6+1. A change of type starts a new page even if the type was seen before,
    // so 2, 3, 2 makes three pages of one.
    const Case cases[] = {
        { "three advance then seven normal", { 2, 2, 2, 3, 3, 3, 3, 3, 3, 3 }, { 2, 1, 6, 1 } },
        { "a type coming back has pages of its own", { 2, 3, 2 }, { 1, 1, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is filled directly, without a request, so the order of the types is exactly
        // that of the case.
        payment->iapList.clear();
        for (size_t i = 0; i < c.types.size(); ++i)
            payment->iapList.push_back(Pack(100 + static_cast<int32_t>(i), c.types[i]));
        const auto view = OpenStore(IAPViewTypeConstants::NORMAL);
        ASSERT_TRUE(view);
        EXPECT_EQ(PageSizes(*view), c.pages);
        size_t packs = 0;
        for (const auto& page : view->itemDataList)
            packs += page.voList.size();
        EXPECT_EQ(packs, c.types.size()) << "no pack lost";
        // Closed before the next round, so the next case gets a dialog built from its own list.
        frame->CloseAllOpenWindows();
        app.StepFrames(2);
    }
}

TEST_F(PackStoreTest, GiftPagesTitleTheFocusedPagesPackAndShowAPointAPage)
{
    payment->iapList.clear();
    for (int32_t id : { 1, 2, 3 }) {
        auto pack = Pack(id, 1, 100, 1);
        pack->_iapGds.iap_pic_p = "gift" + std::to_string(id);
        payment->iapList.push_back(pack);
    }
    const auto view = OpenStore(IAPViewTypeConstants::GIFT);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::PAYMENT_DIALOG), "");
    EXPECT_EQ(PageSizes(*view), (std::vector<size_t> { 1, 1, 1 }));
    EXPECT_TRUE(Shown(view->lblTitle));
    EXPECT_EQ(Text(view->lblTitle), "pack.1");
    // The title's background is sized from the label, with 216 to spare, so it has to be set after
    // the text.
    EXPECT_EQ(view->spTitle.Get()->Width(), view->lblTitle.Get()->Width() + 216);
    // The points lie 38 apart and centred on 0: with three pages they stand at -38, 0 and 38. Only
    // the point of the first page is lit, and there is nothing to its left, hence no left arrow.
    EXPECT_EQ(Points(*view), (std::vector<std::string> { "0@-38*", "1@0", "2@38" }));
    EXPECT_FALSE(Shown(view->leftArrow));
    EXPECT_TRUE(Shown(view->rightArrow));
    const auto rows = RowsOf<IAPItem>(view->listView);
    ASSERT_TRUE(rows[0]);
    const auto& special = *rows[0]->specialItem.Get();
    EXPECT_TRUE(Shown(rows[0]->specialGO));
    EXPECT_EQ(Text(special.onlyone), "common.onlyonce");
    EXPECT_EQ(special.moreLabel.Get()->Object()->Parent()->LocalPosition().x, 791.f);

    view->OnClickRightArrow();
    // Small steps over 0.6 s give the list time to glide to the next page before the index and the
    // title are read.
    Advance(0.6, 0.02);
    EXPECT_EQ(view->currentIndex, 1);
    EXPECT_EQ(Text(view->lblTitle), "pack.2") << "the title follows the page";
}

TEST_F(PackStoreTest, RowsShowTheLimitBadgeTheOptionsAndTheTilesOfOptionsAndGifts)
{
    struct Badge {
        int32_t limit, bought;
        bool shown;
        std::string text;
    };
    // What is left is limit less bought: 3 less 1 shows "num=2". A limit of 1 has a text of its
    // own instead of a number, and a pack with 2 of 2 bought shows no badge, so its text is not
    // compared.
    for (const auto& b : { Badge { 3, 1, true, "common.limited.left num=2" }, Badge { 1, 0, true, "common.onlyonce" }, Badge { 2, 2, false, "" } }) {
        SCOPED_TRACE(b.limit);
        auto pack = Pack(1, 1, 100, b.limit, b.bought);
        pack->_iapGds.iap_pic_p = "gift";
        payment->iapList = { pack };
        const auto view = OpenStore(IAPViewTypeConstants::GIFT);
        ASSERT_TRUE(view);
        const auto rows = RowsOf<IAPItem>(view->listView);
        ASSERT_TRUE(!rows.empty() && rows[0]);
        const auto& special = *rows[0]->specialItem.Get();
        EXPECT_EQ(Shown(special.onlyoneObj), b.shown);
        if (b.shown) {
            EXPECT_EQ(Text(special.onlyone), b.text);
        }
        frame->CloseAllOpenWindows();
        app.StepFrames(2);
    }

    // A block has five tiles and the current choice fills them first. Two options leave room for
    // three of the four gifts, so the last, [1,11,4], is not shown.
    auto options = Options(5, 2, { "[[1,11,1],[1,12,1]]", "[[1,11,2]]", "[[1,12,9]]" }, "[[1,11,7],[1,12,8],[2,6,9],[1,11,4]]");
    // Five options take all five tiles, so the gift [1,12,1] has no place.
    auto many = Options(6, 2, { "[[1,11,1],[1,11,2],[1,11,3],[1,11,4],[1,11,5]]" }, "[[1,12,1]]");
    // Both packs are of type 2 and so share the first page, as blocks 0 and 1 of the same row.
    payment->iapList = { options, many };
    const auto view = OpenStore(IAPViewTypeConstants::NORMAL);
    ASSERT_TRUE(view);
    const auto rows = RowsOf<IAPItem>(view->listView);
    ASSERT_TRUE(!rows.empty() && rows[0]);
    auto& row = *rows[0];
    const auto& first = *row.advanceItems[0].Get();
    EXPECT_EQ(Tiles(first), (std::vector<std::string> { "item.11.name|[242217]1+", "item.12.name|[242217]1+", "item.11.name|[242217]7",
                                "item.12.name|[242217]8", "9|[9D1E0C]common.extragold" }));
    EXPECT_EQ(Text(first.optionLabel), "iap.optional.pack 1/3");
    EXPECT_EQ(first.moreLabel.Get()->Object()->Parent()->LocalPosition().x, 356.f);
    EXPECT_EQ(Tiles(*row.advanceItems[1].Get()).size(), 5u);
    for (const auto& tile : Tiles(*row.advanceItems[1].Get()))
        EXPECT_EQ(tile.back(), '+') << "five options leave no tile for gifts";

    // The block opens on 1/3, so three taps pass 2/3 and 3/3 and come back to 1/3.
    const std::vector<std::string> labels { "iap.optional.pack 2/3", "iap.optional.pack 3/3", "iap.optional.pack 1/3" };
    for (const auto& label : labels) {
        // The tap hands over the block's scene object, from which the row works out the block and
        // its pack. The block is filled again in place, so the reference first still shows the new
        // label.
        row.OnClickItemPaymentOption(std::any(first.ObjectPtr()));
        EXPECT_EQ(Text(first.optionLabel), label);
    }
    EXPECT_EQ(options->GroupIndex(), 0) << "wrapped from the third to the first";
    EXPECT_EQ(Text(first.titleLabel), "pack.5");
}

TEST_F(PackStoreTest, GoldPicturesFollowTheAmountInRowsOfFourAndOfSix)
{
    struct Case {
        int32_t gold;
        int32_t four, six;
    };
    // The amounts sit on both sides of the steps. With four pictures 1000 still has picture 0 and
    // 1001 has picture 1; 10000 has 2 and 10001 has 3. With six, 500 and 1000 already differ,
    // while 4000 and 5000 share picture 3.
    for (const auto& c : { Case { 500, 0, 0 }, Case { 1000, 0, 1 }, Case { 1001, 1, 2 }, Case { 4000, 1, 3 }, Case { 5000, 2, 3 }, Case { 10000, 2, 4 },
             Case { 10001, 3, 5 } }) {
        SCOPED_TRACE(c.gold);
        EXPECT_EQ(IAPItem::GoldPictureIndex(c.gold, 4), c.four);
        EXPECT_EQ(IAPItem::GoldPictureIndex(c.gold, 6), c.six);
    }
    IAPGold gold;
    auto holder = engine::SceneObject::Create("gold");
    std::vector<std::shared_ptr<engine::SceneObject>> pictures;
    for (int i = 0; i < 2; ++i) {
        pictures.push_back(engine::SceneObject::Create(std::to_string(i)));
        pictures.back()->SetParent(holder, false);
        gold.golds.push_back(pictures.back());
    }
    // Index 7 with two pictures is held to the last one, index 1.
    gold.SetGold(7);
    EXPECT_FALSE(pictures[0]->ActiveSelf());
    EXPECT_TRUE(pictures[1]->ActiveSelf()) << "past the pictures: the last";
    // The holder was created without a parent, so the test destroys it itself, pictures included.
    engine::SceneObject::DestroyImmediate(holder);
}

TEST_F(PackStoreTest, AnEndingSaleAsksForTheListOnceAndAnUpdateRebuildsOnlyWhenTheLimitsChange)
{
    // Twenty minutes into the hour: the world's packs end at the next one.
    Settings::SetServerTime(1767000000);
    ASSERT_TRUE(Handled(13201, [&] { net.OnIapList({}, {}, 0, 0); }));
    // An offer that ends within the second: the row's countdown reaches 1 at once.
    for (const auto& pack : payment->iapList) {
        // The window is set on the packs before the store opens, because the rows work out their
        // countdown from it. Its end is one second after its start and lies well before the server
        // time set above.
        pack->_iapGds.time_type = 4;
        pack->_iapGds.start_time = "[[2020,1,1],[0,0,0]]";
        pack->_iapGds.end_time = "[[2020,1,1],[0,0,1]]";
    }
    const auto view = OpenStore(IAPViewTypeConstants::NORMAL);
    ASSERT_TRUE(view);
    // The captured count is taken here, once, so the request that filled the list above is not
    // included.
    const auto asked = [&, before = server.ReceivedPackets().size()] {
        const auto& packets = server.ReceivedPackets();
        return std::count_if(packets.begin() + static_cast<std::ptrdiff_t>(before), packets.end(), [](const auto& r) { return r.cmd == 13201; });
    };
    Advance(1.2, 0.1);
    Settle();
    EXPECT_EQ(asked(), 0) << "1.5 s after the countdown";
    // The clock stood at 1.2 s and now reaches 2.2 s, so the wait of 1.5 s runs out within this
    // step.
    Advance(1.0, 0.1);
    Settle();
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(Body(13201), R"({"iap_class":0,"iap_type":0})");
    app.Step();
    EXPECT_EQ(PageSizes(*view), (std::vector<size_t> { 2, 2 })) << "the same list again";
    // Were the new list ended as well, the next request would follow after about 5 s. Ten quiet
    // seconds show that the wait now runs to the end of the new sale, some forty minutes off.
    Advance(10, 0.1);
    Settle();
    EXPECT_EQ(asked(), 1) << "the rows count down to the new list's end";

    const auto same = view->itemDataList.front().voList.front();
    DefaultNotication::Send(DefaultNotication::PURCHASE_IAP_UPDATED);
    EXPECT_EQ(view->itemDataList.front().voList.front(), same) << "nothing changed: the pages stay";
    // This entry is pack 9002: three allowed less two bought leaves 1 where the view had noted 2,
    // and that difference triggers the rebuild.
    payment->iapList[1]->_boughtCount = 2;
    DefaultNotication::Send(DefaultNotication::PURCHASE_IAP_UPDATED);
    EXPECT_EQ(view->preIDList.at(9002), 1) << "a changed limit rebuilds";
    payment->iapList.clear();
    DefaultNotication::Send(DefaultNotication::PURCHASE_IAP_UPDATED);
    app.StepFrames(2);
    EXPECT_FALSE(IsOpen(WindowID::PAYMENT_DIALOG)) << "an emptied list closes the dialog";
}

// The reply of a server whose sale windows stay ended: the devserver's two advance packs.
constexpr const char* ENDED_PACKS = R"({"product_ids":[9002,9003],"extra_gold":[0,0],"bought_count":[1,0],"iap_cfg":[)"
    R"({"iap_id":9002,"iap_name":"pack.advance.builder","iap_type":2,"iap_limit":3,"time_type":4,"start_time":"[[2020,1,1],[0,0,0]]","end_time":"[[2020,1,1],[0,0,1]]"},)"
    R"({"iap_id":9003,"iap_name":"pack.advance.warrior","iap_type":2,"time_type":4,"start_time":"[[2020,1,1],[0,0,0]]","end_time":"[[2020,1,1],[0,0,1]]"}]})";

TEST_F(PackStoreTest, WhileTheListStaysEndedTheStoreAsksAgainFiveThenTenThenTwentySecondsApart)
{
    // The fixed reply brings back the same ended sale each time, so no answer ever resets the
    // waiting time.
    server.SetReply(13201, ENDED_PACKS);
    ASSERT_TRUE(Handled(13201, [&] { net.OnIapList({}, {}, 0, 0); }));
    const auto view = OpenStore(IAPViewTypeConstants::NORMAL);
    ASSERT_TRUE(view);
    ASSERT_EQ(PageSizes(*view), (std::vector<size_t> { 2 }));
    // The four requests fall at about 1.5, 6.5, 16.5 and 36.5 s. The fifth would come near 76.5 s,
    // so 45 s takes in four and no more, with room for late ticks.
    ExpectBackOff(AskedAt(13201, 45));
}

TEST_F(PackStoreTest, DailyOffersComeThreeToAPageWithSoldOutButtonsAndFourTiles)
{
    // Seven packs of type 8. The first has six gifts, more than its block has tiles, and the
    // second has its one purchase used up; the rest are plain and only fill the pages.
    payment->iapDailyList.clear();
    for (int32_t id = 1; id <= 7; ++id)
        payment->iapDailyList.push_back(Pack(id, 8, 100, 1, id == 2 ? 1 : 0, id == 1 ? "[[1,4001,1],[1,4002,1],[1,4003,1],[1,4004,1],[2,6,5],[3,1,1]]" : ""));
    ZRFrameManager::Open(WindowID::DAILY_IAP_DIALOG, ContentID::DAILY_IAP_CONTENT);
    app.StepFrames(2);
    auto view = Current<DailyIapView>(WindowID::DAILY_IAP_DIALOG);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::DAILY_IAP_DIALOG), "iap.daily.title");
    EXPECT_EQ(Text(view->tip), "iap.daily.tip");
    std::vector<size_t> sizes;
    // Only real packs are counted, as a page may hold null places for blocks without one. Seven
    // packs give 3, 3 and 1.
    for (const auto& page : view->itemDataList)
        sizes.push_back(static_cast<size_t>(std::count_if(page.begin(), page.end(), [](const auto& p) { return p != nullptr; })));
    EXPECT_EQ(sizes, (std::vector<size_t> { 3, 3, 1 }));
    EXPECT_TRUE(Shown(view->rightArrow));
    const auto rows = RowsOf<DailyIAPItem>(view->listView);
    ASSERT_TRUE(!rows.empty() && rows[0]);
    const auto& row = *rows[0];
    ASSERT_EQ(row.items.size(), 3u);
    const auto& first = *row.items[0].Get();
    EXPECT_EQ(Tiles(first).size(), 4u) << "six gifts, four tiles";
    EXPECT_TRUE(first.Object()->Find("buy_button")->ActiveSelf());
    // The two buttons take turns: a sold out pack hides the buy button and shows the other in its
    // place.
    const auto* sold = row.items[1].Get()->Object();
    EXPECT_FALSE(sold->Find("buy_button")->ActiveSelf());
    EXPECT_TRUE(sold->Find("sold_button")->ActiveSelf());
    EXPECT_EQ(sold->Find("sold_button")->Find("label")->GetComponent<engine::UILabel>()->Text(), "common.eliteshop.soldout");
    // On a daily offer the time label carries the description, whose text key is the pack's name
    // followed by ".desc".
    EXPECT_EQ(Text(first.timeLabel), "pack.1.desc");

    frame->CloseAllOpenWindows();
    app.StepFrames(2);
    // Three packs fit on one page. The new texts are installed before the dialog is opened,
    // because the labels are filled as it opens.
    payment->iapDailyList.resize(3);
    Service<II18n>::Install(std::make_shared<Texts>());
    ZRFrameManager::Open(WindowID::DAILY_IAP_DIALOG, ContentID::DAILY_IAP_CONTENT);
    app.StepFrames(2);
    view = Current<DailyIapView>(WindowID::DAILY_IAP_DIALOG);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->itemDataList.size(), 1u);
    EXPECT_FALSE(Shown(view->leftArrow));
    EXPECT_FALSE(Shown(view->rightArrow)) << "one page: no arrows";
    const auto one = RowsOf<DailyIAPItem>(view->listView);
    ASSERT_TRUE(!one.empty() && one[0]);
    EXPECT_FALSE(Shown(one[0]->items[0].Get()->timeLabel)) << "a description beginning with @@ shows no line";
}

TEST_F(PackStoreTest, TheDevserversRandomPackShowsOneBlockWithItsGridBadgeAndTimeUntilTheNextDraw)
{
    // 13203 is the code of the random pack's list, separate from the store's 13201, and its reply
    // fills payment->iapRandomList.
    ASSERT_TRUE(Handled(13203, [&] { net.OnIapRandomList(); }));
    ASSERT_EQ(payment->iapRandomList.size(), 1u);
    // The world draws again two hours after its reply; hold the clock to that.
    Settings::SetServerTime(payment->iapRandomList[0]->NextRefreshTime() - 3600);
    const auto view = OpenRandom();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::IAP_RANDOM_DIALOG), "");
    const auto& block = *view->item.Get();
    const auto& special = *block.specialItem.Get();
    EXPECT_EQ(Text(special.titleLabel), "pack.random");
    EXPECT_EQ(Text(special.goldLabel), "550") << "the gold with the extra gold";
    EXPECT_EQ(Text(special.extraRewardLabel), "common.iap.itembonus percent=+80%");
    EXPECT_EQ(Text(block.RefreshLabel), "common.refresh_now");
    EXPECT_TRUE(Shown(special.onlyoneObj));
    // The badge's background takes its width from the text, with 60 to spare.
    EXPECT_EQ(special.onlyoneBg.Get()->Width(), special.onlyone.Get()->Width() + 60);
    EXPECT_EQ(Grid(block), (std::vector<std::vector<std::string>> { { "item.11.namex3", "item.12.namex2", "item.ax1" }, { "-" } }))
        << "four gifts: rows of 3 and 1, the gold slot shown empty";
    Advance(1.1, 0.1);
    // The countdown is compared with the server clock as it stands now, not with a fixed 3599, so
    // the exact moment of the tick does not matter. The field is static and is read without a
    // view.
    EXPECT_EQ(IAPRandomView::refreshIapTime, payment->iapRandomList[0]->NextRefreshTime() - Settings::ServerTime());
    EXPECT_EQ(Text(special.timeLabel), Formatter::FormatTime(IAPRandomView::refreshIapTime, false));
}

TEST_F(PackStoreTest, TheRandomPackShowsTheLargePictureOfTheDrawnPackAndAPackWithoutOneShowsNone)
{
    const auto large = std::make_shared<engine::Texture2D>(1, 1);
    // The name is the picture's, "random", with "_l" added. Registering the texture here lets the
    // check compare the very object, not merely that something is shown.
    engine::Resources::Register<engine::Texture2D>("Textures/localbundle/random_l", large);
    const auto picture = [](const IAPRandomView& view) { return view.item.Get()->specialItem.Get()->picTexture.Get()->MainTexture(); };

    // The world's drawn pack names its picture "random".
    ASSERT_TRUE(Handled(13203, [&] { net.OnIapRandomList(); }));
    ASSERT_EQ(payment->iapRandomList.size(), 1u);
    Settings::SetServerTime(payment->iapRandomList[0]->NextRefreshTime() - 3600);
    const auto view = OpenRandom();
    // The lambda above follows this chain of weak references without checking, so each link is
    // asserted before it is first called.
    ASSERT_TRUE(view && view->item.Get() && view->item.Get()->specialItem.Get() && view->item.Get()->specialItem.Get()->picTexture.Get());
    app.StepFrames(2);
    EXPECT_EQ(picture(*view), large) << "the pack's iap_pic_p with the large suffix";

    // The next draw has no picture: the last one does not stay.
    auto bare = Pack(33, 99);
    // With ten minutes until the next draw the dialog sends no request of its own, whose reply
    // would replace the pack set up here.
    bare->_nextRefreshTime = Settings::ServerTime() + 600;
    payment->iapRandomList = { bare };
    DefaultNotication::Send(DefaultNotication::PURCHASE_RANDOM_UPDATED);
    app.StepFrames(2);
    EXPECT_EQ(picture(*view), nullptr);
}

// A row holds one use of the picture it shows: the earlier pack's is given back when it
// shows another, the last when it goes.
TEST_F(PackStoreTest, APackRowHoldsAUseOfThePictureItShowsOnly)
{
    for (const char* name : { "Textures/localbundle/first_l", "Textures/localbundle/second_l" })
        engine::Resources::Register<engine::Texture2D>(name, std::make_shared<engine::Texture2D>(1, 1));
    // Find gives null when no bundle of that name is held, which counts as 0 uses. The name is
    // given without its folder.
    const auto uses = [](const char* name) {
        auto ref = ZR::AssetBundles::Bundles::Instance().Find(name, typeid(engine::Texture2D));
        return ref ? ref->count() : 0;
    };
    auto row = engine::SceneObject::Create("row");
    auto texture = engine::SceneObject::Create("picture", row)->AddComponent<engine::UITexture>();
    PackPicture picture;
    picture.Show(row, texture, "first");
    app.StepFrames(2);
    EXPECT_EQ(uses("first_l"), 1);
    // The picture is already shown, so this call must leave the count alone; a second use would
    // still be held after the single Release.
    picture.Show(row, texture, "first");
    app.StepFrames(2);
    EXPECT_EQ(uses("first_l"), 1) << "the same picture again takes no second use";
    picture.Show(row, texture, "second");
    app.StepFrames(2);
    EXPECT_EQ(uses("first_l"), 0);
    EXPECT_EQ(uses("second_l"), 1);
    EXPECT_NE(texture->MainTexture(), nullptr);
    picture.Release();
    EXPECT_EQ(uses("second_l"), 0);
    // No frame passes between the two calls, so the second one arrives before the first picture
    // has had a frame to load. That picture must then neither appear on the texture nor keep a
    // use.
    picture.Show(row, texture, "first");
    picture.Show(row, texture, "");
    app.StepFrames(2);
    EXPECT_EQ(uses("first_l"), 0) << "a pack without a picture shows none and holds none";
    EXPECT_EQ(texture->MainTexture(), nullptr);
}

TEST_F(PackStoreTest, ARandomPackOfSevenGiftsFillsRowsOfThreeThreeAndOneAndOnlyTheFirstPackShows)
{
    const auto seven = Pack(31, 99, 100, 1, 0, "[[1,11,1],[1,12,2],[1,11,3],[1,12,4],[1,11,5],[1,12,6],[1,11,7]]");
    seven->_nextRefreshTime = Settings::ServerTime() + 600;
    // The list keeps both packs, but the dialog has a single block, which takes the first. Only
    // that one needs a draw time.
    payment->iapRandomList = { seven, Pack(32, 99) };
    const auto view = OpenRandom();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->itemDataList.size(), 2u);
    const auto& block = *view->item.Get();
    EXPECT_EQ(block.iapVO, seven);
    const auto grid = Grid(block);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0].size(), 3u);
    EXPECT_EQ(grid[1].size(), 3u);
    EXPECT_EQ(grid[2], (std::vector<std::string> { "item.11.namex7" }));
    EXPECT_EQ(block.getIapVO("7"), seven) << "any name gives the page's pack";
}

TEST_F(PackStoreTest, RandomGiftsTheServerGetsWrongShowEmptySlotsAndARowPastTheGiftsIsEmpty)
{
    // An unknown item and a non-item kind.
    const auto odd = Pack(33, 99, 100, 1, 0, "[[1,999999,2],[3,1,5],[1,11,1],[3,2,2]]");
    odd->_nextRefreshTime = Settings::ServerTime() + 600;
    payment->iapRandomList = { odd };
    const auto view = OpenRandom();
    ASSERT_TRUE(view);
    auto& block = *view->item.Get();
    EXPECT_EQ(Grid(block), (std::vector<std::vector<std::string>> { { "-", "-", "item.11.namex1" }, { "-" } }));
    auto list = block.zrList.Get();
    ASSERT_TRUE(list);
    // Row 5 would start at gift 15, while there are only four. The list asks for a row and must
    // get one, so the answer is a row with its slots hidden, not null.
    const auto past = std::dynamic_pointer_cast<IAPRandomGridItem>(block.GetItems(*list, 5));
    ASSERT_TRUE(past);
    for (const auto& slot : past->items)
        EXPECT_FALSE(Shown(slot)) << "no gift at row 5";

    // Rewards that do not read: a pack without rewards, and the dialog still opens.
    frame->CloseAllOpenWindows();
    app.StepFrames(2);
    // Both entries are too short to hold kind, id and count. The grid then has no rows at all,
    // while the title is still filled from the pack.
    const auto broken = Pack(36, 99, 100, 1, 0, "[[1],[1,11]]");
    broken->_nextRefreshTime = Settings::ServerTime() + 600;
    payment->iapRandomList = { broken };
    const auto again = OpenRandom();
    ASSERT_TRUE(again);
    EXPECT_TRUE(Grid(*again->item.Get()).empty());
    EXPECT_EQ(Text(again->item.Get()->specialItem.Get()->titleLabel), "pack.36");
}

TEST_F(PackStoreTest, TheRandomPackAsksAgainOneAndAHalfSecondsAfterTheDrawAndItsReplyRebuildsTheDialog)
{
    const auto pack = Pack(34, 99, 100, 1, 0, "[[1,11,1]]");
    // One second ahead, so the countdown starts at 1 and the draw falls due as soon as the dialog
    // is open.
    pack->_nextRefreshTime = Settings::ServerTime() + 1;
    payment->iapRandomList = { pack };
    const auto view = OpenRandom();
    ASSERT_TRUE(view);
    EXPECT_EQ(IAPRandomView::refreshIapTime, 1);
    const auto asked = [&, before = server.ReceivedPackets().size()] {
        const auto& packets = server.ReceivedPackets();
        return std::count_if(packets.begin() + static_cast<std::ptrdiff_t>(before), packets.end(), [](const auto& r) { return r.cmd == 13203; });
    };
    Advance(1.3, 0.1);
    Settle();
    EXPECT_EQ(asked(), 0) << "not before 1.5 s";
    // Taken before the clock moves, so a reply that arrives during the step counts as well.
    const int before = handled[13203];
    // 1.3 s and 0.4 s make 1.7 s, just past the wait of 1.5 s.
    Advance(0.4, 0.1);
    ASSERT_TRUE(Pump([&] { return handled[13203] > before; }));
    app.Step();
    ASSERT_EQ(view->itemDataList.size(), 1u);
    EXPECT_EQ(view->item.Get()->iapVO->IapId(), 9101) << "rebuilt on the world's pack";
    EXPECT_EQ(Text(view->item.Get()->specialItem.Get()->titleLabel), "pack.random");
    Advance(10, 0.1);
    Settle();
    EXPECT_EQ(asked(), 1) << "the next draw lies two hours ahead";
}

TEST_F(PackStoreTest, WhileTheNextDrawStaysPastTheRandomPackAsksAgainFiveThenTenThenTwentySecondsApart)
{
    // The reply names the same long past draw time as the pack below. Each answer therefore leaves
    // the dialog overdue, and the waits go on growing.
    server.SetReply(13203, R"({"product_ids":[9101],"next_time":1000,"extra_gold":[50],"iap_cfg":[{"iap_id":9101,"iap_name":"pack.random","iap_type":99,"iap_limit":1}]})");
    const auto pack = Pack(36, 99, 100, 1, 0, "[[1,11,1]]");
    pack->_nextRefreshTime = 1000;
    payment->iapRandomList = { pack };
    const auto view = OpenRandom();
    ASSERT_TRUE(view);
    ExpectBackOff(AskedAt(13203, 45));
    // The dialog opened on pack 36, so the id 9101 can only come from a reply.
    EXPECT_EQ(view->item.Get()->iapVO->IapId(), 9101) << "each reply rebuilt the dialog";
}

TEST_F(PackStoreTest, TheRandomPackClosesOnAnEmptyCatalogueAndALateReplyAfterCloseIsHarmless)
{
    payment->iapRandomList.clear();
    // Opened directly and not through OpenRandom, because the dialog closes itself and no view is
    // to be expected. The three frames cover both the opening and the closing.
    ZRFrameManager::Open(WindowID::IAP_RANDOM_DIALOG, ContentID::IAP_RANDOM_CONTENT);
    app.StepFrames(3);
    EXPECT_FALSE(IsOpen(WindowID::IAP_RANDOM_DIALOG)) << "nothing to offer";

    const auto pack = Pack(35, 99, 100, 1, 0, "[[1,11,1]]");
    pack->_nextRefreshTime = Settings::ServerTime() + 600;
    payment->iapRandomList = { pack };
    const auto view = OpenRandom();
    ASSERT_TRUE(view);
    const int before = handled[13203];
    view->item.Get()->OnClickRefresh();
    // The request is on its way when the dialog closes, and its reply is awaited only afterwards.
    // The test's own pointer keeps the view object alive meanwhile, but the windows are closed,
    // and the reply must not open them again.
    frame->CloseAllOpenWindows();
    ASSERT_TRUE(Pump([&] { return handled[13203] > before; }));
    app.StepFrames(2);
    EXPECT_EQ(payment->iapRandomList.size(), 1u);
    // Pack 35 was replaced, so the reply reached the payment data without needing an open dialog.
    EXPECT_EQ(payment->iapRandomList[0]->IapId(), 9101) << "the catalogue took the reply";
    EXPECT_FALSE(IsOpen(WindowID::IAP_RANDOM_DIALOG));
}

}
}
