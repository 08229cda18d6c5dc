// Linked into every test binary. Its tests run one process each, in shards or all in one
// process, so what a test leaves behind in process-wide state must not reach the next one,
// and no test may touch the user's own game folders.
#include "core/logging/LoggedOnce.h"
#include "core/mvc/__RegisterMediator.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/SceneState.h"
#include "core/time/Settings.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TestIsolation final : public testing::EmptyTestEventListener {
public:
    // The default data and cache folders point into a scratch folder of this process, so a
    // test without a temporary folder of its own writes there, not to ~/.local/share.
    TestIsolation()
        : scratch(fs::temp_directory_path() / ("zr-test-defaults-" + std::to_string(::getpid())))
    {
        ::setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // The server clock as a fresh process has it, never set, so following the device's
        // clock (a reference kept from this test would run on the next test's engine clock).
        Settings::serverTime = 0;
        Settings::localTime = -1;
        CurrentScene::state = SceneState::CITY;
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        ZRGameVO::global_chat_wait_time = 0;
        ZRGameVO::global_chat_history.reset();
        __RegisterMediator::BeforeRegister = nullptr;
        // A fault the next test provokes is told again, as in a fresh process.
        LoggedOnceKeys::ForgetAllForTests();
        // The stores read their files again on next use, and the files are gone.
        engine::PlayerPrefs::ResetForTests();
        engine::Device::ResetForTests();
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }

private:
    fs::path scratch;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation);
    return true;
}();

}
