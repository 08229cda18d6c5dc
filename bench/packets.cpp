// Reading a server reply into header, notice and body, beside a bare Boost.JSON parse of
// the same bytes. The log lines of a received packet are left out: they are the logger's cost.
#include "net/transport/ZRPacket.h"
#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <string>

namespace {

// A typical reply: a notice, then a body of equipment-like rows until the text has the size.
std::string ReplyText(size_t size)
{
    std::string body = R"({"player_resource":{"id":70001,"food":123456789,"wood":98765432,"stone":5550000,"ore":4440000,"silver":120,"gold":3400},"equip_list":[)";
    std::string tail = R"(],"inventory":{"20001":3,"20002":15}})";
    const std::string head = R"({"header":{"no":1234,"cmd":13631,"succ":1},"notice":{"id":"toaster.notice.gem.inlay","type":10,"args":{"item_id":20001,"count":1}},"body":)";
    for (int i = 0; head.size() + body.size() + tail.size() + 2 < size; ++i) {
        if (i)
            body += ',';
        body += R"({"equip_id":)" + std::to_string(9007199254000000LL + i) + R"(,"gds_id":)" + std::to_string(30000 + i % 97)
            + R"(,"level":)" + std::to_string(i % 20) + R"(,"holes":[1,0,3],"name":"equip_)" + std::to_string(i) + R"(","status":1})";
    }
    return head + body + tail + "}";
}

void BM_ZRPacketDecode(benchmark::State& state)
{
    const std::string text = ReplyText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        auto packet = ZR::Net::ZRPacket::Decode(text);
        benchmark::DoNotOptimize(packet);
        if (!packet || !packet->payload || !packet->notice)
            state.SkipWithError("the reply did not read");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_BoostJsonParse(benchmark::State& state)
{
    const std::string text = ReplyText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        boost::system::error_code ec;
        auto value = boost::json::parse(text, ec);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

}

BENCHMARK(BM_ZRPacketDecode)->Arg(1 << 10)->Arg(64 << 10);
BENCHMARK(BM_BoostJsonParse)->Arg(1 << 10)->Arg(64 << 10);
