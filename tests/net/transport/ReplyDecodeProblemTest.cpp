#include "tests/support/NetTestSupport.h"
#include "net/transport/ZRNet.h"
#include <boost/describe/class.hpp>
#include <map>

using ZR::Net::ZRNet;
using ZR::Net::ZRWebSocketManager;

namespace {

struct DecodeReplyVO {
    int32_t player_id { -1 };
    std::string name { "none" };
    int64_t city_id { -1 };
    BOOST_DESCRIBE_CLASS(DecodeReplyVO, (), (player_id, name, city_id), (), ())
};

class ZRNetDecodeTest : public nettest::NetFixture {
protected:
    ZRNet& net = ZRNet::Instance();

    void OpenSocket()
    {
        int opened = 0;
        net.Open<std::map<std::string, std::string>>(Url(), [&](const auto&) { ++opened; });
        ASSERT_TRUE(Pump([&] { return opened == 1; }));
    }

    int DecodeWarnings() const { return log.Count("ZRNet: cannot read"); }
};
}

// Members of the wrong kind keep their defaults, the rest is read, the handler still runs,
// and the fault is logged once.
TEST_F(ZRNetDecodeTest, AReplyWithMembersOfTheWrongKindStillReachesItsHandler)
{
    OpenSocket();
    server.SetReply(13001, R"({"player_id":"seven","name":"kept","city_id":9007199254740993})");
    std::vector<DecodeReplyVO> got;
    net.Send<DecodeReplyVO>(Url(), 13001, { { "k", 1 } }, [&](const DecodeReplyVO& r) { got.push_back(r); });
    ASSERT_TRUE(Pump([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0].player_id, -1);
    EXPECT_EQ(got[0].name, "kept");
    EXPECT_EQ(got[0].city_id, 9007199254740993);
    EXPECT_EQ(DecodeWarnings(), 1);
    EXPECT_TRUE(capture->netErrors.empty());
}

TEST_F(ZRNetDecodeTest, APushWithABodyOfTheWrongKindStillReachesItsListener)
{
    OpenSocket();
    std::vector<DecodeReplyVO> got;
    net.Reveive<DecodeReplyVO>(Url(), 15003, [&](const DecodeReplyVO& r) { got.push_back(r); });
    server.Push(15003, R"([1,2,3])");
    ASSERT_TRUE(Pump([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0].player_id, -1);
    EXPECT_EQ(got[0].name, "none");
    EXPECT_EQ(DecodeWarnings(), 1);
}
