#pragma once

// The local-notification plug-in, as far as the quit prompt needs it: whether the app runs.
class AndroidLocalNotification final {
public:
    static void SetAppRunning(bool running) { s_running = running; }
    static bool AppRunning() { return s_running; }

private:
    inline static bool s_running { true };
};
