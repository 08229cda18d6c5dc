// What the native side hands the platform layer: the WeChat user JSON of the callbacks
// object and the first line of the memory file. Either reads as an answer or a clear
// failure, never a crash; a WeChat answer always reaches its caller once.
#include "fuzz/FuzzTarget.h"
#include "platform/facade/SDKTrackerCallbacks.h"
#include "platform/native/NativeInvoke.h"
#include "platform/native/ZRWX.h"
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(fuzz::Text(data, size));
    ZRWX::answerLater = true;
    int answers = 0;
    bool result = false;
    ZRWX::Authenticate([&](bool ok) {
        ++answers;
        result = ok;
    });
    SDKTrackerCallbacks::ApplyWXUserInfo(text);
    fuzz::Check(answers == 1, "the WeChat caller hears one answer");
    fuzz::Check(result == ZRWX::IsAuthenticated, "the answer is the bridge's state");
    fuzz::Check(result || (ZRWX::WXUserID.empty() && ZRWX::WXOpenID.empty()), "a failure leaves no ids");
    fuzz::Check(ZRWX::WXUserID.size() <= size && ZRWX::WXOpenID.size() <= size, "ids come from the answer");

    const int64_t kilobytes = NativeInvoke::MemTotalKilobytes(text);
    fuzz::Check(kilobytes >= -1 && kilobytes <= INT32_MAX, "a total is an int32 of kilobytes or nothing");
    fuzz::Check(kilobytes < 0 || text.find("MemTotal:") != std::string::npos, "a total needs its name");
    return 0;
}
