/*
 * Declares a special building that replaces two steps of its base, the set-up and the dialog, and
 * keeps no state of its own.
 */
#pragma once
#include "game/city/SpecialBuilding.h"
#include "engine/Math.h"
#include <string_view>

// The cave: a tap opens the small game's board.
class HoleBuilding final : public engine::Cloneable<HoleBuilding, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/City/city_clips";
    // Offset and scale are fractions of the texture: the cut runs from 0.4648 to 0.65718 on the
    // first axis and from 0.2393 to 0.41215 on the second.
    static constexpr engine::Vector2 TEXTURE_OFFSET { 0.4648f, 0.2393f };
    static constexpr engine::Vector2 TEXTURE_SCALE { 0.19238f, 0.17285f };
    static constexpr std::string_view WINDOW_ID = "small_game_board_dialog";
    static constexpr std::string_view CONTENT_ID = "small_game_board_content";
    static constexpr std::string_view WINDOW_STYLE = "popbigwindow";

    void OpenDialog() override;
    std::string_view TypeName() const override { return "HoleBuilding"; }

protected:
    void SetUp() override;
};
