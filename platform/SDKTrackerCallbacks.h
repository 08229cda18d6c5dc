#pragma once

// The receiver of the platform SDKs' answers; holds so far the calls the game makes
// into it during start-up and login.
class SDKTrackerCallbacks final {
public:
    static void Login();
    static void UploadUserData();
    static void UploadUserAllianceData() { }
};
