#include "tests/support/NetTestSupport.h"
#include "net/transport/ZREventTable.h"
#include "net/transport/ZRPacket.h"
#include <stdexcept>

using ZR::Net::ZREventTable;
using ZR::Net::ZRPacket;
using ZR::Net::ZRWebSocket;

namespace {
ZRPacket Reply(int32_t id, int32_t cmd)
{
    ZRPacket p;
    p.id = id;
    p.cmd = cmd;
    return p;
}

struct ZREventTableTest : ::testing::Test {
    std::shared_ptr<nettest::NotificationCapture> capture = std::make_shared<nettest::NotificationCapture>();
    ZREventTable table;
    std::vector<std::string> calls;

    void SetUp() override { ZR::MVC::Facade::Instance().RegisterMediator(capture); }
    void TearDown() override { ZR::MVC::Facade::Instance().RemoveMediator(nettest::NotificationCapture::NAME); }

    ZR::Net::ZRWebSocketCallback Record(std::string name)
    {
        return [this, name](const std::shared_ptr<ZRWebSocket>&, const ZRPacket&) { calls.push_back(name); };
    }
};
}

TEST_F(ZREventTableTest, KeysAreCodeUnderscoreNumber)
{
    EXPECT_EQ(ZREventTable::cmdKey(5, 13001), "13001_5");
    EXPECT_EQ(ZREventTable::cmdKey(0, 12000), "12000_0");
}

TEST_F(ZREventTableTest, RepliesFindTheirRequestByNumberAndCodeTogether)
{
    table.Register(5, 13001, Record("13001#5"), true);
    table.Register(0, 13001, Record("push 13001"), false);
    table.Call(Reply(7, 13001));
    table.Call(Reply(5, 13002));
    EXPECT_TRUE(calls.empty()) << "wrong number or wrong code reaches nobody";
    table.Call(Reply(5, 13001));
    table.Call(Reply(5, 13001));
    EXPECT_EQ(calls, (std::vector<std::string> { "13001#5" })) << "a once-only reply runs once";
    table.Call(Reply(0, 13001));
    EXPECT_EQ(calls.back(), "push 13001") << "a push of a code is never a reply of that code";
}

TEST_F(ZREventTableTest, PushListenersStayAndRunInRegistrationOrder)
{
    table.Register(0, 12001, Record("first"), false);
    table.Register(0, 12001, Record("second"), false);
    for (int i = 0; i < 3; ++i)
        table.Call(Reply(0, 12001));
    EXPECT_EQ(calls, (std::vector<std::string> { "first", "second", "first", "second", "first", "second" }));
    ASSERT_EQ(table.Table.at("12001_0").size(), 1u) << "one group per once-only flag";
}

TEST_F(ZREventTableTest, ACallbackAddedDuringAPassRunsFromTheNextPacket)
{
    table.Register(0, 15002, [&](const std::shared_ptr<ZRWebSocket>&, const ZRPacket&) {
        calls.push_back("outer");
        if (calls.size() == 1)
            table.Register(0, 15002, Record("late"), false);
    }, false);
    table.Call(Reply(0, 15002));
    EXPECT_EQ(calls, (std::vector<std::string> { "outer" }));
    table.Call(Reply(0, 15002));
    EXPECT_EQ(calls, (std::vector<std::string> { "outer", "outer", "late" }));
}

TEST_F(ZREventTableTest, AThrowingCallbackIsReportedOnceAndTheNextStillRuns)
{
    table.Register(3, 13040, [](const std::shared_ptr<ZRWebSocket>&, const ZRPacket&) { throw std::runtime_error("boom"); }, true);
    table.Register(3, 13040, Record("after"), true);
    table.Call(Reply(3, 13040));
    EXPECT_EQ(calls, (std::vector<std::string> { "after" }));
    ASSERT_EQ(capture->systemErrors.size(), 1u);
    EXPECT_NE(capture->systemErrors[0].find("boom"), std::string::npos);
    table.Call(Reply(3, 13040));
    EXPECT_EQ(capture->systemErrors.size(), 1u) << "the once-only callback that threw is gone all the same";
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ZREventTableTest, AnsweredKeysAreDroppedSoTheTableDoesNotGrow)
{
    for (int no = 1; no <= 100; ++no) {
        table.Register(no, 13001, Record("r"), true);
        table.Call(Reply(no, 13001));
    }
    table.Register(0, 12000, Record("push"), false);
    table.Call(Reply(0, 12000));
    EXPECT_EQ(calls.size(), 101u);
    EXPECT_EQ(table.KeyCount(), 1u) << "only the lasting push listener stays";
    EXPECT_TRUE(table.Has(0, 12000));
}

TEST_F(ZREventTableTest, UnregisterAndClear)
{
    auto keep = table.Register(0, 12002, Record("keep"), false);
    auto drop = table.Register(0, 12002, Record("drop"), false);
    table.Unregister(0, 12002, drop);
    table.Call(Reply(0, 12002));
    EXPECT_EQ(calls, (std::vector<std::string> { "keep" }));
    table.Unregister(0, 12002);
    EXPECT_FALSE(table.Has(0, 12002));
    table.Register(1, 1, Record("x"), true);
    table.Clear();
    EXPECT_EQ(table.KeyCount(), 0u);
}
