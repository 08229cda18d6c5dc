// Masking a chat line with the word filter (every chat message and private mail passes
// through it) with lists of 20, 2,000 and 20,000 words, beside the bare Boost.JSON parse of
// the chat push that carries the line and a plain copy of the line. The filter's time should
// grow with the line (the long mail), not with the list.
#include "content/WordFilterSystem.h"
#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <map>
#include <memory>
#include <string>

namespace {

// Words spread over the letters like the real table's; most never occur in real text.
WordFilterSystem& Filter(int words)
{
    static std::map<int, std::unique_ptr<WordFilterSystem>> filters;
    auto& filter = filters[words];
    if (!filter) {
        filter = std::make_unique<WordFilterSystem>();
        const std::string letters = "abcdefghijklmnopqrstuvwxyz";
        for (int i = 0; i < words - 2; ++i) {
            std::string word;
            int n = i;
            do {
                word += letters[static_cast<size_t>(n % 26)];
                n /= 26;
            } while (n > 0);
            word += "xq";
            filter->AddWord(word);
        }
        filter->AddWord("damn");
        filter->AddWord("мат");
        filter->replaceSensitive("warm"); // the automaton is made on the first masking
    }
    return *filter;
}

const std::string kChat = "Hello everyone, who wants to join the rally on the damn fortress at 120:340? Давайте, мат! 加油 😀";

std::string ChatPush()
{
    return R"({"header":{"no":0,"cmd":50001,"succ":1},"body":{"chat_list":[{"channel":2,"uid":1000123,"name":"Sir Lancelot","alliance_tag":"DVG","vip":7,"time":1767000000,"msg":")"
        + kChat + R"(","ext":""}]}})";
}

std::string LongMail()
{
    std::string mail;
    while (mail.size() < 2000)
        mail += kChat + " ";
    return mail;
}

void BM_ReplaceSensitive(benchmark::State& state)
{
    auto& filter = Filter(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.replaceSensitive(kChat));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kChat.size()));
}
BENCHMARK(BM_ReplaceSensitive)->Arg(20)->Arg(2000)->Arg(20000);

void BM_ReplaceSensitiveLongMail(benchmark::State& state)
{
    auto& filter = Filter(static_cast<int>(state.range(0)));
    const std::string mail = LongMail();
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.replaceSensitive(mail));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(mail.size()));
}
BENCHMARK(BM_ReplaceSensitiveLongMail)->Arg(20)->Arg(2000)->Arg(20000);

void BM_BareJsonParseOfThePush(benchmark::State& state)
{
    const std::string push = ChatPush();
    for (auto _ : state) {
        boost::system::error_code ec;
        auto value = boost::json::parse(push, ec);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(push.size()));
}
BENCHMARK(BM_BareJsonParseOfThePush);

void BM_CopyFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::string copy = kChat;
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kChat.size()));
}
BENCHMARK(BM_CopyFloor);

// Making the automaton once the table has loaded.
void BM_BuildList(benchmark::State& state)
{
    for (auto _ : state) {
        WordFilterSystem filter;
        for (int i = 0; i < state.range(0); ++i)
            filter.AddWord("w" + std::to_string(i) + "xq");
        benchmark::DoNotOptimize(filter.replaceSensitive(kChat));
    }
}
BENCHMARK(BM_BuildList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}
