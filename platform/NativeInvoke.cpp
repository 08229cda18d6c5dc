/*
 * Keeps toasts and native calls in two separate lists that stand in for the real bridge, so a
 * caller can read back what was asked.
 */
#include "platform/NativeInvoke.h"
#include "core/logging/ZRLog.h"

namespace {
std::vector<NativeInvoke::Toast>& toasts()
{
    static std::vector<NativeInvoke::Toast> t;
    return t;
}

std::vector<NativeInvoke::Call>& calls()
{
    static std::vector<NativeInvoke::Call> c;
    return c;
}

template <typename T>
void Keep(std::vector<T>& list, T entry)
{
    // The oldest entry goes before the new one is added: with 256 held, the 257th drops the first
    // and the size stays 256.
    if (list.size() >= NativeInvoke::MAX_RECORDED)
        list.erase(list.begin());
    list.push_back(std::move(entry));
}
}

void NativeInvoke::NativeShowToast(const std::string& text, int duration)
{
    Keep(toasts(), Toast { text, duration });
    ZRLog::Printf("native toast: " + text);
}

const std::vector<NativeInvoke::Toast>& NativeInvoke::ShownToasts() { return toasts(); }

void NativeInvoke::Record(const std::string& method, const std::string& argument)
{
    Keep(calls(), Call { method, argument });
    ZRLog::Printf("native call: " + method);
}

const std::vector<NativeInvoke::Call>& NativeInvoke::Calls() { return calls(); }

void NativeInvoke::ResetForTests()
{
    toasts().clear();
    calls().clear();
}
