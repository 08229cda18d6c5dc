// The gift window's request on a game-server socket to the devserver: the receiver, the
// item and the chosen count, then the toast of the reply.
#include "tests/game/GameFakes.h"
#include "tests/support/GameServerFixture.h"
#include "tests/support/TempFolder.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/TextMeasurer.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/ItemBagTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/items/PlayerItemData.h"
#include "game/items/PlayerItemListView.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"

namespace {

// Both rows have UNLOCK 0 and USEABLE 1 and differ in MULTI: 1 for 4002, 0 for the gift item
// 45001. Their icon names differ too, which lets the toast check tell the two items apart.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4002,1,0,item.a,icon_a,,,,,0,1,1,,0,0\n"
                              "45001,450,0,item.gift,icon_g,,,,,0,1,0,,0,0\n";

class ItemBagGiftTest : public nettest::GameServerFixture {
protected:
    void SetUp() override
    {
        GameServerFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        // The facade shares these pointers with the fixture, so what a test seeds through items is
        // what the window finds in the registered proxy.
        facade.RegisterProxy(gds);
        facade.RegisterProxy(items);
        facade.RegisterProxy(player);
        facade.RegisterProxy(std::make_shared<NetProxy>());
        gametest::RegisterToasts(toasts);
        // Texts come back as their key and arguments, so the tests compare keys and need no
        // language table.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        // The sender's id differs from the receiver's 1002, so a request that mixed up the two
        // would fail the body check.
        player->playerVO->id = 1234;
        ItemBagTemplates::Register();
    }
    void TearDown() override
    {
        // The page goes while the text service and the proxies are still in place. It is null if
        // the test never opened a window.
        if (page)
            engine::SceneObject::DestroyImmediate(page);
        Service<II18n>::Install(nullptr);
        GameServerFixture::TearDown();
        // The facade and the resources outlive the fixture, so anything left in them would carry
        // over into the next test.
        ZR::MVC::Facade::Instance().RemoveAllMediator();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        engine::Resources::Clear();
    }
    // The gift window for player 1002 of that name.
    std::shared_ptr<PlayerItemListView> OpenGift(const std::string& name = "Bob")
    {
        // A test may open the window several times; the earlier one is destroyed first so that
        // only one exists.
        if (page)
            engine::SceneObject::DestroyImmediate(page);
        page = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ContentID::PLAYER_ITEM)));
        auto view = page->GetComponent<PlayerItemListView>();
        PlayerItemData data;
        // Without this the list would also offer the gift item, which the tests hold next to 4002.
        data.hideItems = { ItemProxy::ID_SENDGIFT };
        // The id comes first and as text, the name second. The request carries the id as a number,
        // the tip shows the name.
        data.obj = std::vector<std::string> { "1002", name };
        view->Show(std::any(data), false);
        app.Step();
        return view;
    }

    PlatformTempFolder folder;
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
    std::shared_ptr<engine::SceneObject> page;
};

TEST_F(ItemBagGiftTest, TheGiftSendsTheChosenCountAndTheReplyShowsTheGiftItemsToast)
{
    items->SeedPlayerItem(4002, 8);
    items->SeedPlayerItem(ItemProxy::ID_SENDGIFT, 2);
    auto gift = OpenGift();
    ASSERT_TRUE(gift);
    ASSERT_EQ(gift->currItem, 4002);
    // The gift record offers no chooser; the count comes from the view as it stands.
    gift->useCount = 5;
    gift->clickItemUse();
    EXPECT_FALSE(gift->btn_use.Get()->IsEnabled());
    ASSERT_TRUE(ServerGot(13139, 1));
    // ServerGot has already confirmed the packet; if several had this command, the body of the
    // last one would be compared.
    std::string body;
    for (const auto& r : server.ReceivedPackets())
        if (r.cmd == 13139)
            body = r.body;
    EXPECT_EQ(body, R"({"to_player":1002,"item_id":4002,"item_count":5})");
    // The reply arrives asynchronously, and front() below needs at least one toast, hence the
    // assertion.
    ASSERT_TRUE(Pump([&] { return !toasts->shown.empty(); }));
    EXPECT_EQ(toasts->shown.front().message, "toaster.item.apply.successfully");
    EXPECT_EQ(toasts->shown.front().icon, items->getGdsItemVO(ItemProxy::ID_SENDGIFT).icon);
    // Eight were seeded and five sent, so subtracting locally would leave 3.
    EXPECT_EQ(items->getPlayerItemCount(4002), 0) << "the reply's inventory";
}

// The receiver's name is what another player wrote: the tip prints it as typed, its
// colour codes and links doing nothing.
TEST_F(ItemBagGiftTest, TheTipPrintsTheReceiversNameAsTyped)
{
    items->SeedPlayerItem(4002, 8);
    items->SeedPlayerItem(ItemProxy::ID_SENDGIFT, 2);
    for (const std::string name : { "Bob", "[ff0000]Bob[-]", "[url=55*7*1]Bob[/url]", "[b]Bob [u]" }) {
        SCOPED_TRACE(name);
        auto gift = OpenGift(name);
        ASSERT_TRUE(gift);
        auto tip = gift->label_type_desc.Get();
        ASSERT_TRUE(tip);
        // StripSymbols removes live markup, so a name such as "[ff0000]Bob[-]" would come back as
        // "Bob" if its codes still worked. Getting the whole name back shows that they are plain
        // text in the label.
        EXPECT_EQ(engine::TextMeasurer::StripSymbols(tip->Text()), "tip.gift.send playername=" + name);
    }
}

}
