#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The local notifications scheduled and not yet cancelled: each source's 64-bit id with
// the 32-bit id the device knows it by. Kept with the preferences, so a start after the
// app was killed in the background can still cancel them.
class ScheduledNotifications final {
public:
    static constexpr std::string_view PREFS_KEY = "scheduled_local_notifications";
    using Entry = std::pair<int64_t, int32_t>;

    // The device id of a source, stored at once: its converted id, or the next free one
    // when another source holds that; a source scheduled again keeps its id.
    int32_t Assign(int64_t source, int32_t converted);
    const std::vector<Entry>& Entries() const { return m_entries; }
    // What the preferences hold, from this run or an earlier one; a part that does not
    // read is skipped.
    static std::vector<Entry> Stored();
    // Forgets them here and in the preferences.
    void Clear();

private:
    void Save() const;
    std::vector<Entry> m_entries;
};
