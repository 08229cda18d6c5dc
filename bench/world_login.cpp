// Start-up and memory at the demo size and at the full size of the development world. The
// real client logs in against the real devserver (each its own process, on loopback) and the
// static data the world serves is parsed into the client's store. Printed for each size: the
// login time (start to the main scene), the client's resident memory once there, and the
// static-data parse time beside the bare tokenizer reading the same texts.
#include "bench/BenchSupport.h"
#include "content/GDSManager.h"
#include "content/csv/CsvReader.h"
#include "content/tables/GDSTables.h"
#include "tools/devserver/World.h"
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

devserver::WorldSize SizeOf(const benchmark::State& state) { return state.range(0) ? devserver::WorldSize::Full : devserver::WorldSize::Demo; }

const devserver::World& WorldOf(devserver::WorldSize size)
{
    static std::optional<devserver::World> worlds[2];
    auto& world = worlds[size == devserver::WorldSize::Full];
    if (!world) {
        std::string error;
        world = devserver::World::Load(ZR_DEVSERVER_WORLD, size, error);
        if (!world) {
            std::fprintf(stderr, "bench_world_login: %s\n", error.c_str());
            std::exit(1);
        }
    }
    return *world;
}

int64_t Bytes(const devserver::World& world)
{
    int64_t bytes = 0;
    for (const auto& [name, table] : world.tables)
        bytes += static_cast<int64_t>(table.text.size());
    return bytes;
}

// A child process with its standard output read through a pipe.
class Process {
public:
    explicit Process(std::vector<std::string> args)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        m_out = fds[0];
    }
    ~Process()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0)
            ::close(m_out);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Reads output until a line holds text; the line, or nothing when the process ends or
    // the time is up.
    std::optional<std::string> WaitFor(const std::string& text, std::chrono::seconds limit)
    {
        const auto until = Clock::now() + limit;
        while (Clock::now() < until) {
            for (size_t end; (end = m_buffer.find('\n')) != std::string::npos;) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                if (line.find(text) != std::string::npos)
                    return line;
            }
            pollfd p { m_out, POLLIN, 0 };
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char chunk[65536];
            const ssize_t n = ::read(m_out, chunk, sizeof chunk);
            if (n <= 0)
                return std::nullopt;
            m_buffer.append(chunk, static_cast<size_t>(n));
        }
        return std::nullopt;
    }

    // Resident memory in KiB (VmRSS).
    int64_t ResidentKiB() const
    {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0)
                return std::atoll(line.c_str() + 6);
        return 0;
    }

private:
    pid_t m_pid { -1 };
    int m_out { -1 };
    std::string m_buffer;
};

// The client from its start to the main scene against a devserver serving the size.
void BM_Login(benchmark::State& state)
{
    const bool full = state.range(0) != 0;
    const auto data = std::filesystem::temp_directory_path() / ("zr-bench-login-" + std::to_string(::getpid()));
    double rss = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        Process server({ ZR_DEVSERVER_EXE, "--port", "0", "--quiet", "--world-size", full ? "full" : "demo" });
        const auto listening = server.WaitFor("listening on ", std::chrono::seconds(60));
        if (!listening) {
            state.SkipWithError("the devserver did not start");
            break;
        }
        const size_t at = listening->find("ws://");
        const std::string url = listening->substr(at, listening->find(' ', at) - at);
        const auto start = Clock::now();
        Process client({ ZR_CLIENT_EXE, "--line-server", url, "--data-dir", data.string(), "--seconds", "120" });
        if (!client.WaitFor("---- main scene active", std::chrono::seconds(120))) {
            state.SkipWithError("the client did not reach the main scene");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        rss = static_cast<double>(client.ResidentKiB()) * 1024;
    }
    std::filesystem::remove_all(data);
    state.counters["resident_bytes"] = benchmark::Counter(rss, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    state.SetLabel(full ? "full world" : "demo world");
}
BENCHMARK(BM_Login)->Arg(0)->Arg(1)->Iterations(benchsupport::Smoke() ? 1 : 3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every table of the world built into a fresh store, as the client does after a login.
void BM_ParseStore(benchmark::State& state)
{
    const auto& world = WorldOf(SizeOf(state));
    for (auto _ : state) {
        auto gds = std::make_shared<GDSManager>();
        for (const auto& [name, table] : world.tables)
            gds->SetGDSText(name, table.text);
#define ZR_BENCH_BUILD(name, Row, table, Kind) benchmark::DoNotOptimize(&gds->name());
        ZR_GDS_TABLES(ZR_BENCH_BUILD)
#undef ZR_BENCH_BUILD
        benchmark::DoNotOptimize(&gds->gameconfigGDS());
        gds->InitI18n();
    }
    state.SetBytesProcessed(state.iterations() * Bytes(world));
    state.SetLabel(SizeOf(state) == devserver::WorldSize::Full ? "full world" : "demo world");
}
BENCHMARK(BM_ParseStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The bare tokenizer over the same texts: the floor of the parse.
void BM_ParseBare(benchmark::State& state)
{
    const auto& world = WorldOf(SizeOf(state));
    for (auto _ : state) {
        size_t fields = 0;
        for (const auto& [name, table] : world.tables) {
            csv::Reader reader(table.text);
            std::vector<std::string_view> row;
            if (reader.ReadHeader())
                while (reader.Next(row))
                    fields += row.size();
        }
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(state.iterations() * Bytes(world));
    state.SetLabel(SizeOf(state) == devserver::WorldSize::Full ? "full world" : "demo world");
}
BENCHMARK(BM_ParseBare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}
