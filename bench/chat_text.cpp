// A chat line's text read for the screen at 1 KB, 4 KB, 40 KB and 400 KB: the decode (a
// line of VIP marks, each removed) and the coordinate link (a line of "1:1 ", each linked);
// beside them the bare work, a plain copy and the bare PCRE2 matcher stepping over the same
// line. After the runs a table gives the time a byte of each size against 1 KB and 4 KB
// (the goal: within 1.5x, the cost linear in the line's length) and against the bare work.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "bench/BenchSupport.h"
#include "core/text/ChatText.h"
#include "game/social/chat/CHAT_TYPE.h"
#include "game/social/chat/ChatConstants.h"
#include "game/social/chat/ChatVO.h"
#include <benchmark/benchmark.h>
#include <pcre2.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const int64_t kSizes[] = { 1'000, 4'000, 40'000, 400'000 };

std::string Repeat(std::string_view piece, int64_t bytes)
{
    std::string out;
    while (static_cast<int64_t>(out.size()) < bytes)
        out.append(piece);
    return out;
}

void Decode(benchmark::State& state)
{
    const std::string line = Repeat(ChatConstants::CHAT_VIP_FLAG, state.range(0));
    for (auto _ : state) {
        ZRView::ChatVO vo(1001, "p", line, 2, 0, 1'767'000'000, static_cast<int32_t>(CHAT_TYPE::KINGDOM), "");
        benchmark::DoNotOptimize(vo.escape_msg);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(Decode)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Arg(kSizes[3]);

void BareCopy(benchmark::State& state)
{
    const std::string line = Repeat(ChatConstants::CHAT_VIP_FLAG, state.range(0));
    for (auto _ : state) {
        std::string copy = line;
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(BareCopy)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Arg(kSizes[3]);

void Link(benchmark::State& state)
{
    const std::string line = Repeat("1:1 ", state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utils::CreateCoordURL(Utils::FindCoordMatches(line), line));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(Link)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Arg(kSizes[3]);

// Every match of the same pattern, the subject's UTF-8 checked once.
void BareMatch(benchmark::State& state)
{
    const std::string line = Repeat("1:1 ", state.range(0));
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(Utils::COORD_PATTERN.data()), Utils::COORD_PATTERN.size(), PCRE2_UTF | PCRE2_UCP,
        &error, &errorOffset, nullptr);
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(code, nullptr);
    const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
    for (auto _ : state) {
        size_t found = 0;
        uint32_t options = 0;
        for (PCRE2_SIZE start = 0; pcre2_match(code, subject, line.size(), start, options, md, nullptr) > 0; ++found) {
            start = pcre2_get_ovector_pointer(md)[1];
            options = PCRE2_NO_UTF_CHECK;
        }
        benchmark::DoNotOptimize(found);
    }
    pcre2_match_data_free(md);
    pcre2_code_free(code);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(BareMatch)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Arg(kSizes[3]);

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                m_nsPerByte[run.run_name.function_name][run.run_name.args] = run.GetAdjustedCPUTime() / Bytes(run.run_name.args);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-10s %8s %12s %10s %10s %10s\n", "case", "bytes", "ns a byte", "vs 1 KB", "vs 4 KB", "vs bare");
        const std::pair<const char*, const char*> pairs[] = { { "Decode", "BareCopy" }, { "Link", "BareMatch" } };
        for (const auto& [name, bare] : pairs) {
            const auto& sizes = m_nsPerByte[name];
            const auto& bareSizes = m_nsPerByte[bare];
            if (sizes.empty())
                continue;
            const double first = sizes.begin()->second;
            const auto four = sizes.find(std::to_string(kSizes[1]));
            for (const auto& [args, ns] : sizes) {
                const auto b = bareSizes.find(args);
                std::printf("%-10s %8s %12.3f %9.2fx %9.2fx %9.2fx\n", name, args.c_str(), ns, ns / first, four == sizes.end() ? 0.0 : ns / four->second,
                    b == bareSizes.end() ? 0.0 : ns / b->second);
            }
        }
    }

private:
    static double Bytes(const std::string& args) { return std::max(1.0, std::stod(args.empty() ? "1" : args)); }
    // Benchmark name, then its argument; the arguments read as numbers order the sizes.
    struct BySize {
        bool operator()(const std::string& a, const std::string& b) const { return Bytes(a) < Bytes(b); }
    };
    std::map<std::string, std::map<std::string, double, BySize>> m_nsPerByte;
};

}

int main(int argc, char** argv)
{
    RatioReporter reporter;
    return benchsupport::Run(argc, argv, reporter);
}
