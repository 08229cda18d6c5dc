#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

// What a Facebook call answers: a sign-in or a graph query.
struct ZRFBResult {
    bool cancelled { false };
    // Set on failure.
    std::string error;
    std::string rawResult;
    std::map<std::string, std::string> resultDictionary;
};

// The Facebook sign-in and graph queries. There is no Facebook on this platform: a
// sign-in fails and a query answers an error, unless a test answers in its place.
class ZRFB final {
public:
    using Callback = std::function<void(const ZRFBResult&)>;

    // The user id of the current access token; empty without one.
    inline static std::string UserId;

    static bool IsLoggedIn() { return !UserId.empty(); }
    static void LogOut();
    // Signs in asking for these read permissions; a success sets UserId.
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, const Callback& callback);
    // A graph query ("/me?fields=email,id") with its method ("GET").
    static void API(const std::string& query, const std::string& method, const Callback& callback);

    // Stand-ins for the service: a sign-in answer (the result and the user id it signs in;
    // an empty id signs nobody in) and a graph answer. Empty: the platform's own failure.
    struct LoginAnswer {
        ZRFBResult result;
        std::string userId;
    };
    inline static std::function<LoginAnswer(const std::vector<std::string>& permissions)> loginAnswer;
    inline static std::function<ZRFBResult(const std::string& query)> apiAnswer;
    // Told of each sign-out, in order with the rest (tests).
    inline static std::function<void()> onLogOut;
};
