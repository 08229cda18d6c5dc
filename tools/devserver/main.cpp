/*
 * Turns the command line into server settings, starts the server and keeps the process alive until
 * a signal arrives or the time given by --seconds runs out. The signal handler and the main loop
 * share only a flag, which the loop polls before it stops the server. Exit code 2 means a bad
 * option, 1 a failed start.
 */
#include "tools/devserver/DevServer.h"
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

const char* kUsage = "usage: zr-devserver [--port N] [--world DIR] [--world-size demo|full] [--seconds N] [--quiet] [--faults SEED]\n"
                     "  --world-size full  the same kingdom at the size of a live game\n"
                     "  --faults SEED  after each login, inject drops, silences, garbage and odd replies drawn from SEED\n";

bool ToNumber(const std::string& s, long& out)
{
    // The whole string must be used up: "80x" stops at the x and is refused, as are "" and "-1".
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}
}

int main(int argc, char** argv)
{
    devserver::DevServer::Settings settings;
    settings.world = ZR_DEVSERVER_WORLD;
    settings.log = true;
    long seconds = 0;
    // Kept optional so that "--faults 0" still counts as a seed.
    std::optional<uint64_t> faultSeed;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i past the value it takes; at the end it gives "", which ToNumber refuses, so the
        // chain falls through to the bad option branch.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        long n = 0;
        if (a == "--port" && ToNumber(next(), n) && n < 65536) {
            settings.port = static_cast<uint16_t>(n);
        } else if (a == "--world") {
            settings.world = next();
        } else if (a == "--world-size" && i + 1 < argc && (std::string_view(argv[i + 1]) == "demo" || std::string_view(argv[i + 1]) == "full")) {
            settings.size = next() == "full" ? devserver::WorldSize::Full : devserver::WorldSize::Demo;
        } else if (a == "--seconds" && ToNumber(next(), n)) {
            seconds = n;
        } else if (a == "--faults" && ToNumber(next(), n)) {
            faultSeed = static_cast<uint64_t>(n);
        } else if (a == "--quiet") {
            settings.log = false;
        } else if (a == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "zr-devserver: bad option " << a << "\n" << kUsage;
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Line buffering lets log lines reach a pipe or file as they are written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    devserver::DevServer server(settings);
    if (!server.Start()) {
        std::cerr << "zr-devserver: " << server.Error() << "\n";
        return 1;
    }
    if (faultSeed)
        server.StartFaults(*faultSeed);
    std::cout << "zr-devserver listening on " << server.WebSocketUrl() << " and " << server.HttpRoot() << std::endl;
    auto start = std::chrono::steady_clock::now();
    // With seconds at 0 only a signal ends the loop, noticed within about 50 ms.
    while (!g_stop && (seconds == 0 || std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds)))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Stop();
    return 0;
}
