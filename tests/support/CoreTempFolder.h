#pragma once
#include "core/storage/FileSystem.h"
#include "core/scene/ScreenInfo.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

// A fresh persistent folder per test, removed at the end; the preference store, the
// device and the file layout start from their defaults. name may be a nested path.
class CoreTempFolder final {
public:
    explicit CoreTempFolder(const std::string& name = "data")
    {
        static std::atomic<int> counter { 0 };
        std::random_device random;
        root = std::filesystem::temp_directory_path()
            / ("zr-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(random()));
        data = root / name;
        std::filesystem::create_directories(data);
        engine::Paths::SetPersistentDataPath(data.string());
        engine::Paths::SetTemporaryCachePath((root / "cache").string());
        Reset();
    }
    ~CoreTempFolder()
    {
        Reset();
        engine::Paths::SetPersistentDataPath("");
        engine::Paths::SetTemporaryCachePath("");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    CoreTempFolder(const CoreTempFolder&) = delete;
    CoreTempFolder& operator=(const CoreTempFolder&) = delete;

    static void Reset()
    {
        engine::PlayerPrefs::ResetForTests();
        engine::Device::ResetForTests();
        FileSystem::ResetForTests();
        ScreenInfo::ResetForTests();
    }

    std::filesystem::path root, data;
};
