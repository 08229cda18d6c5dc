/*
 * Sends calls to the native Android and WeChat libraries through the replaceable device function
 * and keeps a bounded record of them. CallLib and CallWX build a Call, Record stores and logs it,
 * and Answer runs the device function, turning a missing one or an exception into an empty string.
 * Most public calls are thin wrappers over those two. Total memory takes another way, through the
 * engine or the first line of the file at meminfoPath. The recorded toasts, calls and clipboard
 * text are shared by the whole process.
 */
#include "platform/native/NativeInvoke.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "engine/platform/Device.h"
#include "platform/facade/ZRPlatformConsts.h"
#include <charconv>
#include <exception>
#include <fstream>
#include <limits>
#include <regex>

namespace {
// A function-local static is built on first use, so code that runs during static initialisation
// can already record.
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

std::string& clipboard()
{
    static std::string text;
    return text;
}

template <typename T>
void Keep(std::vector<T>& list, T entry)
{
    // The oldest entry makes room: with a limit of 3 and A, B, C stored, adding D leaves B, C, D.
    // Entries shift, so references into the lists must not be kept across calls.
    if (list.size() >= NativeInvoke::MAX_RECORDED)
        list.erase(list.begin());
    list.push_back(std::move(entry));
}

// The device's answer to a recorded call; "" without a library or when the call fails.
std::string Answer(const NativeInvoke::Call& call)
{
    if (!NativeInvoke::device)
        return {};
    // No exception from the device function reaches the game; the caller sees the same empty
    // answer as without a library.
    try {
        return NativeInvoke::device(call);
    } catch (const std::exception&) {
        ZRLog::PrintfWarning("native call failed: " + call.method);
    } catch (...) {
        ZRLog::PrintfWarning("native call failed: " + call.method);
    }
    return {};
}

// Accepts only text that is a complete int32_t: "512" gives 512, while "512MB", "" and
// "3000000000" give 0. A result of 0 can therefore mean a failed call.
int32_t ToInt32(const std::string& text)
{
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}
}

void NativeInvoke::Record(const std::string& method, std::vector<std::string> arguments)
{
    Keep(calls(), Call { method, std::move(arguments) });
    // Only the name is logged; the arguments, which can include clipboard text, stay in the
    // record.
    ZRLog::Printf("native call: " + method);
}

const std::vector<NativeInvoke::Call>& NativeInvoke::Calls() { return calls(); }

std::string NativeInvoke::CallLib(const char* method, std::vector<std::string> arguments)
{
    // The activity goes in front of the method's own arguments, so in a recorded showToast the
    // text is at index 1 and the duration at index 2.
    arguments.insert(arguments.begin(), std::string(CURRENT_ACTIVITY));
    Call call { std::string("AndroidNativeLib.") + method, std::move(arguments) };
    // Recorded before the device function runs, so a call that fails or finds no library still
    // appears in Calls.
    Record(call.method, call.arguments);
    return Answer(call);
}

void NativeInvoke::CallWX(const char* method)
{
    // WeChat calls carry no activity or other arguments, and their answer is discarded.
    Call call { std::string("WXNativeLib.") + method, {} };
    Record(call.method);
    Answer(call);
}

std::string NativeInvoke::GetGameVersion() { return CallLib("getGameVersion"); }
std::string NativeInvoke::GetGameVersionCode() { return CallLib("getGameVersionCode"); }

void NativeInvoke::showToast(const std::string& str, int32_t duration)
{
    Keep(toasts(), Toast { str, duration });
    CallLib("showToast", { str, std::to_string(duration) });
}

void NativeInvoke::NativeShowToast(const std::string& str, int32_t duration) { showToast(str, duration); }

void NativeInvoke::CopyTextToClipboard(const std::string& text)
{
    // Stored before the native call, so ClipboardText returns it even when that call fails.
    clipboard() = text;
    CallLib("CopyTextToClipboard", { text });
}

void NativeInvoke::addShortcut(const std::string& name, const std::string& icon) { CallLib("addShortcut", { name, icon }); }

void NativeInvoke::addAndroidShortcut()
{
    addShortcut(ZR::Translate("common.app.name"), std::string(ZRPlatformConsts::ANDROID_NOTIFICATION_ICON));
}

int32_t NativeInvoke::GetAndroidAvailMemory() { return ToInt32(CallLib("getAvailMem")); }
int32_t NativeInvoke::GetAvailMemory() { return GetAndroidAvailMemory(); }
std::string NativeInvoke::GetGoogleAdvertisingId() { return CallLib("getAdvertisingId"); }
std::string NativeInvoke::GetAdvertisingId() { return GetGoogleAdvertisingId(); }
void NativeInvoke::StartBazaarIntents() { CallLib("startBazaarIntents"); }
void NativeInvoke::StartMyketIntents() { CallLib("startMyketIntents"); }
void NativeInvoke::showTransTempActivity() { CallLib("showTransTempActivity"); }
void NativeInvoke::showTempActivity() { showTransTempActivity(); }
void NativeInvoke::WXRegisterApp() { CallWX("WXRegisterApp"); }
void NativeInvoke::NativeWXRegisterApp() { WXRegisterApp(); }
void NativeInvoke::WXLogin() { CallWX("WXLogin"); }
void NativeInvoke::NativeWXLogin() { WXLogin(); }

int32_t NativeInvoke::GetTotalMemory()
{
    // Zero stands for not asked yet, so a device that reports 0 is asked again next time.
    if (totalMemory == 0)
        totalMemory = engine::Device::SystemMemorySize();
    return totalMemory;
}

// Answers the first run of digits after the label, or -1 if the label or digits are missing or the
// number is too large. "MemTotal: 3906250 kB" gives 3906250.
int64_t NativeInvoke::MemTotalKilobytes(std::string_view firstLine)
{
    const auto at = firstLine.find("MemTotal:");
    if (at == std::string_view::npos)
        return -1;
    const std::string rest(firstLine.substr(at));
    static const std::regex digits("(\\d+)");
    std::smatch match;
    try {
        if (!std::regex_search(rest, match, digits))
            return -1;
    } catch (const std::regex_error&) {
        return -1;
    }
    const std::string number = match[1].str();
    // Parsing into int32_t limits the result, so GetAndroidTotalMemory can narrow it without loss.
    int32_t kilobytes = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), kilobytes);
    if (ec != std::errc() || end != number.data() + number.size())
        return -1;
    return kilobytes;
}

int32_t NativeInvoke::GetAndroidTotalMemory()
{
    std::ifstream file(meminfoPath);
    // One line, bounded: a file of one huge line costs no more than this.
    std::string line(4096, '\0');
    if (file) {
        file.getline(line.data(), static_cast<std::streamsize>(line.size()));
        // Cuts the buffer at the terminator getline wrote; of a longer line, the first 4095
        // characters remain.
        line.resize(std::char_traits<char>::length(line.c_str()));
        // The divisor is 1000, so 3906250 kilobytes give 3906. A missing file or an unusable line
        // falls through to the engine's figure.
        if (const int64_t kilobytes = MemTotalKilobytes(line); kilobytes >= 0)
            return static_cast<int32_t>(kilobytes / 1000);
    }
    return engine::Device::SystemMemorySize();
}

const std::vector<NativeInvoke::Toast>& NativeInvoke::ShownToasts() { return toasts(); }
const std::string& NativeInvoke::ClipboardText() { return clipboard(); }

void NativeInvoke::ResetForTests()
{
    toasts().clear();
    calls().clear();
    clipboard().clear();
    // A test that needs native answers must set its device function after this reset, not before
    // it.
    device = nullptr;
    totalMemory = 0;
    meminfoPath = std::string(MEMINFO_PATH);
}
