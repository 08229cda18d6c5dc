// The king's grants: the title rows and who may get one, the 17005 grant and its reply, the
// target's title running out; the gift rows' buttons and heights, the 17006 grant, and the
// reward cells, right to left too.
#include "content/LanguageManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneTitleGrant.h"
#include "game/war/ThroneTitleGrantItem.h"
#include "game/war/ThroneTitleIco.h"
#include "game/war/ThroneTitleInfoGift.h"
#include "game/war/ThroneTitleInfoGiftGridItem.h"
#include "game/war/ThroneTitleInfoGiftItem.h"
#include "game/war/ThroneTitleInfoKing.h"
#include "tests/game/war/ThroneTitleDialogFixture.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/UIItemTip.h"

using namespace titletest;

namespace {

class ThroneTitleGrantTest : public ThroneTitleDialogTest {
protected:
    // Grant mode at the titles, the titles read first as the map's menu does.
    std::shared_ptr<ThroneTitleInfo> OpenGrant(const std::string& titles, int32_t playerId, int32_t title)
    {
        server.SetReply(17003, titles);
        SentBy([] { ThroneBattleProxy::Instance()->GetThroneTitles(); });
        std::shared_ptr<ThroneTitleInfo> view;
        EXPECT_EQ(SentBy([&] { view = Open(GrantData(0, playerId, title)); }), Codes {}) << "the opener has just read the titles";
        app.Step();
        return view;
    }
    // Each row: "title: button text, enabled or disabled".
    static std::vector<std::string> Buttons(const ThroneTitleGrant& page)
    {
        std::vector<std::string> out;
        for (const auto& row : Rows<ThroneTitleGrantItem>(page.listView))
            out.push_back(std::to_string(row->vo->titleType) + ": " + row->lblGrant.Get()->Text() + (row->btnGrant.Get()->IsEnabled() ? " on" : " off"));
        return out;
    }
    static std::string Row(const ThroneTitleGrant& page, int32_t title)
    {
        for (const auto& line : Buttons(page))
            if (line.rfind(std::to_string(title) + ":", 0) == 0)
                return line;
        return "none";
    }
    // Every gift's row as the list fills it, seen or not: the list shows only the first two.
    static std::vector<std::shared_ptr<ThroneTitleInfoGiftItem>> GiftRows(ThroneTitleInfoGift& page)
    {
        std::vector<std::shared_ptr<ThroneTitleInfoGiftItem>> rows;
        for (size_t i = 0; i < page.gifts.size(); ++i)
            rows.push_back(std::dynamic_pointer_cast<ThroneTitleInfoGiftItem>(page.ItemForRowAtIndexPath(*page.listView.Get(), static_cast<int>(i))));
        return rows;
    }
    static std::string Gift(const ThroneTitleInfoGiftItem& row)
    {
        auto button = row.btnGrant.Get();
        if (!button->Object()->ActiveSelf())
            return row.lblTitle.Get()->Text() + " " + row.lblCount.Get()->Text() + ": no button";
        return row.lblTitle.Get()->Text() + " " + row.lblCount.Get()->Text() + ": " + row.lblGrant.Get()->Text() + (button->IsEnabled() ? " on" : " off");
    }
};

TEST_F(ThroneTitleGrantTest, WhoMayBeGrantedATitle)
{
    server.SetReply(17003, Titles({ Holder(3, 2003, "Knight", 100), Holder(4, 2005, "Gone", -5) }));
    SentBy([] { ThroneBattleProxy::Instance()->GetThroneTitles(); });
    const auto& own = throne->GetThroneInfoByKid(1);
    auto player = [](int32_t id, int32_t title) {
        auto p = std::make_shared<ZRClient::PlayerVO>();
        p->id = id;
        p->title = title;
        return p;
    };
    struct Case {
        const char* name;
        int32_t title;
        std::shared_ptr<ZRClient::PlayerVO> target;
        bool hasGrant;
    };
    const Case cases[] {
        { "a vacant title for a player without one", 5, player(2009, 0), false },
        { "the player holds a title of the kingdom", 5, player(2003, 0), true },
        { "the player's record shows a title", 5, player(2009, 12), true },
        { "the record's title outside 1 to 17 is none", 5, player(2009, 18), false },
        { "the title is held", 3, player(2009, 0), true },
        { "the holder's time ran out", 4, player(2009, 0), false },
        { "a holder past his end holds nothing", 5, player(2005, 0), false },
        { "nobody to grant to", 5, nullptr, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ThroneTitleGrantItem::hasGrant(*own.Title(c.title), c.target.get()), c.hasGrant);
    }
}

TEST_F(ThroneTitleGrantTest, GrantingSendsTheTitleDisablesEveryRowAndTheReplyMakesThemGranted)
{
    auto view = OpenGrant(Titles({ Holder(1, 1001, "DevLord", 500), Holder(3, 2003, "Knight", 500) }), 2009, 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(ThroneTitleInfo::WINDOW_ID), "common.grant.title");
    auto page = view->grantPage.Get();
    ASSERT_TRUE(page);
    EXPECT_FALSE(view->kingPage.Get());
    EXPECT_EQ(view->tabPage.Get()->CurrentPageIndex(), 0);
    const auto rows = Rows<ThroneTitleGrantItem>(page->listView);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(Row(*page, 2), "2: common.granttitle on");
    EXPECT_EQ(Row(*page, 3), "3: common.havegranttitle off") << "held";

    // Effects on lines 0 and 1, the duration under them.
    const auto& first = *rows[0];
    EXPECT_EQ(Text(first.lblBuffValues[0]), "+5%");
    EXPECT_EQ(Text(first.lblBuffValues[1]), "-3%");
    EXPECT_EQ(Text(first.lblBuffValues[2]), "");
    EXPECT_EQ(first.lblBuffTitles[1].Get()->Object()->LocalPosition().y, -50);
    EXPECT_EQ(first.lblBuffValues[0].Get()->Object()->LocalPosition().y, -10);
    EXPECT_EQ(Text(first.lblLeftTime), "common.duration: ");
    EXPECT_EQ(Text(first.lblLeftTimeValue), "01:00:00");
    EXPECT_EQ(first.lblLeftTime.Get()->Object()->LocalPosition().y, -90);
    EXPECT_EQ(first.lblLeftTimeValue.Get()->Object()->LocalPosition().y, -90);

    server.SetReply(17005, Titles({ Holder(1, 1001, "DevLord", 500), Holder(3, 2003, "Knight", 500), Holder(2, 2009, "Target", 3600) }));
    server.HoldReplies(17005);
    ASSERT_TRUE(rows[0]->vo->titleType == 2);
    engine::UICamera::Notify(rows[0]->btnGrant.Get()->Object(), "OnClick");
    ASSERT_TRUE(ServerGot(17005, 1));
    EXPECT_EQ(Body(17005), R"({"player_id":2009,"title_id":2})");
    EXPECT_TRUE(page->isRequestIng);
    for (const auto& line : Buttons(*page))
        EXPECT_NE(line.substr(line.size() - 3), " on") << line << ": every button waits";
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return !page->isRequestIng; }));
    EXPECT_EQ(page->player->title, 2);
    ASSERT_TRUE(page->playerTitle);
    EXPECT_EQ(page->playerTitle->titleType, 2);
    for (const auto& line : Buttons(*page))
        EXPECT_NE(line.find("common.havegranttitle off"), std::string::npos) << line;
}

TEST_F(ThroneTitleGrantTest, ARefusedGrantEndsTheWaitAndLeavesTheRowsGrantable)
{
    auto view = OpenGrant(Titles({ Holder(1, 1001, "DevLord", 500), Holder(3, 2003, "Knight", 500) }), 2009, 0);
    ASSERT_TRUE(view);
    auto page = view->grantPage.Get();
    ASSERT_TRUE(page);
    const auto rows = Rows<ThroneTitleGrantItem>(page->listView);
    ASSERT_GE(rows.size(), 2u);
    ASSERT_TRUE(rows[0]->vo->titleType == 2);
    server.SetError(17005, 5, "nope", 0);
    engine::UICamera::Notify(rows[0]->btnGrant.Get()->Object(), "OnClick");
    ASSERT_TRUE(ServerGot(17005, 1));
    ASSERT_TRUE(Pump([&] { return !page->isRequestIng; })) << "the refusal ends the wait";
    EXPECT_EQ(page->player->title, 0);
    EXPECT_EQ(Row(*page, 2), "2: common.granttitle on") << "it may be granted again";
    server.ClearError(17005);
}

TEST_F(ThroneTitleGrantTest, WhenTheTargetsTitleRunsOutTheVacantRowsBecomeGrantable)
{
    auto view = OpenGrant(Titles({ Holder(3, 2003, "Knight", 500), Holder(4, 2009, "Target", 2) }), 2009, 4);
    ASSERT_TRUE(view);
    auto page = view->grantPage.Get();
    EXPECT_EQ(Row(*page, 2), "2: common.havegranttitle off");
    Advance(1.05, 0.05);
    EXPECT_EQ(page->player->title, 4);
    Advance(2.0, 0.05);
    EXPECT_EQ(page->player->title, -1) << "holds no title";
    EXPECT_FALSE(page->IsInvoking("UpdateTimeForTitle"));
    EXPECT_EQ(Row(*page, 2), "2: common.granttitle on");
    EXPECT_EQ(Row(*page, 4), "4: common.granttitle on") << "its holder's time is over";
    EXPECT_EQ(Row(*page, 3), "3: common.havegranttitle off");
}

TEST_F(ThroneTitleGrantTest, GrantModeAtTheGiftsAsksForTheTarget)
{
    server.SetReply(17004, Gifts({ { 1, 0, 0 }, { 2, 5, 0 }, { 3, 5, 0 } }));
    std::shared_ptr<ThroneTitleInfo> view;
    EXPECT_EQ(SentBy([&] { view = Open(GrantData(1, 2009, 5)); }), Codes { 17004 });
    EXPECT_EQ(Body(17004), R"({"player_id":2009})");
    app.Step();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentIndex, 1);
    EXPECT_EQ(view->tabPage.Get()->CurrentPageIndex(), 1);
    auto page = view->giftPage.Get();
    ASSERT_TRUE(page && page->isInit);
    EXPECT_FALSE(Shown(page->empty));
    auto rows = GiftRows(*page);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Gift(*rows[0]), "chest.a (0/10): common.eliteshop.soldout off");
    EXPECT_EQ(Gift(*rows[1]), "chest.b (5/20): common.grantgift on");
    EXPECT_EQ(Gift(*rows[2]), "chest.c (5/30): common.grantgift on");

    // Sending chest B: every button waits, then B is the one received and the others marked.
    server.SetReply(17006, Gifts({ { 1, 0, 0 }, { 2, 4, 1 }, { 3, 5, 0 } }));
    server.HoldReplies(17006);
    engine::UICamera::Notify(rows[1]->btnGrant.Get()->Object(), "OnClick");
    ASSERT_TRUE(ServerGot(17006, 1));
    EXPECT_EQ(Body(17006), R"({"player_id":2009,"chest_id":2})");
    EXPECT_TRUE(page->isRequesting);
    rows = GiftRows(*page);
    EXPECT_EQ(Gift(*rows[2]), "chest.c (5/30): common.grantgift off");
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return !page->isRequesting; }));
    rows = GiftRows(*page);
    EXPECT_EQ(Gift(*rows[0]), "chest.a (0/10): common.eliteshop.soldout off");
    EXPECT_EQ(Gift(*rows[1]), "chest.b (4/20): common.havegrantgift off");
    EXPECT_EQ(Gift(*rows[2]), "chest.c (5/30): common.grantgift off") << "got another chest: 100";
}

TEST_F(ThroneTitleGrantTest, GiftRowsAreAsTallAsTheirRewardLinesAndTheButton)
{
    struct Case {
        int32_t playerId;
        size_t rewards;
        int height;
    };
    const Case cases[] { { 0, 0, 230 }, { 0, 4, 230 }, { 0, 5, 390 }, { 7, 4, 310 }, { 7, 5, 470 }, { 7, 9, 630 }, { -1, 9, 550 } };
    for (const auto& c : cases)
        EXPECT_EQ(ThroneTitleInfoGiftItem::Height(c.playerId, c.rewards), c.height) << c.playerId << " with " << c.rewards;

    server.SetReply(17004, Gifts({ { 1, 1, 0 }, { 2, 1, 0 }, { 3, 1, 0 } }));
    auto view = Open(std::any(int32_t { 0 }));
    Settle();
    SentBy([&] { view->Tab_ToggleSelected(1, std::string(ThroneTitleInfo::GIFT_TAB)); });
    app.Step();
    auto page = view->giftPage.Get();
    auto list = page->listView.Get();
    EXPECT_EQ(list->heightForRowAtIndexPath(*list, 0), 240) << "4 rewards, nobody to send to";
    page->SetData(2009, page->gifts);
    EXPECT_EQ(list->heightForRowAtIndexPath(*list, 1), 480) << "5 rewards and the button";
    EXPECT_EQ(list->heightForRowAtIndexPath(*list, 2), 640) << "9 rewards and the button";
    const auto rows = GiftRows(*page);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->bg.Get()->Height(), 470);
    EXPECT_EQ(rows[1]->border.Get()->Height(), 470);

    // Cells are reused: a smaller chest in a row that showed a bigger one hides the rest.
    const auto& big = *rows[2];
    ASSERT_EQ(big.itemList.size(), 9u);
    auto small = page->gifts[0];
    rows[2]->SetData(std::any(ThroneTitleInfoGiftItem::Row { 2009, small, false }));
    EXPECT_EQ(big.itemList.size(), 9u);
    int shown = 0;
    for (const auto& cell : big.itemList)
        shown += Shown(cell) ? 1 : 0;
    EXPECT_EQ(shown, 4);
}

TEST_F(ThroneTitleGrantTest, ThereIsAnEmptyNoticeWithoutGifts)
{
    server.SetReply(17004, Gifts({}));
    auto view = Open(GrantData(1, 2009, 0));
    ASSERT_TRUE(Pump([&] { return view->giftPage.Get()->isInit; }));
    EXPECT_TRUE(Shown(view->giftPage.Get()->empty));
}

class ThroneTitleRewardCellTest : public ThroneTitleDialogTest {
protected:
    std::shared_ptr<ThroneTitleInfoGiftGridItem> Cell()
    {
        auto page = Open(GrantData(1, 2009, 0));
        auto row = page->giftPage.Get()->itemTemplate.Get();
        auto o = engine::SceneObject::Instantiate(*row->cellTemplate.Get()->Object());
        objects.push_back(o);
        o->SetActive(true);
        return o->GetComponent<ThroneTitleInfoGiftGridItem>();
    }
    static RewardParseData Reward(bool texture)
    {
        RewardParseData r;
        r.icon = std::string(texture ? "Textures/Item/chest" : "ico_wood");
        r.name = "Wood";
        r.isTexture = texture;
        r.count = 12;
        r.desc = std::string("Builds things.");
        r.type = RewardType::ITEM;
        return r;
    }
};

TEST_F(ThroneTitleRewardCellTest, ASpriteOrATextureWithItsCountAndTipTextsAndRightToLeftTheTextureIsMirrored)
{
    auto cell = Cell();
    ASSERT_TRUE(cell);
    const float countX = cell->lblCount.Get()->Object()->LocalPosition().x;
    cell->SetData(Reward(false));
    EXPECT_TRUE(Shown(cell->sprite));
    EXPECT_FALSE(Shown(cell->texture));
    EXPECT_EQ(cell->sprite.Get()->SpriteName(), "ico_wood");
    EXPECT_EQ(Text(cell->lblCount), "12");
    EXPECT_EQ(cell->tipName, "Wood");
    EXPECT_EQ(cell->tipDesc, "Builds things.");

    cell->SetData(Reward(true));
    EXPECT_FALSE(Shown(cell->sprite));
    EXPECT_TRUE(Shown(cell->texture));
    EXPECT_EQ(cell->texture.Get()->Object()->LocalScale().x, 1);
    EXPECT_EQ(cell->lblCount.Get()->Object()->LocalPosition().x, countX);

    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    cell->SetData(Reward(true));
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
    EXPECT_EQ(cell->texture.Get()->Object()->LocalScale().x, -1);
    EXPECT_EQ(cell->lblCount.Get()->Object()->LocalPosition().x, ThroneTitleInfoGiftGridItem::RTL_COUNT_X);

    // A record of fewer elements shows what it has.
    cell->SetData(RewardParseData {});
    EXPECT_EQ(Text(cell->lblCount), "");
    EXPECT_EQ(cell->tipName, "");
    EXPECT_TRUE(Shown(cell->sprite));
}

TEST_F(ThroneTitleRewardCellTest, APressExplainsTheRewardInTheSharedTooltip)
{
    auto eye = engine::SceneObject::Create("camera");
    objects.push_back(eye);
    eye->SetLocalPosition({ 0, 0, -10 });
    auto camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    auto tipObject = engine::SceneObject::Create("tip");
    objects.push_back(tipObject);
    auto tip = tipObject->AddComponent<UIItemTip>();
    tip->lbltitle = engine::SceneObject::Create("title", tipObject)->AddComponent<engine::UILabel>();
    tip->lblDesc = engine::SceneObject::Create("desc", tipObject)->AddComponent<engine::UILabel>();
    tip->uiCamera = camera;
    app.Step();
    ASSERT_EQ(UIItemTip::Instance(), tip);
    auto cell = Cell();
    cell->SetData(Reward(false));
    cell->OnPress(false);
    EXPECT_EQ(Text(tip->lbltitle), "") << "only the press down";
    engine::UICamera::Notify(cell->Object(), "OnPress", std::any(true));
    EXPECT_EQ(Text(tip->lbltitle), "Wood");
    EXPECT_EQ(Text(tip->lblDesc), "Builds things.");
}

}
