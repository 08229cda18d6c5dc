// The item proxy's buy window: the largest count the player's gold pays for, the gold icon,
// and the purchase of the count chosen.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "game/items/BuyItemWindow.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/popup/QuickWindow.h"

namespace {

constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n"
                              "4002,401,1,item.b,icon_b,,,,,1,1,0,,0,0\n";
// The two price columns differ, so the 150 expected below can come from STORE_PRICE alone. 4002
// has no row and stands for an item the store does not sell.
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n1,4001,1,200,150,0\n";

// Registers the item dialogs in the prefab library and supplies the quick window they open in; the
// test then goes through the proxy's own showBuyItemWindow.
class ShowBuyItemWindowTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        // Stops here on a null library, which is dereferenced two lines on.
        ASSERT_TRUE(lib);
        ItemDialogTemplates::Register();
        ItemDialogTemplates::AddTo(*lib);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_store, STORE);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(items);
        facade.RegisterProxy(player);
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        app.Step();
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        FrameFixture::TearDown();
    }

    PlatformTempFolder folder;
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<QuickWindow> quick;
};

TEST_F(ShowBuyItemWindowTest, TheWindowOffersWhatTheGoldPaysForAndBuysTheChosenCount)
{
    struct Case {
        const char* name;
        int32_t item;
        int32_t gold;
        int32_t price, total;
    };
    // The total is the gold divided by the price and rounded down: 500 / 150 gives 3 with 50 left
    // over, 100 / 150 gives 0. An unsold item has price 0 and a total of 0, so that case must not
    // reach the division.
    const Case cases[] = {
        { "500 gold at 150", 4001, 500, 150, 3 },
        { "less than one", 4001, 100, 150, 0 },
        { "not sold: no price, no total", 4002, 500, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window of the case before is taken away first, so the content read below belongs to
        // this case.
        quick->forceHide();
        app.Step();
        player->playerVO->gold = c.gold;
        items->showBuyItemWindow(c.item);
        app.Step();
        auto window = std::dynamic_pointer_cast<BuyItemWindow>(quick->subContent);
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->vo);
        const BuyItemVO& vo = *window->vo;
        EXPECT_EQ(vo.itemId, c.item);
        EXPECT_EQ(vo.use, 0);
        EXPECT_EQ(vo.totalCoin, c.gold);
        EXPECT_EQ(vo.price, c.price);
        EXPECT_EQ(vo.total, c.total);
        EXPECT_EQ(vo.icoSign, "ico_gold");
        ASSERT_TRUE(vo.BuyItemHandler);
        // The handler records the count it is given and does not hold it to the total: two are
        // taken down even where the gold pays for none. The proxy marks the request as buying
        // without using.
        vo.BuyItemHandler(c.item, 2);
        EXPECT_EQ(items->currentItemID(), c.item);
        EXPECT_EQ(items->currCount(), 2);
        EXPECT_TRUE(items->isBuy());
        EXPECT_FALSE(items->isUse());
        EXPECT_FALSE(items->currObj().has_value());
    }
}

}
