#pragma once
#include "ui/backkey/IQuitPromptPlatform.h"

// The quit prompt's platform calls (installed as Service<IQuitPromptPlatform>).
class QuitPromptPlatform final : public IQuitPromptPlatform {
public:
    void NativeShowToast(const std::string& text, int duration) override;
    void SetAppRunning(bool running) override;
    void recycle() override;
};
