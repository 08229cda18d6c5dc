/*
 * Pushes packets from the devserver that no request asked for and checks who hears of them. A
 * packet passes through the NetProxy, which updates the models and sends notifications; the
 * fixture's journal and a watching mediator write these down as lines. Heard wraps one such round
 * trip and returns both sets of lines. The models are not reset between the pushes of a test, so
 * later checks can read what earlier packets left.
 */
#include "tests/game/catalogue/CatalogueFixture.h"
#include "core/mvc/Mediator.h"
#include "game/map/MapDropNotication.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/chat/ChatProxy.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ZRWebSocketErrors.h"
#include "game/purchase/VIPProxy.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

// The notifications the pushes are heard by, as lines.
class PushWatch final : public ZR::MVC::Mediator {
public:
    PushWatch() : Mediator("PushWatch") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // For these four the name alone is enough, so they share one handler; the drop and the
        // error further down need their contents written out too.
        for (std::string_view name : { std::string_view("vip_worker_update"), std::string_view("SMALL_FTE_VIP_START"),
                 ChatNotification::ADD_ALLIANCE_DYNAMIC, ChatNotification::ADD_CHAT_MSG })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { lines.emplace_back(n->Name()); } });
        interests.push_back({ MapDropNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                                 auto drop = std::dynamic_pointer_cast<MapDropNotication>(n);
                                 std::string text = "map_drop";
                                 // A notification of another class makes the cast null, and an
                                 // empty container is used in its place. The loop keeps that
                                 // temporary alive while it runs. Entries are printed in the
                                 // container's own order, which is how the test sees whether the
                                 // server's order survived.
                                 for (const auto& [id, count] : drop ? drop->drops : decltype(drop->drops) {})
                                     text += " [" + std::to_string(id) + "," + std::to_string(count) + "]";
                                 lines.push_back(text);
                             } });
        interests.push_back({ NetErrorNotication::NET_ERROR, [this](const ZR::MVC::NotificationPtr& n) {
                                 auto error = std::dynamic_pointer_cast<NetErrorNotication>(n);
                                 const bool msg = error && error->state == ZR::Net::ZRWebSocketErrors::ERROR_MSG;
                                 // An error of type 4 reads "netErrorNotification ERROR_MSG type
                                 // 4"; -1 stands for a notification without error details.
                                 lines.push_back(std::string("netErrorNotification ") + (msg ? "ERROR_MSG" : "other") + " type "
                                     + std::to_string(error && error->error ? error->error->error_type : -1));
                             } });
        return interests;
    }
};

class ServerBroadcastTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { catalogue, chat, vip })
            facade.RegisterProxy(model);
        facade.RegisterMediator(watch);
        // Comes last, once the models and the watch are registered, so that a push finds its
        // receivers in place.
        catalogue->ReceiveServerBroadCast(NetAPI::GAME_SERVER);
    }
    // Pushes one packet and waits until the client has read it.
    void Push(int32_t code, const std::string& body)
    {
        server.Push(code, body);
        Settle();
    }
    std::vector<std::string> Heard(int32_t code, const std::string& body)
    {
        watch->lines.clear();
        journal->lines.clear();
        Push(code, body);
        auto lines = journal->lines;
        // Journal lines come first and watched lines after them. The order within each group is
        // real, but the order between the two groups says nothing about which was sent first.
        lines.insert(lines.end(), watch->lines.begin(), watch->lines.end());
        return lines;
    }

    std::shared_ptr<NetProxy> catalogue { std::make_shared<NetProxy>() };
    std::shared_ptr<ChatProxy> chat { std::make_shared<ChatProxy>() };
    std::shared_ptr<VIPProxy> vip { std::make_shared<VIPProxy>() };
    std::shared_ptr<PushWatch> watch { std::make_shared<PushWatch>() };
};

}

TEST_F(ServerBroadcastTest, TheCommonBroadcastHandsEachPartPresentToItsOwner)
{
    struct Case {
        const char* body;
        std::vector<std::string> heard;
    };
    // Some rows come in pairs that differ in one detail. The VIP flag alone announces nothing, but
    // does so once an item part is present; 3.2.1 as the lowest version passes and 3.2.2 raises an
    // error. In the mixed drop, the key "x" and the count "many" are skipped while 9 is kept.
    const Case cases[] = {
        // Only the resources: the other receivers of the always-group change nothing.
        { R"({"player_resource":{"id":1001,"food":777,"wood":1,"stone":1,"ore":1,"silver":1,"gold":500}})", { "resource_change" } },
        { R"({"job":{"player_id":1001,"id":71,"type":70,"status":1,"end_time":1}})", { "vip_worker_update" } },
        { R"({"job":{"player_id":1001,"id":303303,"type":303,"status":1,"end_time":1}})", {} },
        // The server's order, not the ids' order.
        { R"({"drop":{"9":1,"10":3}})", { "map_drop [9,1] [10,3]" } },
        { R"({"drop":{"9":1,"x":2,"10":"many"}})", { "map_drop [9,1]" } },
        { R"({"sfte_vip_active":1})", {} },
        { R"({"sfte_vip_active":1,"item":{}})", { "SMALL_FTE_VIP_START" } },
        { R"({"min_ver":"3.2.1"})", {} },
        { R"({"min_ver":"3.2.2"})", { "netErrorNotification ERROR_MSG type 4" } },
    };
    // Has to exist before the first push, because the message counted after the loop is logged
    // while the rows run.
    const LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto heard = Heard(0, c.body);
        std::erase(heard, "player_item_change ?"); // an empty item map changes nothing, but tell it apart
        EXPECT_EQ(heard, c.heard);
    }
    // This value comes from the first row and still stands after the others, so a packet without
    // resources leaves them as they were.
    EXPECT_EQ(player->playerVO->food, 777);
    EXPECT_EQ(vip->sfte_vip_active, 1);
    // The job of type 303 is heard by nobody in the table, so this log line is the sign that it
    // was looked at and not simply lost.
    EXPECT_EQ(log.Count("Dont find dragon for stage job:303303"), 1);
    ASSERT_NE(city->City.FindWorker(71, 70), nullptr) << "the job is the city's";
}

TEST_F(ServerBroadcastTest, AFailedPushIsNotDecodedButRaisesTheError)
{
    watch->lines.clear();
    // Sent raw because the envelope itself is under test: succ is 0, and the error's details stand
    // in the body where the data would be. The type 1 in the expected line comes from there.
    server.SendRaw(R"({"header":{"no":0,"cmd":0,"succ":0},"body":{"error_no":5,"error_msg":"bad","error_type":1}})");
    Settle();
    EXPECT_EQ(watch->lines, (std::vector<std::string> { "netErrorNotification ERROR_MSG type 1" }));
    // A notice in the envelope of a push is not shown.
    journal->lines.clear();
    // This packet succeeds and carries a toast notice next to its body. An empty journal shows
    // that the notice was passed over.
    server.SendRaw(R"({"header":{"no":0,"cmd":0,"succ":1},"notice":{"id":"toaster.x","type":21,"args":{}},"body":{"sfte_vip_active":1}})");
    Settle();
    EXPECT_TRUE(journal->lines.empty());
}

TEST_F(ServerBroadcastTest, AnAllianceEventPushGoesToTheEventsAndToTheAllianceChat)
{
    // One push gives two lines: the event is announced first, then the chat message made from it.
    // The ordinary message with code 12001 further down gives the chat line alone.
    EXPECT_EQ(Heard(12003, R"({"player_id":1002,"player_name":"DevFriend","msg":"alliance.dynamic.join","time":1767000200,"chat_type":5})"),
        (std::vector<std::string> { "ADD_ALLIANCE_DYNAMIC", "ADD_CHAT_MSG" }));
    // The event arrives with chat_type 5 but is filed in list 2, while the message with chat_type
    // 1 goes to list 1. The type in the packet is therefore not always the list to look in.
    ASSERT_EQ(chat->GetChatCacheList(2).size(), 1u);
    EXPECT_EQ(chat->GetMsgCount(2), 1);
    EXPECT_EQ(Heard(12001, R"({"player_id":1002,"player_name":"DevFriend","msg":"hi","time":1767000300,"chat_type":1})"),
        (std::vector<std::string> { "ADD_CHAT_MSG" }));
    EXPECT_EQ(chat->GetChatCacheList(1).size(), 1u);
    EXPECT_TRUE(Heard(12000, R"({"msg":"system"})").empty()) << "a system line is taken and dropped";
}

}
