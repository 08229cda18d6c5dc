// The market dialog against the devserver: the check that opens it, and the march that
// carries the after-tax amounts.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/MarketView.h"
#include "game/alliance/MarketViewItem.h"
#include "game/quest/TutorialProxy.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include <cstdint>
#include <string>
#include <vector>

namespace {

class MarketDialogTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        // Has to come first: it empties the facade and registers fresh models, so a proxy
        // registered earlier would not be there for the test.
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<TutorialProxy>());
        MakeFrame();
        Settle();
        player->playerVO->setAllianceID(77);
        // The stock stays well above both the 1000 of capacity and the amounts typed in the test,
        // so stock is not what limits them.
        player->playerVO->food = player->playerVO->wood = 5000;
    }
    void TearDown() override
    {
        // The scene objects go while the facade still holds its models. The base teardown empties
        // the facade, and the loaded resources are cleared last.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // Settles until the answer's requests, and those their replies ask for, have arrived,
    // without forgetting what was sent before.
    void AfterAnswer() override
    {
        // The start values differ so that the loop runs at least once, and it ends when a pass
        // brings no new code. With 2 codes after the first pass and 3 after the second, the third
        // finds 3 again and stops.
        for (size_t before = SIZE_MAX, now = 0; before != now;) {
            before = now;
            Settle();
            auto codes = Sent();
            // Markers are not requests. If every Settle left one in the count, the count would
            // never stand still.
            std::erase(codes, MARKER);
            now = codes.size();
        }
    }
};

TEST_F(MarketDialogTest, TheCheckOpensTheDialogAndTheMarchCarriesTheAmountsAfterTax)
{
    std::vector<std::string> called;
    SentBy([&] { alliance->OpenMarket(1002, "Recruit", false, [&](const MarketHelpInfo& info) { called.push_back(info.name.Raw()); }); });
    EXPECT_EQ(Body(13160), R"({"target_pid":1002})");
    EXPECT_EQ(called, std::vector<std::string> { "Recruit" });
    auto view = Current<MarketView>(MarketView::WINDOW_ID);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->helpInfo);
    EXPECT_EQ(view->helpInfo->posX, 120);
    EXPECT_EQ(view->helpInfo->CityID, 2009);
    EXPECT_EQ(Title(MarketView::WINDOW_ID), "common.resourcehelp");
    // Fixed figures take the place of the view's own lookups, and ResetAll then works the rows out
    // from them. At a weight of 1, the 400 and 200 typed below load 600 of 1000, so neither is
    // cut.
    view->capacityOf = [] { return int64_t { 1000 }; };
    view->taxRateOf = [] { return 0.25; };
    view->weightOf = [](int32_t) { return 1; };
    view->ResetAll();
    view->itemList[0].Get()->input.Get()->SetValue("400");
    view->itemList[1].Get()->input.Get()->SetValue("200");
    view->OnClickSend();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "confirm.notice.market.trade name=Recruit");
    EXPECT_EQ(alert->title, "common.alert");
    EXPECT_EQ(alert->flag, 6) << "confirm and cancel";
    // Forgets the requests that opened the dialog, so the body read below belongs to what the
    // confirmation sent.
    server.ClearReceived();
    Answer(true);
    const std::string body = Body(13031);

    EXPECT_NE(body.find(R"("march_type":4)"), std::string::npos) << body;
    // A quarter is taken from each amount: 400 becomes 300 and 200 becomes 150. Resources left
    // untouched are still listed, with 0.
    EXPECT_NE(body.find(R"("resources":{"1":300,"2":150,"3":0,"4":0,"5":0,"6":0})"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("target_objtype":2,"target_objid":2009)"), std::string::npos) << body;
}

}
