#pragma once
#include "core/constants/ColorConstants.h"
#include "engine/ui/UILabel.h"
#include <string>
#include <string_view>

// Names drawn on the map: the player's own or the player's alliance's in gold, anyone
// else's in grey-blue, each with its outline.
struct MapNameColors final {
    static constexpr engine::Color OWN_TEXT = RgbColor(0xD38D12);
    static constexpr engine::Color OWN_OUTLINE = RgbColor(0x061B12);
    static constexpr engine::Color OTHER_TEXT = RgbColor(0x8FAFC1);
    static constexpr engine::Color OTHER_OUTLINE = RgbColor(0x071B27);

    // The relation dot beside a name: the player, the player's alliance, anyone else.
    static constexpr std::string_view DOT_SELF = "common_green_p";
    static constexpr std::string_view DOT_ALLIANCE = "common_blue_point";
    static constexpr std::string_view DOT_OTHER = "common_red_point";
    static std::string RelationDot(bool self, bool alliance) { return std::string(self ? DOT_SELF : alliance ? DOT_ALLIANCE : DOT_OTHER); }

    static void Apply(engine::UILabel& label, bool own)
    {
        label.SetColor(own ? OWN_TEXT : OTHER_TEXT);
        label.SetEffectColor(own ? OWN_OUTLINE : OTHER_OUTLINE);
    }
};
