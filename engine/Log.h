#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };
std::string_view LogTypeName(LogType type); // "info", "warning", "error", "exception"

// The engine's log. Anything may report from any thread; listeners registered with
// OnMessage hear every line on the main thread (lines from other threads are queued
// to it), OnMessageThreaded hears them at once on the reporting thread.
class Log final {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stack, LogType type)>;
    using Id = uint64_t;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stack);
    static void Report(LogType type, std::string_view message, std::string_view stack = {});

    // The engine's own informational lines; the logger switch silences only these.
    static void EngineInfo(std::string_view message);
    static void SetEnabled(bool enabled);
    static bool Enabled();

    static Id OnMessage(Listener listener);
    static Id OnMessageThreaded(Listener listener);
    static void Remove(Id id);
    static void RemoveAll();
};

}
