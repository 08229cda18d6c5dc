/*
 * Answers Facebook calls from the test hooks, with a fixed error for a query or sign-in whose hook
 * is unset. Callbacks run before the call returns, so callers must be ready for an immediate
 * answer. UserId alone decides whether someone is logged in.
 */
#include "platform/native/ZRFB.h"
#include "platform/native/NativeInvoke.h"

namespace {
constexpr const char* NO_SDK = "Facebook is not available on this platform";
}

void ZRFB::Init(const std::function<void()>& onInitComplete, std::function<void(bool)> visibility)
{
    NativeInvoke::Record("FB.Init");
    s_visibility = std::move(visibility);
    s_initialized = initAnswer && initAnswer();
    // Runs even when initialisation failed, so the listener has to ask IsInitialized() for the
    // outcome.
    if (onInitComplete)
        onInitComplete();
}

void ZRFB::ActivateApp() { NativeInvoke::Record("FB.ActivateApp"); }

void ZRFB::API(const std::string& query, PlatformHttpMethod method, const Callback& callback)
{
    // GET is the starting value, so a number outside the enum, such as 7, also goes out as GET.
    HttpMethod sdkMethod = HttpMethod::GET;
    if (method == PlatformHttpMethod::POST)
        sdkMethod = HttpMethod::POST;
    else if (method == PlatformHttpMethod::DELETE)
        sdkMethod = HttpMethod::DELETE;
    SdkResult answer;
    if (apiAnswer)
        answer = apiAnswer(query, sdkMethod);
    else
        answer.Error = NO_SDK;
    FBResult result;
    result.Cancelled = answer.Cancelled;
    result.Error = answer.Error;
    result.RawResult = answer.RawResult;
    result.ResultDictionary = answer.ResultDictionary;
    result.ResultList = answer.ResultList;
    result.Texture = answer.Texture;
    if (callback)
        callback(result);
}

void ZRFB::LogInWithReadPermissions(const std::vector<std::string>& permissions, const Callback& callback)
{
    LoginAnswer answer;
    if (loginAnswer)
        answer = loginAnswer(permissions);
    else
        answer.result.Error = NO_SDK;
    // Set before the callback, which can therefore rely on IsLoggedIn(). An answer without an id,
    // as when no hook is set, also drops the user signed in earlier.
    UserId = answer.userId;
    // A sign-in answers no list and no picture.
    FBResult result;
    result.Cancelled = answer.result.Cancelled;
    result.Error = answer.result.Error;
    result.RawResult = answer.result.RawResult;
    result.ResultDictionary = answer.result.ResultDictionary;
    if (callback)
        callback(result);
}

void ZRFB::LogOut()
{
    // Cleared first, so onLogOut already sees nobody logged in.
    UserId.clear();
    if (onLogOut)
        onLogOut();
}

void ZRFB::ResetForTests()
{
    UserId.clear();
    initAnswer = nullptr;
    loginAnswer = nullptr;
    apiAnswer = nullptr;
    onLogOut = nullptr;
    s_initialized = false;
    s_visibility = nullptr;
}
