#pragma once
#include "core/time/Settings.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include <chrono>
#include <map>
#include <memory>
#include <string>

// A translator that writes the key and its placeholders, so tests see what was asked.
class EchoI18n final : public II18n {
public:
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        std::string out(key);
        for (const auto& [k, v] : pair)
            out += "|" + k + "=" + v;
        return out;
    }
    bool Contain(std::string_view) override { return true; }
};

// A manual clock whose server time the test sets, and the echo translator.
class ServerClockFixture {
public:
    ServerClockFixture() { Service<II18n>::Install(std::make_shared<EchoI18n>()); }
    // The test binary puts the server clock back after each test.
    ~ServerClockFixture() { Service<II18n>::Install(nullptr); }
    ServerClockFixture(const ServerClockFixture&) = delete;
    ServerClockFixture& operator=(const ServerClockFixture&) = delete;

    void SetServerTime(int32_t s)
    {
        m_app.GetClock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
        Settings::SetServerTime(s - 1); // the clock stores one second more
    }
    engine::Application& App() { return m_app; }

private:
    engine::Application m_app { engine::Clock::Mode::Manual };
};
