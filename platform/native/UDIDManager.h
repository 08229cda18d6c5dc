#pragma once
#include "engine/platform/Device.h"
#include <string>

// The device id of the login arguments: the engine's, on every platform.
class UDIDManager final {
public:
    static std::string UDID() { return engine::Device::UniqueIdentifier(); }
};
