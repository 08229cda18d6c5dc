#pragma once
#include <functional>
#include <string>

// The Google games sign-in. There is no Google Play Games on this platform: a sign-in
// fails unless a test answers with a user id in its place.
class ZRGoogle final {
public:
    static void SignIn() { }
    // The signed-in user's id; empty while nobody is.
    inline static std::string socialID;
    static const std::string& getSocialID() { return socialID; }

    // Signs in; the callback hears whether it worked.
    static void Authenticate(const std::function<void(bool)>& callback);
    static bool IsAuthenticated() { return !socialID.empty(); }
    static void SignOut();
    static void ShowGoogleAchievements() { }

    // Stand-ins for the service: the id a sign-in gets (empty: it fails), and a sign-out
    // that is reported only when FinishSignOut is called.
    inline static std::function<std::string()> authenticateAnswer;
    inline static bool signOutLater { false };
    static void FinishSignOut() { socialID.clear(); }
    // Told of each sign-in and sign-out, in order with the rest (tests).
    inline static std::function<void(const char* what)> onCall;
};
