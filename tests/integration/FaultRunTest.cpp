// The client against the devserver's fault mode: logged in, then drops, heartbeat
// silences, malformed texts, zlib garbage, oversized frames, unknown commands and odd
// replies for a few seconds of real time (ZR_FAULT_SECONDS, ZR_FAULT_SEED: scripts/soak runs
// it for longer). The test plays the player: it takes every restart the client offers.
// Nothing may crash, every drop must end in the restart the network errors offer, the
// restart must log in again, memory must stay bounded and no secret may reach the log.
#include "tests/integration/ClientFixture.h"
#include "app/startup/StartUp.h"
#include "core/logging/ZRLog.h"
#include "core/services/IZRAlert.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "net/transport/NetRTS.h"
#include "ui/alert/Alert.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

// The in-game alert as the player sees it: a restart offered is taken at the next frame.
class PlayerAlert final : public IZRAlert {
public:
    void Show(const std::string& content, const std::string&, int32_t, int32_t, const std::string&, std::function<void()>,
        std::function<void()> cancelCallback, const std::string& cancelLabel, int32_t) override
    {
        shown.push_back(content);
        if (cancelCallback && cancelLabel == NetRTS::Tr("common.restart"))
            restart = std::move(cancelCallback);
    }
    std::vector<std::string> shown;
    std::function<void()> restart;
};

// Every log line is checked as it comes: a soak logs too much to keep.
class LogCheck final {
public:
    LogCheck()
    {
        m_id = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType) { Check(m); });
    }
    ~LogCheck() { engine::Log::Remove(m_id); }
    LogCheck(const LogCheck&) = delete;
    LogCheck& operator=(const LogCheck&) = delete;

    size_t lines { 0 };
    size_t longest { 0 };
    size_t logins { 0 };
    std::vector<std::string> leaks; // the first few lines that showed a secret

private:
    void Check(const std::string& line)
    {
        ++lines;
        longest = std::max(longest, line.size());
        if (line.starts_with("--- Send ---") && line.find("\"cmd\":10000,") != std::string::npos)
            ++logins;
        bool leak = false;
        // The world's login token and device id, the signing key, and any secret key's value.
        for (const char* secret : { "dev-token-1001", "dev-device", "zrdev801" })
            leak |= line.find(secret) != std::string::npos;
        for (auto key : ZRLog::SecretKeys()) {
            const std::string quoted = "\"" + std::string(key) + "\":";
            for (size_t at = line.find(quoted); at != std::string::npos; at = line.find(quoted, at + 1))
                leak |= line.compare(at + quoted.size(), 5, "\"***\"") != 0;
        }
        if (leak && leaks.size() < 5)
            leaks.push_back(line.substr(0, 300));
    }
    engine::Log::Id m_id {};
};

size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

double EnvNumber(const char* name, double fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    return end && *end == '\0' && value > 0 ? value : fallback;
}

// A zlib frame may inflate to 64 MiB before it is refused, in a buffer that doubles, and
// the sanitizers keep freed memory back for a while: the bound is for memory that grows
// with the faults, not for one frame's.
// g++ defines __SANITIZE_ADDRESS__ under -fsanitize=address; clang only answers
// __has_feature(address_sanitizer).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_FAULT_RUN_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZR_FAULT_RUN_ASAN)
constexpr size_t kMemoryGrowthBound = size_t { 768 } << 20;
#else
constexpr size_t kMemoryGrowthBound = size_t { 384 } << 20;
#endif

class FaultRunTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        // Game time runs fast against real time, so that heartbeat time-outs (60 s) and
        // reconnection delays happen within a short run.
        app.GetClock().SetFrameLength(0.05);
    }
    void TearDown() override
    {
        server.StopFaults();
        Service<IZRAlert>::Install(nullptr);
        ClientFixture::TearDown();
    }

    void Frame()
    {
        engine::MainQueue().RunPending();
        app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The restart the client offers, in game or on the loading screen, taken.
    bool TakeRestart()
    {
        if (alert->restart) {
            auto restart = std::move(alert->restart);
            alert->restart = nullptr;
            restart();
            return true;
        }
        auto* screen = ::StartUp::instance;
        auto panel = screen ? screen->alert.Get() : nullptr;
        auto cancel = panel ? panel->btnCanel.Get() : nullptr;
        if (panel && panel->Object()->ActiveInHierarchy() && cancel && cancel->Object()->ActiveInHierarchy()) {
            engine::EventDelegate::Execute(cancel->OnClick);
            return true;
        }
        return false;
    }

    bool InGame() const
    {
        return Settings::InitDone && ::StartUp::instance == nullptr && ZR::Net::ZRWebSocketManager::Instance().SocketRunning();
    }

    std::shared_ptr<PlayerAlert> alert = std::make_shared<PlayerAlert>();
};

TEST_F(FaultRunTest, TheClientSurvivesAFaultyServerAndEveryDropEndsInARestartThatLogsInAgain)
{
    const double seconds = EnvNumber("ZR_FAULT_SECONDS", 3);
    const auto seed = static_cast<uint64_t>(EnvNumber("ZR_FAULT_SEED", 21));
    RecordProperty("seed", std::to_string(seed));
    LogCheck log;
    StartUp();
    Service<IZRAlert>::Install(alert);
    ASSERT_TRUE(Pump([&] { return InGame(); })) << "logged in before the faults";
    ASSERT_EQ(log.logins, 1u);

    const size_t memoryBefore = ResidentBytes();
    size_t memoryPeak = memoryBefore;
    size_t restarts = 0;
    server.StartFaults(seed);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int64_t frame = 0; std::chrono::steady_clock::now() < until; ++frame) {
        Frame();
        restarts += TakeRestart() ? 1 : 0;
        if (frame % 256 == 0)
            memoryPeak = std::max(memoryPeak, ResidentBytes());
    }
    server.StopFaults();

    // Whatever the last fault left behind, the client gets back into the game, through
    // the restart it offers where a fault cut the connection.
    bool recovered = false;
    for (int frame = 0; !recovered && frame < PUMP_FRAMES; ++frame) {
        Frame();
        restarts += TakeRestart() ? 1 : 0;
        recovered = InGame() && log.logins == restarts + 1;
    }
    memoryPeak = std::max(memoryPeak, ResidentBytes());

    const auto faults = server.InjectedFaults();
    const auto drops = static_cast<size_t>(std::count(faults.begin(), faults.end(), "drop"));
    std::printf("fault run: seed %llu, %zu faults (%zu drops), %zu restarts, %zu log lines, memory %zu -> peak %zu MiB\n",
        static_cast<unsigned long long>(seed), faults.size(), drops, restarts, log.lines, memoryBefore >> 20, memoryPeak >> 20);

    EXPECT_GE(faults.size(), 3u);
    EXPECT_TRUE(recovered) << "in game: " << InGame() << ", logins " << log.logins << ", restarts " << restarts;
    if (drops > 0) {
        EXPECT_GE(restarts, 1u) << "a dropped connection ends in the restart offer";
    }
    EXPECT_EQ(log.logins, restarts + 1) << "each restart logs in once";
    EXPECT_LT(memoryPeak - memoryBefore, kMemoryGrowthBound);
    EXPECT_LE(log.longest, ZRLog::NET_LOG_LIMIT + 400) << "packets are logged cut";
    EXPECT_TRUE(log.leaks.empty()) << log.leaks.front();
}

}
