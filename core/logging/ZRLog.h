#pragma once
#include <string>
#include <string_view>

// The one logging entry, with the system's fixed line shapes, over the engine's log.
class ZRLog final {
public:
    static void Printf(std::string_view msg);
    // "--- Send ---" or "--- Receive ---" followed at once by the packet, its secrets
    // and personal values shown as "***".
    static void PrintfNet(std::string_view msg, bool isSend);
    // msg + " , time=" + the local date and time.
    static void PrintfWarning(std::string_view msg);
    static void PrintfError(std::string_view msg);

    // The packet text with the value of every secret key replaced by "***", at any
    // depth, also inside JSON carried as a string.
    static std::string RedactSecrets(std::string_view packet);
    // Local date and time as the log shows it: "MM/dd/yyyy HH:mm:ss".
    static std::string LocalTimeText();
};
