#pragma once
#include "engine/Component.h"
#include <string>
#include <string_view>

// Carries the atlas folders of the two resolutions, as set in the scene. Switching
// atlases by resolution is not active in this client, so it does nothing at start.
class ResolutionSwitchController final : public engine::Cloneable<ResolutionSwitchController> {
public:
    static constexpr std::string_view SD_PATH = "SD/Atlas@1x/";
    static constexpr std::string_view HD_PATH = "HD/Atlas/";

    bool disableInEditor { true };
    std::string sdAtlasName;
    std::string hdAtlasName;
    std::string sdFontName;
    std::string hdFontName;

    std::string_view TypeName() const override { return "ResolutionSwitchController"; }
    bool WantsUpdate() const override { return false; }
};
