#pragma once
#include <functional>
#include <string>

// The Amazon account: no native request is made in this edition, a request is only
// marked. Nothing clears the marks, so only the first request of each kind holds its
// callback.
class ZRAmazon final {
public:
    inline static std::string UserID;
    inline static bool IsAuthenticated { false };
    inline static bool isAmazonAuthRequest { false };
    inline static bool isAmazonSwitchRequest { false };

    static void SignIn(bool isForce) { }
    static void SignOut() { }
    static void Authenticate(std::function<void(bool)> callback)
    {
        if (isAmazonAuthRequest)
            return;
        isAmazonAuthRequest = true;
        if (callback)
            s_callback = std::move(callback);
    }
    static void Switch(std::function<void(bool)> callback)
    {
        if (isAmazonSwitchRequest)
            return;
        isAmazonSwitchRequest = true;
        if (callback)
            s_callback = std::move(callback);
    }
    static void doAmazonAccountCallback(bool result)
    {
        auto callback = std::move(s_callback);
        s_callback = nullptr;
        if (callback)
            callback(result);
    }
    static std::string getSocialID() { return IsAuthenticated ? UserID : std::string(); }

    static void ResetForTests()
    {
        UserID.clear();
        IsAuthenticated = isAmazonAuthRequest = isAmazonSwitchRequest = false;
        s_callback = nullptr;
    }

private:
    inline static std::function<void(bool)> s_callback;
};
