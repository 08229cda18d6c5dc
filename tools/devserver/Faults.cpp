/*
 * Draws a seeded sequence of connection faults, builds the bad payloads and reshapes replies.
 * FaultPlan::Next gives a kind with a wait, a variant and, for two kinds, a length; the payload
 * builders choose one concrete form by the variant, so equal variants give equal bytes.
 * FaultState::Apply only arms an effect: a later Reply uses up a delay, swap or doubling, and
 * Flush uses up a replay. Both return what to send and after what delay; nothing here sends or
 * sleeps.
 */
#include "tools/devserver/Faults.h"
#include <algorithm>
#include <array>
#include <zlib.h>

namespace devserver {

namespace {
using std::chrono::milliseconds;

struct KindRow {
    FaultKind kind;
    std::string_view name;
};
// Next builds its rounds from this table and FaultName reads it, so a kind without a row is never
// drawn and is named "fault".
constexpr std::array<KindRow, 9> kKinds { {
    { FaultKind::Drop, "drop" },
    { FaultKind::HeartbeatSilence, "heartbeat silence" },
    { FaultKind::MalformedText, "malformed text" },
    { FaultKind::ZlibGarbage, "zlib garbage" },
    { FaultKind::OversizedFrame, "oversized frame" },
    { FaultKind::UnknownCommand, "unknown command" },
    { FaultKind::DuplicateReply, "duplicated reply" },
    { FaultKind::OutOfOrderReplies, "out-of-order replies" },
    { FaultKind::SlowReply, "slow reply" },
} };

constexpr std::array<std::string_view, 10> kMalformed {
    "not json at all",
    R"({"header":{"no":1,"cmd":13001,"succ":1},"body":)",
    R"({"header":"x","body":{}})",
    "[1,2,3]",
    R"({"header":{"no":"a","cmd":[],"succ":1},"body":{}})",
    R"({"header":{"no":0,"cmd":13001,"succ":0},"body":{"error_no":"x","error_type":{}}})",
    "\xff\xfe{\"header\":{\"no\":0,\"cmd\":13001,\"succ\":1},\"body\":{\"name\":\"\xc3\x28\"}}",
    R"({"header":{"no":0,"cmd":11003,"succ":1},"body":{"server_time":"soon"}})",
    R"({"header":{"no":0,"cmd":13001,"succ":1},"notice":{"id":5,"args":[]},"body":{"player_id":1e999}})",
    R"({"header":{"no":-7,"cmd":2147483647,"succ":1},"body":{"token":"x","list":[{},{},null]}})",
};

std::string Compress(const std::string& text)
{
    // size goes in as the room available and comes back as the bytes written, hence the resize. A
    // zlib failure gives an empty string.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

// A 64 KB zlib stream of just more than the client inflates (64 MiB); made once.
const std::string& ZlibBomb()
{
    static const std::string bomb = Compress(std::string((size_t { 64 } << 20) + 1, ' '));
    return bomb;
}

// Well-formed JSON that is hard only by its depth: 3 gives "[[[]]]".
std::string Nested(size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}
}

std::string_view FaultName(FaultKind kind)
{
    for (const auto& row : kKinds)
        if (row.kind == kind)
            return row.name;
    return "fault";
}

FaultPlan::FaultPlan(uint64_t seed) : m_random(seed) { }

FaultPlan::Fault FaultPlan::Next()
{
    // Rounds of every kind in a shuffled order, the drop last: a short run meets them all,
    // and a connection meets every other kind before it is cut.
    if (m_round.empty()) {
        for (const auto& row : kKinds)
            if (row.kind != FaultKind::Drop)
                m_round.push_back(row.kind);
        std::shuffle(m_round.begin(), m_round.end(), m_random);
        // Faults are taken from the back, so the front one comes last. A round is nine faults:
        // eight shuffled, then the drop.
        m_round.insert(m_round.begin(), FaultKind::Drop);
    }
    Fault fault;
    fault.kind = m_round.back();
    m_round.pop_back();
    // The order of the draws is part of what a seed means: moving or adding one changes the later
    // faults of that seed.
    fault.wait = milliseconds(std::uniform_int_distribution<int>(50, 250)(m_random));
    fault.variant = std::uniform_int_distribution<uint32_t>(0, 1023)(m_random);
    if (fault.kind == FaultKind::HeartbeatSilence)
        // One in eight is longer than the client's 60 s heartbeat time-out.
        fault.length = fault.variant % 8 == 7 ? milliseconds(65000) : milliseconds(std::uniform_int_distribution<int>(500, 3000)(m_random));
    else if (fault.kind == FaultKind::SlowReply)
        fault.length = milliseconds(std::uniform_int_distribution<int>(200, 2500)(m_random));
    return fault;
}

std::string MalformedText(uint32_t variant)
{
    if (variant % 12 == 10)
        return Nested(100000);
    if (variant % 12 == 11)
        return std::string(64, '\0');
    // Remainders 0 to 9 pick a row: variant 25 gives row 1, while 23 has already returned the zero
    // bytes. The last modulo keeps the index in range should the table shrink.
    return std::string(kMalformed[variant % 12 % kMalformed.size()]);
}

std::string ZlibGarbage(uint32_t variant)
{
    // Seeded by the variant alone, so the noise can be repeated; its length is 16 to 215 bytes.
    std::minstd_rand random(variant);
    std::string noise(16 + variant % 200, '\0');
    for (auto& c : noise)
        c = static_cast<char>(random());
    const std::string packet = R"({"header":{"no":0,"cmd":13001,"succ":1},"body":{"player_id":1}})";
    switch (variant % 5) {
    case 0: return noise;
    case 1: return "\x78\x9c" + noise; // a zlib header over nothing
    case 2: { // a real stream cut in half
        std::string stream = Compress(packet);
        return stream.substr(0, stream.size() / 2);
    }
    case 3: return Compress("no packet inside \xff");
    default: return {};
    }
}

// The flag is true for the compressed payload and false for the plain texts.
std::pair<std::string, bool> OversizedFrame(uint32_t variant)
{
    switch (variant % 3) {
    case 0: return { ZlibBomb(), true };
    case 1: // a packet of an unknown push with a megabyte of body: taken, logged cut
        return { R"({"header":{"no":0,"cmd":99001,"succ":1},"body":{"pad":")" + std::string(size_t { 1 } << 20, 'p') + R"("}})", false };
    default: // eight megabytes that are no packet
        return { std::string(size_t { 8 } << 20, ' ') + "x", false };
    }
}

std::string UnknownCommand(uint32_t variant)
{
    // Even variants are pushes, 6 giving command 90006; odd ones are replies, 7 giving
    // acknowledgement number 500007.
    if (variant % 2 == 0)
        return R"({"header":{"no":0,"cmd":)" + std::to_string(90000 + variant) + R"(,"succ":1},"body":{}})";
    // A reply to a request that was never sent.
    return R"({"header":{"no":)" + std::to_string(500000 + variant) + R"(,"cmd":13001,"succ":1},"body":{"player_id":1}})";
}

void FaultState::Apply(const FaultPlan::Fault& fault, Clock::time_point now)
{
    switch (fault.kind) {
    case FaultKind::HeartbeatSilence: m_silentUntil = now + fault.length; break;
    case FaultKind::DuplicateReply:
        // Even variants double the next reply inside Reply; odd ones repeat the latest reply at a
        // Flush.
        if (fault.variant % 2 == 0)
            m_duplicateNext = true;
        else
            m_replayLast = true;
        break;
    case FaultKind::OutOfOrderReplies: m_swapNext = true; break;
    case FaultKind::SlowReply: m_delayNext = fault.length; break;
    default: break;
    }
}

std::vector<FaultState::Send> FaultState::Reply(std::string text)
{
    std::vector<Send> out;
    // Copied before text is moved away, so that Flush can replay it; a reply that is then held
    // back counts as the latest too.
    m_last = text;
    // With A held, the arrival of B sends B and then A. A delay or doubling armed meanwhile stays
    // for a later reply.
    if (m_held) {
        out.push_back({ milliseconds(0), std::move(text) });
        out.push_back({ milliseconds(0), std::move(*m_held) });
        m_held.reset();
        return out;
    }
    // Nothing goes out now: the held reply waits for the next Reply or for Flush.
    if (m_swapNext) {
        m_swapNext = false;
        m_held = std::move(text);
        return out;
    }
    // A delay serves one reply and is then zero again; a doubled reply has both copies sent with
    // the same delay.
    const milliseconds delay = m_delayNext;
    m_delayNext = milliseconds(0);
    out.push_back({ delay, text });
    if (m_duplicateNext) {
        m_duplicateNext = false;
        out.push_back({ delay, std::move(text) });
    }
    return out;
}

std::vector<FaultState::Send> FaultState::Flush()
{
    std::vector<Send> out;
    if (m_held) {
        out.push_back({ milliseconds(0), std::move(*m_held) });
        m_held.reset();
    }
    // The replay stays armed until there is a reply to repeat. The held reply goes first, so one
    // Flush may send it and then repeat it.
    if (m_replayLast && !m_last.empty()) {
        out.push_back({ milliseconds(0), m_last });
        m_replayLast = false;
    }
    return out;
}

}
