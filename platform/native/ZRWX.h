#pragma once
#include <functional>
#include <string>

// The WeChat sign-in. The native login answers later, through the callbacks object's
// "getWXUserInfo", which sets the state and calls the held callback once. There is no
// WeChat on this machine: the stand-in device answers at once with an error code, or
// with the account a test names.
class ZRWX final {
public:
    // The WeChat union id and open id of the signed-in account.
    inline static std::string WXUserID;
    inline static std::string WXOpenID;
    inline static bool IsAuthenticated { false };

    // Starts the native login and holds the callback (replacing an earlier one).
    static void Authenticate(std::function<void(bool)> callback);
    // Calls the held callback once and forgets it.
    static void doWXAccountCallback(bool result);
    static std::string getSocialID() { return IsAuthenticated ? WXUserID : std::string(); }

    // Stand-in for the device: the union id its login answers (empty: an error code).
    // With answerLater the device does not answer by itself: a test answers through the
    // callbacks object.
    inline static std::function<std::string()> authenticateAnswer;
    inline static bool answerLater { false };
    // The device's answer to a login, as WeChat sends it.
    static std::string DeviceAnswer();

    static void ResetForTests();

private:
    inline static std::function<void(bool)> s_callback;
};
