#pragma once

// The Google games sign-in; empty on this platform.
class ZRGoogle final {
public:
    static void SignIn() { }
};
