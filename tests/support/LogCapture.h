/*
 * Records log messages from construction to destruction and answers questions about them. The
 * constructor registers a listener that appends to lines, the destructor removes it by its id, and
 * the queries scan lines from the start each time.
 */
#pragma once
#include "engine/Log.h"
#include <algorithm>
#include <string>
#include <vector>

// Collects what reaches the log's main-thread listeners during a test.
class LogCapture final {
public:
    struct Line { std::string message, stack; engine::LogType type; };
    LogCapture()
    {
        m_id = engine::Log::OnMessage([this](const std::string& m, const std::string& s, engine::LogType t) { lines.push_back({ m, s, t }); });
    }
    ~LogCapture() { engine::Log::Remove(m_id); }
    // The listener holds this object's address, so a copy would share one registration and remove
    // it twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(engine::LogType type, const std::string& part) const
    {
        // Type and text must match on the same line; an empty part matches every line of that
        // type.
        return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.type == type && l.message.find(part) != std::string::npos; });
    }
    size_t Count(engine::LogType type) const
    {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.type == type; }));
    }
    // Lines of any type that hold part.
    int Count(const std::string& part) const
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.message.find(part) != std::string::npos; }));
    }
    // Lines that begin with prefix.
    std::vector<std::string> Starting(const std::string& prefix) const
    {
        std::vector<std::string> out;
        // rfind with position 0 can only match at the start of the message, so a prefix found
        // further in does not count.
        for (const auto& l : lines)
            if (l.message.rfind(prefix, 0) == 0)
                out.push_back(l.message);
        return out;
    }
    std::vector<Line> lines;

private:
    engine::Log::Id m_id;
};
