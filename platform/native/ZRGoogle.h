#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The Google games service. There is no Google Play Games on this machine: a sign-in
// fails unless a test answers with a user id in its place. Achievements and the
// leaderboard are switched off.
class ZRGoogle final {
public:
    static constexpr bool isEnableAchievements = false;
    static constexpr bool isEnableLeaderboard = false;
    // The games service's achievement list; never filled while achievements are off.
    inline static std::vector<std::string> googleAchievements;

    // The games service as the device's social platform.
    static void Activate();
    static void SignIn() { }
    // Signs in; the callback hears whether it worked.
    static void Authenticate(const std::function<void(bool)>& callback);
    static bool IsAuthenticated() { return !socialID.empty(); }
    static std::string getSocialID() { return IsAuthenticated() ? socialID : std::string(); }
    static void SignOut();

    static void SeedGoogleAchievements() { }
    static void CheckGoogleAchievements() { }
    static void ShowGoogleAchievements() { }
    static void PostingScoretoLeaderboard() { }
    static void ShowGoogleLeaderboard(const std::function<void(int64_t)>& callback) { }

    // The local user's id while signed in (the service's state).
    inline static std::string socialID;
    // Stand-ins for the service: the id a sign-in gets (empty: it fails), and a sign-out
    // that is reported only when FinishSignOut is called.
    inline static std::function<std::string()> authenticateAnswer;
    inline static bool signOutLater { false };
    static void FinishSignOut() { socialID.clear(); }
    // Told of each sign-in and sign-out, in order with the rest (tests).
    inline static std::function<void(const char* what)> onCall;
};
