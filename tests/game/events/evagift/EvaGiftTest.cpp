// The evaluation gift: when it can be shown, where it comes from and goes, and its dialog's
// opening and closing animation, its claim and its end when the gift goes.
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/evagift/EvaGiftView.h"
#include "net/records/ServerResponseVO.h"
#include "tests/game/events/loginchest/LoginChestFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowStyle.h"

namespace loginchesttest {
namespace {

using Codes = std::vector<int32_t>;

// Takes the gift proxy, the scripted server, the recorded reward flights and the window helpers
// from the login chest fixture.
class EvaGiftTest : public LoginChestDialogTest {
public:
    std::shared_ptr<ZRServer::EvaGiftServerVO> Server(int32_t left, int32_t status, ZR::ArrivalIdCounts content = { { "4002", 3 } })
    {
        auto gift = std::make_shared<ZRServer::EvaGiftServerVO>();
        gift->player_id = 1001;
        // The end is counted from the server clock at the time of the call, so a gift should be
        // built right before it is seeded.
        gift->end_time = Settings::ServerTime() + left;
        gift->status = status;
        gift->content = std::move(content);
        return gift;
    }
    std::shared_ptr<EvaGiftView> Open()
    {
        ZRFrameManager::Instance()->Show(std::string(WindowID::EVAGIFT_DIALOG), std::string(ContentID::EVAGIFT_CONTENT), {},
            std::string(WindowStyle::TRANSFORM_WINDOW));
        // The content is looked up only after one step. That step also starts the opening
        // animation, so a test that needs the dialog at rest must run on.
        app.Step();
        return Current<EvaGiftView>(WindowID::EVAGIFT_DIALOG);
    }
};

TEST_F(EvaGiftTest, AGiftShowsWhileItHasTimeLeftAndCanBeClaimed)
{
    struct Case {
        const char* name;
        int32_t left, status;
        bool shown, expired;
    };
    // Time left must be above 0, so a gift ending this very second is already expired. Status 2
    // expires a gift even with 60 seconds to go.
    const Case cases[] = {
        { "time left", 60, 1, true, false },
        { "ending now", 0, 1, false, true },
        { "claimed with time left", 60, 2, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gifts->SeedGift(Server(c.left, c.status));
        EXPECT_EQ(gifts->CanShowGift(), c.shown);
        EXPECT_EQ(gifts->giftVO->isExpire(), c.expired);
    }
    // The ids are sent in falling order: the last pair is 4001, while a map sorted by id would end
    // with 4003.
    gifts->SeedGift(Server(60, 1, { { "4003", 5 }, { "4001", 2 } }));
    auto item = gifts->giftVO->GetItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id(), 4001) << "the last pair as sent, not the last by id text";
    EXPECT_EQ(item->count, 2);
    EXPECT_EQ(gifts->giftVO->GetItem(), item) << "made once";
    // A gift without content has no item, so callers of GetItem must expect null.
    gifts->SeedGift(Server(60, 1, {}));
    EXPECT_FALSE(gifts->giftVO->GetItem());
}

TEST_F(EvaGiftTest, APushWithoutTheGiftKeepsItAndAStartUpReplyWithoutItRemovesIt)
{
    gifts->SeedGift(Server(60, 1));
    // The same gap in a response is read in two ways. In a broadcast a missing gift means no
    // change; in the reply to GetPlayerEvaGift below it means there is none.
    NetProxy::OnServerBroadCast(ZRServer::ServerResponseVO {});
    EXPECT_TRUE(gifts->giftVO);
    ZRServer::ServerResponseVO push;
    push.server_gift = Server(90, 1, { { "4004", 1 } });
    NetProxy::OnServerBroadCast(push);
    ASSERT_TRUE(gifts->giftVO);
    // The new gift brings its own item, not the 4002 of the gift it replaced.
    EXPECT_EQ(gifts->giftVO->GetItem()->id(), 4004);
    server.SetReply(13137, "{}");
    ASSERT_TRUE(Handled(13137, [&] { NetProxy::Instance()->GetPlayerEvaGift(); }));
    EXPECT_FALSE(gifts->giftVO);
}

TEST_F(EvaGiftTest, TheDialogShowsTheItemAndClosesAtOnceBeforeItsOpeningEndsElseAnimated)
{
    gifts->SeedGift(Server(3600, 1));
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblItemCount), "3");
    EXPECT_EQ(Text(view->lblExpire), "common.ending: 01:00:00");
    EXPECT_EQ(Text(view->lblTitle), "common.congratulation");
    EXPECT_LT(view->window.Get()->Object()->LocalScale().x, 1.0f) << "opening";
    // No step follows before the check, so the window has to be gone when OnClose returns.
    view->window.Get()->OnClose();
    EXPECT_FALSE(IsOpen(WindowID::EVAGIFT_DIALOG)) << "within the opening: at once";

    view = Open();
    ASSERT_TRUE(view);
    // Long enough for the opening to finish; only then does OnClose play the reverse animation,
    // which needs a run of its own before the window goes.
    Run(0.3);
    EXPECT_TRUE(view->isPlay);
    EXPECT_EQ(view->window.Get()->Object()->LocalScale(), (engine::Vector3 { 1, 1, 1 }));
    view->window.Get()->OnClose();
    EXPECT_TRUE(IsOpen(WindowID::EVAGIFT_DIALOG)) << "the reverse plays first";
    Run(0.3);
    EXPECT_FALSE(IsOpen(WindowID::EVAGIFT_DIALOG));
}

TEST_F(EvaGiftTest, TheDialogClosesWithinASecondOfTheGiftGoingAndAfterAClaim)
{
    gifts->SeedGift(Server(3600, 1));
    auto view = Open();
    ASSERT_TRUE(view);
    Run(0.3);
    gifts->SeedGift(nullptr);
    // The gift vanishes without a call to the dialog, which has to notice it by itself; the run
    // covers a full second and a little more.
    Run(1.1);
    EXPECT_FALSE(IsOpen(WindowID::EVAGIFT_DIALOG));

    gifts->SeedGift(Server(3600, 1));
    view = Open();
    ASSERT_TRUE(view);
    // The reply still carries the gift, now with status 2. It must not be kept as the current one,
    // which is why giftVO is expected to be null afterwards.
    server.SetReply(13138, R"({"server_gift":{"player_id":1001,"end_time":0,"status":2,"content":{"4002":3}},"inventory":{"4002":3}})");
    EXPECT_EQ(SentBy([&] { view->OnCliamItem(); }), Codes { 13138 });
    EXPECT_FALSE(gifts->giftVO) << "claimed";
    ASSERT_EQ(flights->flights.size(), 1u);
    EXPECT_EQ(flights->flights[0]->changes->at("4002"), 3);
    // The opening was not run to its end here, so the dialog closes within this one step, without
    // the reverse animation.
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::EVAGIFT_DIALOG));
}

}
}
