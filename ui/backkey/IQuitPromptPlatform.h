#pragma once
#include <string>

// The platform calls of the quit prompt (the platform layer implements it, installed as
// Service<IQuitPromptPlatform>): the native toast, the local-notification plug-in's
// running flag and the partner bridge's release.
class IQuitPromptPlatform {
public:
    virtual ~IQuitPromptPlatform() = default;
    virtual void NativeShowToast(const std::string& text, int duration) = 0;
    virtual void SetAppRunning(bool running) = 0;
    virtual void recycle() = 0;
};
