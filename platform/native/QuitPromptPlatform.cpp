/*
 * Forwards the quit prompt's three calls to static bridges and keeps no state of its own; recycle
 * ends in an empty function.
 */
#include "platform/native/QuitPromptPlatform.h"
#include "platform/notify/AndroidLocalNotification.h"
#include "platform/native/NativeInvoke.h"
#include "platform/native/ZRPormel.h"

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
