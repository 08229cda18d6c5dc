// The alliance gift dialog against the devserver: the list it shows, opening one and all
// gifts with the VIP rules, clearing, and replies that fail or come after the dialog closed.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceGift.h"
#include "game/alliance/AllianceGiftListItem.h"
#include "game/alliance/AllianceGiftProxy.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/DoubleListItem.h"
#include "game/quest/TutorialProxy.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "engine/ui/UIGrid.h"
#include "ui/list/ZRListView.h"
#include "net/transport/NetIndicator.h"
#include "net/transport/NetIndicatorManager.h"
#include <functional>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;

// Runs the gift dialog end to end: a test queues JSON replies by request code, opens the dialog or
// presses a control, and compares the codes sent with the expected ones. It then steps the app and
// reads the result back from the view, the models or the journal of model and effect events.
// Open() is the usual entry and leaves the reply for 16100 in place, so a test that expects a
// reload sets a new one first. The codes in play are 16100 for the list, 16101 to open one gift,
// 16102 to clear one, 16103 to clear the opened ones and 16099 to open all.
class AllianceGiftDialogTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        // The base set-up runs before the lines below touch gds, player and alliance.
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<TutorialProxy>());
        facade.RegisterProxy(std::make_shared<AllianceGiftProxy>());
        // Two adjoining levels: level 1 runs from 0 to 200 points and level 2 from 200 to 600. A
        // test that needs other limits sets the table again before it opens the dialog.
        gds->SetGDSText(GDS::GDS_alliance_gift_level, "ALLIANCE_GIFTLV,START_POINT,END_POINT\n1,0,200\n2,200,600\n");
        MakeFrame();
        SentBy([] { });
        // The player's alliance id and the alliance model's id have to agree; the 16101 replies
        // that carry an alliance use 77 as well.
        player->playerVO->setAllianceID(77);
        alliance->alliance->Id = 77;
    }
    void TearDown() override
    {
        // Scene objects go first, while the fixture and the registered prefab library still exist.
        // The resources are cleared last, which drops the library that SetUp registered, so the
        // next test starts with its own.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // status 1 openable (or expired with a past end), 2 opened.
    static std::string Gift(int64_t id, int32_t status, int32_t endIn = 3600)
    {
        // The end is relative to the server time at the moment of the call, so a negative endIn
        // yields a gift that has already expired: -10 ended ten seconds ago.
        const int64_t end = Settings::ServerTime() + endIn;
        return R"({"id":)" + std::to_string(id) + R"(,"player_id":1001,"gift_id":4013,"gift_content":[[1,4001,2]],"create_time":0,"end_time":)"
            + std::to_string(end) + R"(,"status":)" + std::to_string(status) + "}";
    }
    static std::string List(const std::vector<std::string>& gifts)
    {
        // The comma goes in front of a gift once there is text before it, so no trailing comma
        // arises and an empty vector gives {"list":[]}.
        std::string text;
        for (const auto& g : gifts)
            text += (text.empty() ? "" : ",") + g;
        return R"({"list":[)" + text + "]}";
    }
    std::shared_ptr<AllianceGift> Open(const std::vector<std::string>& gifts)
    {
        // The reply must be in place before the dialog opens, because opening is what sends 16100.
        // The step afterwards lets the view take in the reply before a test reads it.
        server.SetReply(16100, List(gifts));
        const auto sent = SentBy([] { ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_GIFT_CONTENT); });
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. Callers check the returned view for null themselves.
        EXPECT_EQ(sent, Codes { 16100 });
        app.Step();
        return Current<AllianceGift>(WindowID::ALLIANCE_DIALOG);
    }
    // The shown halves' button captions, row by row; "-" for a hidden half.
    static std::vector<std::string> Buttons(const AllianceGift& view)
    {
        // Inactive rows are skipped, and the rest are sorted by item index so the result does not
        // depend on the order in which the list view holds its rows. Each row adds two entries,
        // left then right: five gifts give three rows and six entries, the last being "-".
        std::vector<std::shared_ptr<DoubleAllianceGiftListItem>> rows;
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<DoubleAllianceGiftListItem>(item); row && row->Object()->ActiveSelf())
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        std::vector<std::string> out;
        for (const auto& row : rows)
            for (const auto& half : { row->left.Get(), row->right.Get() }) {
                auto entry = std::dynamic_pointer_cast<AllianceGiftListItem>(half);
                out.push_back(entry && Shown(entry.get()) ? Text(entry->lblButton) : "-");
            }
        return out;
    }
    // Finds the shown entry of a gift by id, so a test can press a gift without knowing its row or
    // side. Hidden halves do not match, whatever id they hold, and the result is null when no
    // shown half has the gift.
    static std::shared_ptr<AllianceGiftListItem> Entry(const AllianceGift& view, int64_t id)
    {
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<DoubleAllianceGiftListItem>(item))
                for (const auto& half : { row->left.Get(), row->right.Get() })
                    if (auto entry = std::dynamic_pointer_cast<AllianceGiftListItem>(half); entry && Shown(entry.get()) && entry->gift.id == id)
                        return entry;
        return nullptr;
    }
    // Reads the view's gift model in its stored order, not the rows on screen, so it tells a
    // removed gift from one that is merely not displayed.
    static std::vector<int64_t> Ids(const AllianceGift& view)
    {
        std::vector<int64_t> out;
        for (const auto& gift : view.giftVO->items)
            out.push_back(gift.id);
        return out;
    }
};

TEST_F(AllianceGiftDialogTest, AnEmptyListShowsTheEmptyMarkerAndTheHintOnly)
{
    auto view = Open({});
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), "dialogs.alliancegift.title");
    EXPECT_FALSE(Shown(view->listView));
    EXPECT_FALSE(Shown(view->btnClearAll));
    EXPECT_FALSE(Shown(view->btnOpenAll));
    EXPECT_TRUE(view->emptyMarker.Get() && view->emptyMarker.Get()->ActiveSelf());
    EXPECT_TRUE(Shown(view->lblDesc));
    EXPECT_EQ(Text(view->lblDesc), "common.alliancegiftdesc");
    EXPECT_EQ(Text(view->lblLevel), "common.alliancegiftlevel giftlevel=1");
}

// Level 1 ends at 200 points; level 2 has a row without an end, level 3 no row at all.
TEST_F(AllianceGiftDialogTest, ThePointsBarIsTheShareOfTheLevelsEndAndEmptyWithoutOne)
{
    // Replaces the table from SetUp so that level 2 ends at 0 and level 3 is missing.
    gds->SetGDSText(GDS::GDS_alliance_gift_level, "ALLIANCE_GIFTLV,START_POINT,END_POINT\n1,0,200\n2,200,0\n");
    struct Case {
        const char* name;
        int32_t level, points;
        float bar;
    };
    // The bar is points over the level's end, capped at 1: 50 of 200 gives 0.25, and 300 of 200
    // would be 1.5 but shows 1. With an end of 0 or no row there is nothing to divide by and the
    // bar stays at 0, even with 250 points.
    const Case cases[] = {
        { "a quarter of level 1", 1, 50, 0.25f },
        { "past the end of level 1", 1, 300, 1.f },
        { "a level whose end is 0", 2, 0, 0.f },
        { "points on a level whose end is 0", 2, 250, 0.f },
        { "a level without its row", 3, 250, 0.f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alliance->alliance->gift_level = c.level;
        alliance->alliance->gift_exp = c.points;
        LogCapture log;
        auto view = Open({ Gift(1, 1) });
        ASSERT_TRUE(view);
        EXPECT_FLOAT_EQ(view->pointsBar.Get()->Value(), c.bar);
        // The dialog is closed between cases because Open() expects a fresh 16100 request, and the
        // bar should be built from the new level and points.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceGiftDialogTest, EntriesShowTheirStateTwoARow)
{
    auto view = Open({ Gift(1, 1), Gift(2, 2), Gift(3, 1, -10), Gift(4, 1), Gift(5, 2) });
    ASSERT_TRUE(view);
    // Status 1 gives open, status 2 gives clear, and gift 3 with status 1 but a past end gives
    // view. Its expiry comes from comparing times, not from a status of its own.
    EXPECT_EQ(Buttons(*view), (std::vector<std::string> { "common.open", "common.clear", "common.view", "common.open", "common.clear", "-" }));
    EXPECT_TRUE(Shown(view->btnClearAll));
    EXPECT_TRUE(Shown(view->btnOpenAll));
    EXPECT_FALSE(Shown(view->lblDesc));
    auto expired = Entry(*view, 3);
    ASSERT_TRUE(expired);
    EXPECT_TRUE(Shown(expired->lblExpired));
    // The expired gift is expected to have 0 here and the openable one 1, so do not infer the
    // direction of this material property from its name.
    EXPECT_EQ(expired->icon.Get()->GetMaterial()->GetFloat("_isGray"), 0.0f);
    auto opened = Entry(*view, 2);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(Shown(opened->lblContent));
    EXPECT_EQ(Entry(*view, 1)->icon.Get()->GetMaterial()->GetFloat("_isGray"), 1.0f);
}

TEST_F(AllianceGiftDialogTest, OpeningOneSeedsTheAllianceThenShowsTheEffectAndTheOpenedGift)
{
    auto view = Open({ Gift(1, 1), Gift(2, 1) });
    ASSERT_TRUE(view);
    // One piece is owned before the press and the reply's inventory says three, so the gain shown
    // must be 2.
    items->SeedPlayerItem(4001, 1);
    server.SetReply(16101, R"({"alliance_gift":)" + Gift(2, 2) + R"(,"alliance":{"id":77,"gift_exp":30,"gift_level":1},"inventory":{"4001":3}})");
    // Drops the lines written while the dialog opened, so the positions searched below belong to
    // the press and its reply.
    journal->lines.clear();
    auto entry = Entry(*view, 2);
    ASSERT_TRUE(entry);
    EXPECT_EQ(SentBy([&] { entry->OnClickButton(); }), Codes { 16101 });
    app.Step();
    EXPECT_EQ(Body(16101), R"({"id":2})");
    const auto& lines = journal->lines;
    // Gives the position of the first journal line with the prefix, or lines.size() when there is
    // none. That is why the effect is asserted to be below the size before its line is indexed.
    auto at = [&](const std::string& prefix) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) - lines.begin();
    };
    const auto seeded = at("update_alliance_info"), effect = at("playRewardsEffect"), applied = at("player_item_change");
    ASSERT_LT(effect, static_cast<std::ptrdiff_t>(lines.size()));
    EXPECT_LT(seeded, effect) << "the alliance first";
    EXPECT_LT(effect, applied) << "the inventory last";
    // The gain has to be worked out against the old stock: 3 - 1 = 2. Had the inventory been
    // applied first, the difference would be 0.
    EXPECT_NE(lines[static_cast<size_t>(effect)].find("4001+2"), std::string::npos) << lines[static_cast<size_t>(effect)] << ": the gain before the inventory applied";
    EXPECT_EQ(Buttons(*view), (std::vector<std::string> { "common.open", "common.clear" }));
    // The 30 is gift_exp from the reply and the 200 is the end of level 1 in the table, so the
    // label was refreshed from the seeded alliance.
    EXPECT_EQ(Text(view->lblPoints), "30/200");
    EXPECT_NE(Items().find("4001=3"), std::string::npos) << Items();
}

TEST_F(AllianceGiftDialogTest, AFailedOpenLeavesTheListAsItWas)
{
    auto view = Open({ Gift(1, 1) });
    ASSERT_TRUE(view);
    // After an error reply the gift keeps its open caption and its place in the model, so it can
    // be pressed again.
    server.SetError(16101, 5, "nope", 0);
    EXPECT_EQ(SentBy([&] { Entry(*view, 1)->OnClickButton(); }), Codes { 16101 });
    app.Step();
    EXPECT_EQ(Buttons(*view), (std::vector<std::string> { "common.open", "-" }));
    EXPECT_EQ(Ids(*view), (std::vector<int64_t> { 1 }));
}

TEST_F(AllianceGiftDialogTest, ARepliesAfterTheDialogClosedStillSeedTheModels)
{
    auto view = Open({ Gift(1, 1) });
    ASSERT_TRUE(view);
    server.SetReply(16101, R"({"alliance_gift":)" + Gift(1, 2) + R"(,"alliance":{"id":77,"gift_exp":44,"gift_level":1},"inventory":{"4001":7}})");
    auto entry = Entry(*view, 1);
    // Press and close happen in one action, so the dialog is gone by the time the reply is
    // handled. The checks below therefore look at the alliance and item models and not at the
    // view.
    const auto sent = SentBy([&] {
        entry->OnClickButton();
        frame->CloseAllOpenWindows();
    });
    EXPECT_EQ(sent, Codes { 16101 });
    app.Step();
    EXPECT_EQ(alliance->alliance->gift_exp, 44);
    EXPECT_NE(Items().find("4001=7"), std::string::npos) << Items();
}

TEST_F(AllianceGiftDialogTest, ClearingRemovesThePressedGiftAndClearingAllTheReturnedOnes)
{
    auto view = Open({ Gift(1, 2), Gift(2, 2), Gift(3, 2), Gift(4, 1) });
    ASSERT_TRUE(view);
    // The reply names no deleted gift, yet gift 2 must go: a single clear removes the gift that
    // was pressed, not what del_list says.
    server.SetReply(16102, R"({"del_list":[]})");
    EXPECT_EQ(SentBy([&] { Entry(*view, 2)->OnClickButton(); }), Codes { 16102 });
    app.Step();
    EXPECT_EQ(Body(16102), R"({"id":2})");
    EXPECT_EQ(Ids(*view), (std::vector<int64_t> { 1, 3, 4 }));
    // Here the reply decides. The ids sit in an inner array: 3 and 1 are removed, 9 matches no
    // gift in the list and changes nothing, and the unopened gift 4 stays. With no opened gift
    // left, the clear-all button hides.
    server.SetReply(16103, R"({"del_list":[[3,1,9]]})");
    EXPECT_EQ(SentBy([&] { view->OnClickClearAll(); }), Codes { 16103 });
    app.Step();
    EXPECT_EQ(Ids(*view), (std::vector<int64_t> { 4 }));
    EXPECT_FALSE(Shown(view->btnClearAll));
}

// 7010101: the open-all privilege as a count.
constexpr const char* VIP = "VIP_LV,VIP_PRIVILEGE_1,VIP_PRIVILEGE_NUM_1,VIP_PRIVILEGE_NUM_15\n"
                            "1,0,0,0\n"
                            "2,7010100,5,0\n"
                            "3,7010101,1,1\n";

TEST_F(AllianceGiftDialogTest, OpeningAllNeedsTheVipPrivilegeAndRunningVip)
{
    gds->SetGDSText(GDS::GDS_vip_service, VIP);
    struct Case {
        const char* name;
        int32_t vip;
        bool active;
        bool alert;
        Codes sent;
    } cases[] = {
        { "no row for the level", 9, true, true, {} },
        { "a row without the privilege", 2, true, true, {} },
        { "the privilege without running VIP", 3, false, false, {} },
        { "the privilege with running VIP: open all, then the list again", 3, true, false, { 16099, 16100 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->playerVO->vip = c.vip;
        // The VIP worker seeded by an earlier case would otherwise still count as running VIP.
        city->City.workers.clear();
        if (c.active)
            city->SeedWorker(Job(9101, WorkerType::VIP, static_cast<int32_t>(Settings::ServerTime() + 3600)), false);
        auto view = Open({ Gift(1, 1) });
        ASSERT_TRUE(view);
        // Forgets what was last shown, so an alert from an earlier case cannot be taken for one
        // raised by this press.
        journal->lastShown.reset();
        // Set after the dialog has opened with gift 1 unopened. The change of caption to clear
        // then proves that the second 16100 reloaded the list.
        server.SetReply(16100, List({ Gift(1, 2) }));
        EXPECT_EQ(SentBy([&] { view->OnClickOpenAll(); }), c.sent);
        app.Step();
        auto alert = Alert();
        EXPECT_EQ(alert != nullptr, c.alert);
        if (alert && c.alert) {
            // The level named is 3, the one row of the table that carries 7010101, and not the
            // player's own level.
            EXPECT_EQ(alert->desc, "alert.notice.viplv.not.enough viplv=3");
        }
        if (!c.sent.empty()) {
            EXPECT_EQ(Buttons(*view), (std::vector<std::string> { "common.clear", "-" }));
        }
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceGiftDialogTest, OpeningAllFliesTheItemGainsFromACellEach)
{
    gds->SetGDSText(GDS::GDS_vip_service, VIP);
    player->playerVO->vip = 3;
    city->SeedWorker(Job(9101, WorkerType::VIP, static_cast<int32_t>(Settings::ServerTime() + 3600)), false);
    auto view = Open({ Gift(1, 1) });
    ASSERT_TRUE(view);
    // The inventory names two items, 4001 and 4002. Cells are counted per item and not per piece,
    // so three pieces of 4001 still take one cell.
    server.SetReply(16099, R"({"inventory":{"4001":3,"4002":1}})");
    server.SetReply(16100, List({ Gift(1, 2) }));
    EXPECT_EQ(SentBy([&] { view->OnClickOpenAll(); }), (Codes { 16099, 16100 }));
    EXPECT_EQ(view->collectionGrid.Get()->ObjectPtr()->ChildCount(), 2) << "a cell for each item gained";
}

}

// What the indicator of a request covers while it waits; empty once it is hidden.
const engine::SceneObject* Covering(int32_t code)
{
    // Looks the indicator up by the name derived from the request code. A missing entry and an
    // entry whose indicator is gone both give null, which the tests read as hidden.
    const auto& list = NetIndicatorManager::Instance().IndicatorList;
    auto found = list.find(NetIndicatorManager::getMutexName(code));
    auto indicator = found == list.end() ? nullptr : found->second.Get();
    return indicator ? indicator->Object() : nullptr;
}

TEST_F(AllianceGiftDialogTest, EachRequestCoversItsControlUntilTheReply)
{
    gds->SetGDSText(GDS::GDS_vip_service, VIP);
    player->playerVO->vip = 3;
    city->SeedWorker(Job(9101, WorkerType::VIP, static_cast<int32_t>(Settings::ServerTime() + 3600)), false);
    // Each reply is held back until the indicator was seen, then let through.
    auto released = [&](int32_t code) {
        // Lets the held reply go, then settles until the indicator disappears. The limit of 50
        // rounds turns an indicator that never hides into a failed expectation instead of an
        // endless loop.
        server.ReleaseHeld();
        for (int i = 0; i < 50 && Covering(code); ++i)
            Settle();
        return Covering(code) == nullptr;
    };
    server.SetReply(16100, List({ Gift(1, 1), Gift(2, 2), Gift(3, 2) }));
    // The hold has to precede the opening, otherwise the reply could hide the indicator before it
    // is looked at. Open() does not fit here because it steps the app and sets no hold.
    server.HoldReplies(16100);
    SentBy([] { ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_GIFT_CONTENT); });
    auto view = Current<AllianceGift>(WindowID::ALLIANCE_DIALOG);
    ASSERT_TRUE(view);
    EXPECT_EQ(Covering(16100), view->listView.Get()->Object());
    EXPECT_TRUE(released(16100)) << "the reply hides it";
    app.Step();

    server.SetReply(16101, R"({"alliance_gift":)" + Gift(1, 2) + "}");
    server.SetReply(16102, R"({"del_list":[]})");
    // Removes gift 3 and leaves gift 1, which the first case has opened by then, so the list is
    // not empty when open-all is pressed.
    server.SetReply(16103, R"({"del_list":[[3]]})");
    server.SetReply(16099, R"({"inventory":{}})");
    // The pressed object is fetched before the click, so the comparison does not depend on what
    // the click does to the entry.
    auto button = [](const std::shared_ptr<AllianceGiftListItem>& entry) -> const engine::SceneObject* { return entry ? entry->button.Get()->Object() : nullptr; };
    struct Case {
        int32_t code;
        std::function<const engine::SceneObject*()> press; // the pressed control
    } cases[] = {
        { 16101, [&] { auto e = Entry(*view, 1); auto pressed = button(e); e->OnClickButton(); return pressed; } },
        { 16102, [&] { auto e = Entry(*view, 2); auto pressed = button(e); e->OnClickButton(); return pressed; } },
        { 16103, [&] { view->OnClickClearAll(); return view->btnClearAll.Get()->Object(); } },
        { 16099, [&] { view->OnClickOpenAll(); return view->btnOpenAll.Get()->Object(); } },
    };
    // The cases share one dialog and build on each other: gift 1 is opened, gift 2 cleared, then
    // the opened ones are cleared and finally open-all is pressed. Reordering them changes which
    // gifts and buttons are available.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const engine::SceneObject* pressed = nullptr;
        server.HoldReplies(c.code);
        SentBy([&] { pressed = c.press(); });
        // Covering() returns null when no indicator exists, so a null control would compare equal
        // to a missing indicator and let the next check pass.
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(Covering(c.code), pressed);
        EXPECT_TRUE(released(c.code)) << "the reply hides it";
        app.Step();
    }
}
