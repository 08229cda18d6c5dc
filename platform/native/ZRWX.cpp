/*
 * Starts a WeChat login, holds its callback and, unless a test answers later, passes the device's
 * JSON answer on as a native message.
 */
#include "platform/native/ZRWX.h"
#include "platform/facade/SDKTrackerCallbacks.h"
#include "platform/native/NativeInvoke.h"
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

void ZRWX::Authenticate(std::function<void(bool)> callback)
{
    NativeInvoke::NativeWXLogin();
    // Stored before the message goes out, since the answer may come within this call; an empty
    // callback leaves an earlier one held.
    if (callback)
        s_callback = std::move(callback);
    if (!answerLater)
        SDKTrackerCallbacks::NativeMessage("getWXUserInfo", DeviceAnswer());
}

void ZRWX::doWXAccountCallback(bool result)
{
    // Emptied before the call, so a login started inside the callback keeps its own new callback.
    auto callback = std::move(s_callback);
    s_callback = nullptr;
    if (callback)
        callback(result);
}

std::string ZRWX::DeviceAnswer()
{
    const std::string unionId = authenticateAnswer ? authenticateAnswer() : std::string();
    boost::json::object answer;
    if (unionId.empty()) {
        // WeChat's "the user denied or the app is missing".
        answer["errcode"] = -4;
    } else {
        answer["openid"] = unionId;
        answer["nickname"] = "";
        answer["unionid"] = unionId;
    }
    return boost::json::serialize(answer);
}

void ZRWX::ResetForTests()
{
    WXUserID.clear();
    WXOpenID.clear();
    IsAuthenticated = false;
    authenticateAnswer = nullptr;
    answerLater = false;
    s_callback = nullptr;
}
