#pragma once
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemServices.h"
#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

// A fresh persistent folder per test (root/name, name may be a nested path) and a cache
// folder beside it, removed at the end; the platform services point into it and start
// from their defaults.
class PlatformTempFolder {
public:
    explicit PlatformTempFolder(const std::string& name = "data")
    {
        static std::atomic<int> counter { 0 };
        std::random_device random;
        root = std::filesystem::temp_directory_path()
            / ("zr-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(random()));
        data = root / name;
        cache = root / "cache";
        std::filesystem::create_directories(data);
        engine::Paths::SetPersistentDataPath(data.string());
        engine::Paths::SetTemporaryCachePath(cache.string());
        ResetServices();
    }
    virtual ~PlatformTempFolder()
    {
        ResetServices();
        engine::Paths::SetPersistentDataPath("");
        engine::Paths::SetTemporaryCachePath("");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    PlatformTempFolder(const PlatformTempFolder&) = delete;
    PlatformTempFolder& operator=(const PlatformTempFolder&) = delete;

    static void ResetServices()
    {
        engine::PlayerPrefs::ResetForTests();
        engine::Device::ResetForTests();
        engine::SystemServices::ResetForTests();
    }

    std::filesystem::path root, data, cache;
};
