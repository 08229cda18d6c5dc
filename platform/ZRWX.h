#pragma once
#include <functional>
#include <string>

// The WeChat sign-in. The native result arrives later through OnAuthenticated, which calls
// the kept callback once and forgets it. There is no WeChat on this platform: a sign-in
// fails at once unless a test answers with a user id in its place.
class ZRWX final {
public:
    // The signed-in user's id; empty while nobody is.
    inline static std::string socialID;
    static const std::string& getSocialID() { return socialID; }

    static void Authenticate(std::function<void(bool)> callback);
    // The native sign-in's result: a user id, or empty for a failure.
    static void OnAuthenticated(const std::string& userId);

    // Stand-in for the service: the id a sign-in gets (empty: it fails). Unset, the
    // result does not come by itself: a test delivers it through OnAuthenticated.
    inline static std::function<std::string()> authenticateAnswer;
    inline static bool answerLater { false };

private:
    inline static std::function<void(bool)> s_callback;
};
