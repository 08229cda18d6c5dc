/*
 * Gives each notification source a device id that no other entry in memory holds, and writes the
 * whole list to the preferences at every new one. Stored parses that text without loading it into
 * the entries. Save replaces the text with this run's entries only, so what an earlier run left
 * has to be read before the first new Assign.
 */
#include "game/purchase/ScheduledNotifications.h"
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "engine/platform/PlayerPrefs.h"
#include <algorithm>
#include <string>

namespace {

// "source:id" pairs joined by ",".
constexpr char PAIR = ':', NEXT = ',';

bool Taken(const std::vector<ScheduledNotifications::Entry>& entries, int32_t id)
{
    return std::any_of(entries.begin(), entries.end(), [id](const auto& e) { return e.second == id; });
}

}

int32_t ScheduledNotifications::Assign(int64_t source, int32_t converted)
{
    const auto same = std::find_if(m_entries.begin(), m_entries.end(), [source](const Entry& e) { return e.first == source; });
    if (same != m_entries.end())
        return same->second;
    // With 7 and 8 held by others, a converted 7 becomes 9. The step is unsigned, so 2147483647
    // goes on to -2147483648 without signed overflow.
    int32_t id = converted;
    // At most one probe a held id: the next free one is found within them.
    for (size_t probes = 0; probes <= m_entries.size() && Taken(m_entries, id); ++probes)
        id = static_cast<int32_t>(static_cast<uint32_t>(id) + 1u);
    m_entries.emplace_back(source, id);
    Save();
    return id;
}

std::vector<ScheduledNotifications::Entry> ScheduledNotifications::Stored()
{
    // Has to outlive the loop, since each part is a view into it.
    const std::string text = engine::PlayerPrefs::GetString(PREFS_KEY);
    std::vector<Entry> out;
    bool bad = false;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(NEXT, at);
        // Also keeps the step past the separator from wrapping to 0 and reading the text again
        // without end.
        if (end == std::string::npos)
            end = text.size();
        const std::string_view part(text.data() + at, end - at);
        const size_t colon = part.find(PAIR);
        const auto source = colon == std::string_view::npos ? std::nullopt : ParseIdText<int64_t>(part.substr(0, colon));
        const auto id = colon == std::string_view::npos ? std::nullopt : ParseIdText<int32_t>(part.substr(colon + 1));
        // "5:7,x,9:2" gives (5, 7) and (9, 2), with one warning however many parts are bad.
        if (source && id)
            out.emplace_back(*source, *id);
        else
            bad = true;
        at = end + 1;
    }
    if (bad)
        ZRLog::PrintfWarning(std::string("local notifications: the stored ids under ") + std::string(PREFS_KEY) + " do not all read; those skipped");
    return out;
}

void ScheduledNotifications::Clear()
{
    m_entries.clear();
    engine::PlayerPrefs::DeleteKey(PREFS_KEY);
}

void ScheduledNotifications::Save() const
{
    std::string text;
    for (const auto& [source, id] : m_entries) {
        if (!text.empty())
            text += NEXT;
        // The entries (5, 7) and (9, -2) become "5:7,9:-2".
        text += std::to_string(source) + PAIR + std::to_string(id);
    }
    engine::PlayerPrefs::SetString(PREFS_KEY, text);
}
