#include "platform/ZRFB.h"

void ZRFB::LogOut()
{
    UserId.clear();
    if (onLogOut)
        onLogOut();
}

void ZRFB::LogInWithReadPermissions(const std::vector<std::string>& permissions, const Callback& callback)
{
    LoginAnswer answer;
    if (loginAnswer)
        answer = loginAnswer(permissions);
    else
        answer.result.error = "Facebook is not available on this platform";
    // Set before the callback, so IsLoggedIn is already right inside it. An answer without an id
    // also clears an earlier one.
    UserId = answer.userId;
    if (callback)
        callback(answer.result);
}

void ZRFB::API(const std::string& query, const std::string& method, const Callback& callback)
{
    (void)method;
    ZRFBResult result;
    if (apiAnswer)
        result = apiAnswer(query);
    else
        result.error = "Facebook is not available on this platform";
    if (callback)
        callback(result);
}
