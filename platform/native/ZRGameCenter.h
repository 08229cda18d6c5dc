#pragma once
#include <functional>
#include <string>

// Apple Game Center; nothing calls it in this edition. There is no Game Center here: a
// sign-in fails unless a test answers in its place.
class ZRGameCenter final {
public:
    static void Authenticate(const std::function<void(bool)>& callback);
    static bool IsPlayerAuthenticated() { return s_authenticated; }
    static std::string GameCenterID() { return s_authenticated ? s_id : std::string(); }
    static std::string GameCenterNickName() { return s_authenticated ? s_name : std::string(); }

    // Stand-in for the service: the local user a sign-in gets (an empty id: it fails).
    struct LocalUser {
        std::string id;
        std::string userName;
    };
    inline static std::function<LocalUser()> authenticateAnswer;
    static void ResetForTests();

private:
    inline static bool s_authenticated { false };
    inline static std::string s_id;
    inline static std::string s_name;
};
