/*
 * Hands each call straight to one static bridge: toasts to NativeInvoke, the running flag to the
 * local notifications, recycling to the partner SDK.
 */
#include "platform/QuitPromptPlatform.h"
#include "platform/AndroidLocalNotification.h"
#include "platform/NativeInvoke.h"
#include "platform/ZRPormel.h"

void QuitPromptPlatform::NativeShowToast(const std::string& text, int duration)
{
    NativeInvoke::NativeShowToast(text, duration);
}

void QuitPromptPlatform::SetAppRunning(bool running)
{
    AndroidLocalNotification::SetAppRunning(running);
}

void QuitPromptPlatform::recycle()
{
    ZRPormel::recycle();
}
