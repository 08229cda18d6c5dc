#include "platform/NativeInvoke.h"
#include "core/ZRLog.h"

namespace {
std::vector<NativeInvoke::Toast>& toasts()
{
    static std::vector<NativeInvoke::Toast> t;
    return t;
}
}

void NativeInvoke::NativeShowToast(const std::string& text, int duration)
{
    toasts().push_back({ text, duration });
    ZRLog::Printf("native toast: " + text);
}

const std::vector<NativeInvoke::Toast>& NativeInvoke::ShownToasts()
{
    return toasts();
}

void NativeInvoke::ResetForTests()
{
    toasts().clear();
}
