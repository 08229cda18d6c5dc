#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

enum class FaultKind { Drop, HeartbeatSilence, MalformedText, ZlibGarbage, OversizedFrame, UnknownCommand, DuplicateReply, OutOfOrderReplies, SlowReply };
std::string_view FaultName(FaultKind kind);

// The faults injected into one logged-in connection, drawn from a seed: the same seed
// gives the same faults in the same order, a soak can be run again.
class FaultPlan final {
public:
    struct Fault {
        FaultKind kind { FaultKind::MalformedText };
        std::chrono::milliseconds wait { 0 };   // after the previous one
        std::chrono::milliseconds length { 0 }; // of a silence, of a reply's delay
        uint32_t variant { 0 };                 // which of a kind's forms
    };
    explicit FaultPlan(uint64_t seed);
    Fault Next();

private:
    std::mt19937_64 m_random;
    std::vector<FaultKind> m_round; // what is left of this round, the next at the back
};

// What a fault sends; these are texts and frames no server should send.
std::string MalformedText(uint32_t variant);
std::string ZlibGarbage(uint32_t variant);
// A frame past what the client takes in, or a packet past what it logs; binary when zlib.
std::pair<std::string, bool> OversizedFrame(uint32_t variant);
std::string UnknownCommand(uint32_t variant);

// How one connection's replies go out while faults are injected into it. Not thread-safe:
// the server's one thread uses it.
class FaultState final {
public:
    using Clock = std::chrono::steady_clock;
    struct Send {
        std::chrono::milliseconds delay { 0 };
        std::string text;
    };

    // A fault that changes how later replies and heartbeats go (the others send at once).
    void Apply(const FaultPlan::Fault& fault, Clock::time_point now);
    bool HeartbeatSilent(Clock::time_point now) const { return now < m_silentUntil; }
    // The sends that a reply becomes: doubled, swapped with the next, or late.
    std::vector<Send> Reply(std::string text);
    // At each fault: a reply still held back for a swap, and the late copy of an old one.
    std::vector<Send> Flush();

private:
    Clock::time_point m_silentUntil {};
    bool m_duplicateNext { false };
    bool m_replayLast { false };
    bool m_swapNext { false };
    std::optional<std::string> m_held;
    std::chrono::milliseconds m_delayNext { 0 };
    std::string m_last;
};

}
