#pragma once
#include "core/scene/ScreenInfo.h"
#include "core/storage/FileSystem.h"
#include "tests/support/TempFolder.h"
#include <string>

// The temporary folder, and the client's file layout and screen metrics from their
// defaults as well.
class CoreTempFolder final : public PlatformTempFolder {
public:
    explicit CoreTempFolder(const std::string& name = "data") : PlatformTempFolder(name) { Reset(); }
    ~CoreTempFolder() override { Reset(); }

    static void Reset()
    {
        ResetServices();
        FileSystem::ResetForTests();
        ScreenInfo::ResetForTests();
    }
};
