/*
 * Derives the server clock from a stored pair, the server seconds and the steady time at which
 * they were set, on each call. Preferences go straight to and from PlayerPrefs, with no copy held
 * here.
 */
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/RoundToInt.h"
#include "engine/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include <algorithm>

namespace {
constexpr std::string_view kTimeNotification = "isTimeNotification";
constexpr std::string_view kMobileId = "mobile_id";
constexpr std::string_view kTestUserId = "test_user_id";

int32_t LocalSeconds()
{
    return ExtraMethods::ToUnixTime(engine::Time::LocalNow());
}

// int32 sums wrap as the original's do, never overflow into undefined behaviour.
int32_t Wrap(int64_t v)
{
    // Keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

std::optional<std::string> OptionalString(std::string_view key)
{
    // Asking for the key first tells an absent preference from one stored as an empty text.
    if (!engine::PlayerPrefs::HasKey(key))
        return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
}

}

int32_t Settings::ServerTime()
{
    if (localTime < 0)
        return LocalSeconds();
    // Steady time, not the wall clock: a user setting the device clock must not move the
    // server's. Running backwards (a new application's clock) counts as none elapsed.
    const double elapsed = std::max(0.0, engine::Time::RealtimeSinceStartup() - localTime);
    // The sum is made in 64 bits, so it cannot overflow before Wrap. After SetServerTime(1000) the
    // stored value is 1001; 2.5 s later the elapsed time rounds to 2 and the result is 1003.
    return Wrap(static_cast<int64_t>(serverTime) + ZR::RoundToInt(elapsed));
}

void Settings::SetServerTime(int32_t value)
{
    // Both halves must change together: a new serverTime beside an old localTime would add seconds
    // that had passed before the set.
    localTime = engine::Time::RealtimeSinceStartup();
    serverTime = Wrap(static_cast<int64_t>(value) + 1);
}

void Settings::SeedSnsSwitch(const std::map<std::string, int32_t>& reply)
{
    // Walks the known keys, not the reply, so a key outside SNS_SWITCH_KEYS is ignored.
    for (size_t i = 0; i < SNS_SWITCH_KEYS.size(); ++i)
        if (auto it = reply.find(std::string(SNS_SWITCH_KEYS[i])); it != reply.end())
            snsSwitch[i] = it->second;
}

bool Settings::TimerNotificationOn()
{
    return engine::PlayerPrefs::GetInt(kTimeNotification, 1) == 1;
}

void Settings::SetTimerNotificationOn(bool on)
{
    engine::PlayerPrefs::SetInt(kTimeNotification, on ? 1 : 0);
}

std::optional<std::string> Settings::testMobileId() { return OptionalString(kMobileId); }
void Settings::SetTestMobileId(std::string_view id) { engine::PlayerPrefs::SetString(kMobileId, id); }
std::optional<std::string> Settings::testUserId() { return OptionalString(kTestUserId); }
void Settings::SetTestUserId(std::string_view id) { engine::PlayerPrefs::SetString(kTestUserId, id); }
