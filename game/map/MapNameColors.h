#pragma once
#include "core/constants/ColorConstants.h"
#include "engine/ui/UILabel.h"
#include <string_view>

// How the map draws an owner's name and relation: the player's or the player's alliance's
// in gold, anyone else's in pale blue; the dot green for the player, blue for the alliance,
// red for anyone else.
struct MapNameColors final {
    static constexpr engine::Color OWN_TEXT = RgbColor(0xD38D12);
    static constexpr engine::Color OWN_OUTLINE = RgbColor(0x061B12);
    static constexpr engine::Color OTHER_TEXT = RgbColor(0x8FAFC1);
    static constexpr engine::Color OTHER_OUTLINE = RgbColor(0x071B27);
    static constexpr std::string_view DOT_SELF = "common_green_p";
    static constexpr std::string_view DOT_ALLIANCE = "common_blue_point";
    static constexpr std::string_view DOT_OTHER = "common_red_point";

    static void Apply(engine::UILabel& label, bool own)
    {
        label.SetEffectColor(own ? OWN_OUTLINE : OTHER_OUTLINE);
        label.SetColor(own ? OWN_TEXT : OTHER_TEXT);
    }
};
