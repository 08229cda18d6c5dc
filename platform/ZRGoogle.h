#pragma once
#include <string>

// The Google games sign-in; empty on this platform, so nobody is signed in.
class ZRGoogle final {
public:
    static void SignIn() { }
    // The signed-in user's id; empty while nobody is (a sign-in would set it).
    inline static std::string socialID;
    static const std::string& getSocialID() { return socialID; }
};
