// The fast-use window in the quick window: the stamina and action meters with their texts
// and bars, closing on full stamina, picking, the use requests and the rows following the
// inventory.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/constants/ColorConstants.h"
#include "core/time/Settings.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/items/FastUseItemWindow.h"
#include "game/items/GetAndUseItem.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"

namespace {

// Stamina items 2031 (sold) and 2032 (held only); action item 2091 (held only); 2099 locked.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "2031,203,10,item.st1,icon,,,,,0,1,0,,0,0\n"
                              "2032,203,50,item.st2,icon,,,,,0,1,0,,0,0\n"
                              "2091,2031,5,item.ac1,icon,,,,,0,1,0,,0,0\n"
                              "2099,203,5,item.locked,icon,,,,,9,1,0,,0,0\n";
// Only 2031 and 2099 have a price. The second is in the store but locked, so being sold is not
// enough to be offered.
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n1,2031,1,1200,1200,0\n1,2099,2,1,1,0\n";
// A single level with a stamina maximum of 120, the upper end of the meter in these tests.
constexpr const char* HERO = "LEVEL,XP_REQUIRED,POWER_GAIN,STAMINA_MAX,ATTACK_DAMAGE,CRITICAL_CHANCE,CRITICAL_MULTIPLIER,MARCH_SPEED,SKILL_POINT,"
                             "MONSTER_SKILL_POINT,REWARD_1,VALUE1,REWARD_2,VALUE2,REWARD_3,VALUE3,REWARD_4,VALUE4\n"
                             "1,0,0,120,0,0,0,12,1,0,0,0,0,0,0,0,0,0\n";
// 85 points in 3900 seconds; action points: 60 at one a minute.
constexpr const char* CONFIG = "ID,KEY,CONTENT\n101009,stamina_recovery,0.021794872\n190001,action_total,60\n190002,action_recovery,0.016666668\n";

// Opens the window for a list of item ids against real item and player proxies. Tests set the
// stored points and the held counts, then read the meter, the rows and the two buttons.
class FastUseItemWindowTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        ItemDialogTemplates::Register();
        ItemDialogTemplates::AddTo(*lib);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_store, STORE);
        gds->SetGDSText(GDS::GDS_hero, HERO);
        gds->SetGDSText(GDS::GDS_gameconfig, CONFIG);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        items = std::make_shared<ItemProxy>();
        facade.RegisterProxy(items);
        player = std::make_shared<PlayerProxy>();
        facade.RegisterProxy(player);
        // Must match the only level in the hero table, from which the stamina maximum is read.
        player->playerVO->level = 1;
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        app.Step();
    }
    void TearDown() override
    {
        // Not a window of the frame, so it is destroyed here before the base goes down.
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        FrameFixture::TearDown();
    }
    std::shared_ptr<FastUseItemWindow> Open(std::vector<int32_t> ids)
    {
        quick->forceHide();
        app.Step();
        quick->Show("fast_use_item_window", std::move(ids));
        // Taken before the step, so the caller has the window even when it closes itself at once,
        // as it does on full stamina.
        auto window = std::dynamic_pointer_cast<FastUseItemWindow>(quick->subContent);
        app.Step();
        return window;
    }
    // The time is set along with the value: points recover from that moment on, so stamping it
    // with now means nothing has been added yet.
    void Stamina(int32_t stored)
    {
        player->playerVO->stamina = stored;
        player->playerVO->staminaTime = Settings::ServerTime();
    }
    // The same for the action points, which have their own value and time.
    void Action(int32_t stored)
    {
        player->playerVO->campsite_action = stored;
        player->playerVO->campsite_action_time = Settings::ServerTime();
    }
    // The ids the window offers, in order, taken from its data and not from the rows on screen.
    static std::vector<int32_t> Rows(const FastUseItemWindow& window)
    {
        std::vector<int32_t> ids;
        for (const auto& r : window.itemList)
            ids.push_back(r->id());
        return ids;
    }
    // The row on screen for an item, passing over entries that are not visible. Null when the item
    // has no row.
    std::shared_ptr<GetAndUseItem> Row(const FastUseItemWindow& window, int32_t id) const
    {
        for (const auto& item : window.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<GetAndUseItem>(item); row && row->Visible() && row->ID == id)
                return row;
        return nullptr;
    }
    static bool Shown(const engine::Component* c) { return c->Object()->ActiveSelf(); }

    PlatformTempFolder folder;
    std::shared_ptr<ItemProxy> items;
    std::shared_ptr<PlayerProxy> player;
    std::shared_ptr<QuickWindow> quick;
};

}

TEST_F(FastUseItemWindowTest, TheMeterFollowsTheFirstRowsType)
{
    // Item 2091 is not sold, so it is offered only while one is held. Its type is 2031, which has
    // nothing to do with the item of that id.
    items->SeedPlayerItem(2091, 1);
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        int32_t stamina, action;
        const char* text;
        float bar;
        const char* fore;
        const char* icon;
        bool open;
    };
    // Time left is the missing points divided by the rate: 85 / 0.021794872 is about 3900 s, or
    // 01:05:00, and 30 / 0.016666668 is 1800 s, or 00:30:00. In the first case only 2031 gets a
    // row, as 2099 is locked and 2032 is not held. Full stamina closes the window, while full
    // action points only leave out the time, so the two spaces end the text.
    const Case cases[] = {
        { "stamina 35 of 120, 1 h 5 min to full", { 2031, 2099, 2032 }, 35, 0, "35/120  01:05:00", 35.f / 120, "lvtiao", "ico_stamina", true },
        { "full stamina closes the window", { 2031 }, 120, 0, "", 1, "", "", false },
        { "action points: 30 of 60", { 2091 }, 0, 30, "30/60  00:30:00", 0.5f, "huangse", "ico_action", true },
        { "action points at the cap: no time, the window stays", { 2091 }, 0, 60, "60/60  ", 1, "huangse", "ico_action", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are set for each case, so nothing recovered or left from the case before
        // counts.
        Stamina(c.stamina);
        Action(c.action);
        auto window = Open(c.ids);
        ASSERT_TRUE(window);
        app.Step();
        EXPECT_EQ(quick->IsShowUI(), c.open);
        // The texts of a window that has closed are of no interest.
        if (!c.open)
            continue;
        EXPECT_EQ(window->lblProgress.Get()->Text(), c.text);
        EXPECT_NEAR(window->slider.Get()->Value(), c.bar, 1e-4);
        EXPECT_EQ(window->slider_fore.Get()->SpriteName(), c.fore);
        EXPECT_EQ(window->ico.Get()->SpriteName(), c.icon);
        const auto colour = window->lblProgress.Get()->GetColor();
        // Stamina uses the shared green, action points a pale yellow of their own.
        EXPECT_EQ(colour, std::string(c.icon) == "ico_stamina" ? ColorConstants::COST_GREEN_COLOR_TINT : (engine::Color { 0.9882353f, 1, 0.8f, 1 }));
    }
}

TEST_F(FastUseItemWindowTest, TheMeterIsRefreshedEverySecond)
{
    Stamina(35);
    auto window = Open({ 2031 });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lblProgress.Get()->Text(), "35/120  01:05:00");
    // Fifty steps of 0.02 s make one second. That adds about 0.02 points, so the 35 stays and only
    // the time drops, from 3900 s to 3899 s.
    for (int frame = 0; frame < 50; ++frame)
        app.Step();
    EXPECT_EQ(window->lblProgress.Get()->Text(), "35/120  01:04:59");
}

TEST_F(FastUseItemWindowTest, PickingUsingAndTheInventory)
{
    // Well below 120, because full stamina would close the window before anything could be picked.
    Stamina(10);
    items->SeedPlayerItem(2032, 2);
    auto window = Open({ 2031, 2032 });
    ASSERT_TRUE(window);
    EXPECT_EQ(Rows(*window), (std::vector<int32_t> { 2031, 2032 }));
    // The first row is picked without a tap.
    EXPECT_EQ(window->preItemID, 2031);
    EXPECT_EQ(window->lblDecs.Get()->Text(), items->getGdsItemRecord(2031)->desc());
    EXPECT_EQ(window->lblGold.Get()->Text(), "1,200");
    // 2031 is sold but not held, so the button that buys and uses shows in place of the plain one.
    EXPECT_TRUE(Shown(window->getUse.Get().get()));
    EXPECT_FALSE(Shown(window->use.Get().get()));
    EXPECT_EQ(window->lbblUse.Get()->Text(), "common.use");
    EXPECT_EQ(window->lblgetUse.Get()->Text(), "common.buyanduse");
    EXPECT_TRUE(Row(*window, 2031)->select.Get()->ActiveSelf());

    engine::UICamera::Notify(window->getUse.Get()->Object(), "OnClick");
    EXPECT_EQ(items->currentItemID(), 2031);
    EXPECT_EQ(items->currCount(), 1);
    EXPECT_TRUE(items->isBuy());
    EXPECT_TRUE(window->getUse.Get()->IsEnabled()) << "refused for short gold: enabled again";

    // 2032 is held, so picking it swaps the two buttons.
    engine::UICamera::Notify(Row(*window, 2032)->Object(), "OnClick");
    EXPECT_EQ(window->preItemID, 2032);
    EXPECT_FALSE(Row(*window, 2031)->select.Get()->ActiveSelf());
    EXPECT_TRUE(Shown(window->use.Get().get()));
    EXPECT_FALSE(Shown(window->getUse.Get().get()));
    // Tapping it again only rewrites the description.
    window->lblDecs.Get()->SetText("");
    // A marker text: if a second tap filled in the whole item again, the "x" would be overwritten.
    window->lblGold.Get()->SetText("x");
    engine::UICamera::Notify(Row(*window, 2032)->Object(), "OnClick");
    EXPECT_EQ(window->lblDecs.Get()->Text(), items->getGdsItemRecord(2032)->desc());
    EXPECT_EQ(window->lblGold.Get()->Text(), "x");

    engine::UICamera::Notify(window->use.Get()->Object(), "OnClick");
    EXPECT_EQ(items->currentItemID(), 2032);
    EXPECT_FALSE(items->isBuy());
    EXPECT_TRUE(window->use.Get()->IsEnabled()) << "no request catalogue here: refused at once, the button comes back";
    // A plain use carries no extra value, unlike a box with a chosen entry.
    EXPECT_FALSE(items->currObj().has_value());

    // Held only and used up: the row goes, the first row is picked again.
    items->SeedPlayerItem(2032, 0);
    EXPECT_EQ(Rows(*window), (std::vector<int32_t> { 2031 }));
    EXPECT_EQ(window->preItemID, 2031);
    EXPECT_TRUE(quick->IsShowUI());
    // A held count of the sold item shows and goes; the row stays.
    items->SeedPlayerItem(2031, 3);
    // A sold item keeps its row at any count; only the number and the button change: held shows
    // use, none held shows buy and use.
    EXPECT_EQ(Row(*window, 2031)->number.Get()->Text(), "3");
    EXPECT_TRUE(Shown(window->use.Get().get()));
    items->SeedPlayerItem(2031, 0);
    EXPECT_FALSE(Row(*window, 2031)->number.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(Shown(window->getUse.Get().get()));

    // The last row gone: the window closes.
    items->SeedPlayerItem(2091, 1);
    window = Open({ 2091 });
    ASSERT_TRUE(window);
    // The only row goes and nothing is left to pick, so the window closes, which takes effect by
    // the next step.
    items->SeedPlayerItem(2091, 0);
    app.Step();
    EXPECT_FALSE(quick->IsShowUI());
}

TEST_F(FastUseItemWindowTest, NoOfferableItemLeavesTheMeterAlone)
{
    // One item is locked and the other is neither sold nor held, so no row comes up.
    auto window = Open({ 2099, 2032 });
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->itemList.empty());
    // -1 stands for nothing picked. Without a first row there is no type to choose a meter by, so
    // its text stays empty.
    EXPECT_EQ(window->preItemID, -1);
    EXPECT_EQ(window->lblProgress.Get()->Text(), "");
    // Opening without rows leaves the window open; it is losing the last row that closes it.
    EXPECT_TRUE(quick->IsShowUI());
}
