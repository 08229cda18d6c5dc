#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The one logging entry, with the system's fixed line shapes, over the engine's log.
class ZRLog final {
public:
    static void Printf(std::string_view msg);
    // "--- Send ---" or "--- Receive ---" followed at once by the packet, its secrets
    // and personal values shown as "***". A packet longer than NET_LOG_LIMIT bytes shows
    // its start only, followed by " ... (cut, N bytes in all)".
    static void PrintfNet(std::string_view msg, bool isSend);
    static constexpr size_t NET_LOG_LIMIT = 4096;
    // msg + " , time=" + the local date and time.
    static void PrintfWarning(std::string_view msg);
    static void PrintfError(std::string_view msg);

    // The packet text with the value of every secret key replaced by "***", at any
    // depth, also inside JSON carried as a string. Keys are compared as the JSON reader
    // reads them, escapes undone.
    static std::string RedactSecrets(std::string_view packet);
    // The keys whose values never reach a log.
    static std::span<const std::string_view> SecretKeys();
    // Local date and time as the log shows it: "MM/dd/yyyy HH:mm:ss".
    static std::string LocalTimeText();
};
