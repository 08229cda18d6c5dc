// Masking a chat line with the word filter (every chat message and private mail passes
// through it), with a table-sized word list, beside a plain copy of the same text.
#include "content/WordFilterSystem.h"
#include <benchmark/benchmark.h>
#include <string>

namespace {

// About 2000 listed words spread over the letters, like the real table.
WordFilterSystem& Filter()
{
    static WordFilterSystem filter = [] {
        WordFilterSystem f;
        const std::string letters = "abcdefghijklmnopqrstuvwxyz";
        for (int i = 0; i < 2000; ++i) {
            std::string word;
            int n = i;
            do {
                word += letters[static_cast<size_t>(n % 26)];
                n /= 26;
            } while (n > 0);
            word += "xq"; // rarely in real text: most words do not occur
            f.AddWord(word);
        }
        f.AddWord("damn");
        f.AddWord("мат");
        return f;
    }();
    return filter;
}

const std::string kChat = "Hello everyone, who wants to join the rally on the damn fortress at 120:340? Давайте, мат! 加油 😀";

void BM_ReplaceSensitive(benchmark::State& state)
{
    auto& filter = Filter();
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.replaceSensitive(kChat));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChat.size()));
}
BENCHMARK(BM_ReplaceSensitive);

void BM_ReplaceSensitiveLongMail(benchmark::State& state)
{
    auto& filter = Filter();
    std::string mail;
    while (mail.size() < 2000)
        mail += kChat + " ";
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.replaceSensitive(mail));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mail.size()));
}
BENCHMARK(BM_ReplaceSensitiveLongMail);

void BM_CopyFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::string copy = kChat;
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChat.size()));
}
BENCHMARK(BM_CopyFloor);

}
