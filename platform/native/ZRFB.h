#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// The Facebook sign-in and graph queries. There is no Facebook SDK on this machine: it
// never initialises, a sign-in answers an error, nobody is logged in and a graph query
// answers an error, unless a test answers in the SDK's place.
class ZRFB final {
public:
    enum class PlatformHttpMethod : int32_t { GET = 0, POST = 1, DELETE = 2 };
    struct FBResult {
        bool Cancelled { false };
        // Set on failure.
        std::string Error;
        std::string RawResult;
        std::map<std::string, std::string> ResultDictionary;
        std::vector<std::string> ResultList;
        std::shared_ptr<engine::Texture2D> Texture;
    };
    using Callback = std::function<void(const FBResult&)>;

    static bool IsInitialized() { return s_initialized; }
    static void Init(const std::function<void()>& onInitComplete, std::function<void(bool)> visibility);
    static void ActivateApp();
    // A graph query ("/me?fields=email,id"); POST and DELETE go as such, any other value as GET.
    static void API(const std::string& query, PlatformHttpMethod method, const Callback& callback);
    // Signs in asking for these read permissions; a success sets UserId.
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, const Callback& callback);
    static bool IsLoggedIn() { return !UserId.empty(); }
    static void LogOut();
    // The user id of the current access token; empty without one.
    inline static std::string UserId;

    // The SDK's side, for tests to stand in for it: its graph methods, its answer (all six
    // fields), whether it initialises, a sign-in answer (the result and the user id it signs
    // in; an empty id signs nobody in) and a graph answer. Unset: no SDK.
    enum class HttpMethod { GET, POST, DELETE };
    using SdkResult = FBResult;
    struct LoginAnswer {
        SdkResult result;
        std::string userId;
    };
    inline static std::function<bool()> initAnswer;
    inline static std::function<LoginAnswer(const std::vector<std::string>& permissions)> loginAnswer;
    inline static std::function<SdkResult(const std::string& query, HttpMethod method)> apiAnswer;
    // Told of each sign-out, in order with the rest (tests).
    inline static std::function<void()> onLogOut;

    static void ResetForTests();

private:
    inline static bool s_initialized { false };
    inline static std::function<void(bool)> s_visibility;
};
