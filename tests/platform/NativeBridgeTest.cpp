// The bridge to the game's Android library: what each operation calls, what it answers
// without the library, the memory queries, and failures that stay inside the bridge.
#include "content/I18n.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/SystemServices.h"
#include "platform/native/ClipboardManager.h"
#include "platform/native/NativeInvoke.h"
#include "platform/native/QuitPromptPlatform.h"
#include "platform/native/UDIDManager.h"
#include "platform/native/UWPUtils.h"
#include "platform/native/ZROther.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include "ui/backkey/BackButtonManager.h"
#include "ui/backkey/IQuitPromptPlatform.h"
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Call = NativeInvoke::Call;

class NativeBridge : public ::testing::Test {
protected:
    void SetUp() override { NativeInvoke::ResetForTests(); }
    void TearDown() override
    {
        NativeInvoke::ResetForTests();
        engine::Device::ResetForTests();
    }
    std::string WriteMeminfo(const std::string& text)
    {
        const std::string path = folder.data.string() + "/meminfo";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    CoreTempFolder folder;
};

}

TEST_F(NativeBridge, EachOperationCallsItsLibraryMethodAndAnswersEmptyWithoutTheLibrary)
{
    const std::string activity(NativeInvoke::CURRENT_ACTIVITY);
    // Operations that return nothing are wrapped to answer an empty string, so one table can hold
    // them beside those that return text or a number.
    struct Case {
        const char* operation;
        std::function<std::string()> call;
        Call recorded;
    };
    const Case cases[] = {
        { "GetGameVersion", [] { return NativeInvoke::GetGameVersion(); }, { "AndroidNativeLib.getGameVersion", { activity } } },
        { "GetGameVersionCode", [] { return NativeInvoke::GetGameVersionCode(); }, { "AndroidNativeLib.getGameVersionCode", { activity } } },
        { "NativeShowToast", [] { NativeInvoke::NativeShowToast("hi", 1); return std::string(); },
            { "AndroidNativeLib.showToast", { activity, "hi", "1" } } },
        { "CopyToClipboard", [] { ClipboardManager::CopyToClipboard("copied"); return std::string(); },
            { "AndroidNativeLib.CopyTextToClipboard", { activity, "copied" } } },
        { "addAndroidShortcut", [] { NativeInvoke::addAndroidShortcut(); return std::string(); },
            { "AndroidNativeLib.addShortcut", { activity, "common.app.name", "notify_icon_large" } } },
        { "GetAvailMemory", [] { return std::to_string(NativeInvoke::GetAvailMemory()); }, { "AndroidNativeLib.getAvailMem", { activity } } },
        { "GetAdvertisingId", [] { return NativeInvoke::GetAdvertisingId(); }, { "AndroidNativeLib.getAdvertisingId", { activity } } },
        { "StartBazaarIntents", [] { NativeInvoke::StartBazaarIntents(); return std::string(); },
            { "AndroidNativeLib.startBazaarIntents", { activity } } },
        { "StartMyketIntents", [] { NativeInvoke::StartMyketIntents(); return std::string(); }, { "AndroidNativeLib.startMyketIntents", { activity } } },
        { "showTempActivity", [] { NativeInvoke::showTempActivity(); return std::string(); },
            { "AndroidNativeLib.showTransTempActivity", { activity } } },
        { "NativeWXRegisterApp", [] { NativeInvoke::NativeWXRegisterApp(); return std::string(); }, { "WXNativeLib.WXRegisterApp", {} } },
        { "NativeWXLogin", [] { NativeInvoke::NativeWXLogin(); return std::string(); }, { "WXNativeLib.WXLogin", {} } },
    };
    // The reset makes the recorded list belong to a single operation, so a second, unwanted call
    // to the library would show up in the comparison.
    for (const auto& c : cases) {
        NativeInvoke::ResetForTests();
        const std::string answer = c.call();
        // The 0 is for GetAvailMemory, whose missing answer becomes the number zero before it is
        // turned into text.
        EXPECT_TRUE(answer.empty() || answer == "0") << c.operation;
        EXPECT_EQ(NativeInvoke::Calls(), (std::vector<Call> { c.recorded })) << c.operation;
    }
    // The clipboard row stored its text earlier in the loop, and the resets of the later rows must
    // have cleared it.
    EXPECT_EQ(NativeInvoke::ClipboardText(), "") << "reset";
    // The copied text is kept on this side as well, so it can be read back although no library
    // answered.
    ClipboardManager::CopyToClipboard("second");
    EXPECT_EQ(NativeInvoke::ClipboardText(), "second");

    // WeChat pay is off: nothing reaches the library.
    NativeInvoke::ResetForTests();
    NativeInvoke::WXPay("prepay", "attach");
    NativeInvoke::NativeWXPay("prepay", "attach");
    EXPECT_TRUE(NativeInvoke::Calls().empty());
    // This one makes no recorded call either, so the list is still empty from the reset above.
    ZROther::SurfaceViewSetZOrderNotTop();
    EXPECT_TRUE(NativeInvoke::Calls().empty());
    EXPECT_TRUE(ZR::UWP::UWPUtils::IsWindowsMobile);
}

TEST_F(NativeBridge, ADeviceWithTheLibraryAnswersAndAFailingCallStaysInTheBridge)
{
    NativeInvoke::device = [](const Call& call) -> std::string {
        if (call.method == "AndroidNativeLib.getGameVersion")
            return "3.2.1";
        if (call.method == "AndroidNativeLib.getAvailMem")
            return "1536";
        throw std::runtime_error("java.lang.NoSuchMethodError");
    };
    EXPECT_EQ(NativeInvoke::GetGameVersion(), "3.2.1");
    EXPECT_EQ(NativeInvoke::GetAndroidAvailMemory(), 1536);
    // Capture starts after the two successful calls, so the warnings counted below belong to the
    // failing ones.
    LogCapture log;
    EXPECT_NO_THROW(NativeInvoke::showToast("toast", 0));
    EXPECT_EQ(NativeInvoke::GetAdvertisingId(), "");
    // One warning for the toast and one for the advertising id: the exception is turned into a log
    // entry and, where a result is due, an empty answer.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "native call failed: AndroidNativeLib.getAdvertisingId"));
    // The method name spells Toast with a capital letter, so a match on the lower-case word could
    // come only from the argument.
    EXPECT_EQ(log.Count("toast"), 0) << "arguments are never logged";

    // The call itself succeeds here. It is the conversion to a number that fails, and it must give
    // 0 instead of throwing.
    NativeInvoke::device = [](const Call&) { return std::string("lots"); };
    EXPECT_EQ(NativeInvoke::GetAvailMemory(), 0) << "an answer that is no number";
}

TEST_F(NativeBridge, TheBackKeysFirstPressShowsTheQuitToastWithDurationZero)
{
    // In manual mode time moves only with Step, so the test decides which frame sees which key
    // state.
    engine::Application app { engine::Clock::Mode::Manual };
    Service<IQuitPromptPlatform>::Install(std::make_shared<QuitPromptPlatform>());
    engine::SceneObject::Create("back")->AddComponent<BackButtonManager>();
    // One frame passes before the key goes down, so the component is already running when the
    // press arrives.
    app.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    // The release gets a frame of its own, which makes this exactly one press. A second one would
    // go beyond the first-press case tested here.
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
    // The service slot is shared by the whole process, so it is emptied before the checks; a
    // failing ASSERT below would otherwise leave the prompt installed.
    Service<IQuitPromptPlatform>::Install(nullptr);
    const std::string text = ZR::I18N::I18n::T("common.back.again.quit");
    ASSERT_EQ(NativeInvoke::ShownToasts().size(), 1u);
    EXPECT_EQ(NativeInvoke::ShownToasts()[0].text, text);
    EXPECT_EQ(NativeInvoke::ShownToasts()[0].duration, 0);
    EXPECT_EQ(NativeInvoke::Calls().back(), (Call { "AndroidNativeLib.showToast", { "currentActivity", text, "0" } }));
    EXPECT_FALSE(engine::SystemServices::QuitRequested());
}

TEST_F(NativeBridge, TheTotalMemoryIsTheFirstMeminfoLineInThousandsOfKilobytes)
{
    // This is the fallback. Rows that expect 2048 are those where the file gives no usable total.
    engine::Device::SetSystemMemorySize(2048);
    struct Case {
        const char* text;
        int32_t megabytes;
    };
    // The division by 1000 drops the remainder: 3882348 gives 3882, and 999 gives 0, which is a
    // valid result and not the fallback. Text before MemTotal is tolerated. 2147483647 is the
    // largest value accepted; one more falls back, as does a number too long for 64 bits. A total
    // on the second line is not looked at.
    const Case cases[] = {
        { "MemTotal:        3882348 kB\nMemFree: 1 kB\n", 3882 },
        { "garbage MemTotal: 999 kB", 0 },
        { "MemTotal: 2147483647 kB", 2147483 },
        { "MemTotal: 2147483648 kB", 2048 },
        { "MemTotal: 99999999999999999999 kB", 2048 },
        { "MemTotal: none kB", 2048 },
        { "MemFree: 3882348 kB\nMemTotal: 4000000 kB", 2048 },
        { "", 2048 },
    };
    for (const auto& c : cases) {
        NativeInvoke::meminfoPath = WriteMeminfo(c.text);
        EXPECT_EQ(NativeInvoke::GetAndroidTotalMemory(), c.megabytes) << c.text;
    }
    // A file that cannot be opened ends in the same fallback as one without a total.
    NativeInvoke::meminfoPath = folder.data.string() + "/missing";
    EXPECT_EQ(NativeInvoke::GetAndroidTotalMemory(), 2048);
}

TEST_F(NativeBridge, TheEnginesMemorySizeIsReadOnceAndTheDeviceIdIsTheEngines)
{
    engine::Device::SetSystemMemorySize(3000);
    EXPECT_EQ(NativeInvoke::GetTotalMemory(), 3000);
    // The first read is kept, so this later change must not show in GetTotalMemory.
    engine::Device::SetSystemMemorySize(1000);
    EXPECT_EQ(NativeInvoke::GetTotalMemory(), 3000);
    EXPECT_EQ(UDIDManager::UDID(), engine::Device::UniqueIdentifier());
    EXPECT_FALSE(UDIDManager::UDID().empty());
}

TEST_F(NativeBridge, TheRealMeminfoOfThisMachineGivesItsTotal)
{
    // Reads the system's own file instead of a written one, to hold the parser against the real
    // format.
    std::ifstream file(std::string(NativeInvoke::MEMINFO_PATH));
    // Systems without this file skip the test rather than fail it.
    if (!file)
        GTEST_SKIP() << "no /proc/meminfo here";
    std::string line;
    std::getline(file, line);
    const int64_t kilobytes = NativeInvoke::MemTotalKilobytes(line);
    ASSERT_GT(kilobytes, 0);
    // The path was not replaced in this test, so the bridge reads the same file, and both sides
    // use the same truncating division by 1000.
    EXPECT_EQ(NativeInvoke::GetAndroidTotalMemory(), static_cast<int32_t>(kilobytes / 1000));
}
