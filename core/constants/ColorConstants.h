/*
 * Holds the interface palette as compile-time constants in two forms: engine colours built by
 * RgbColor for tinting and outlining, and strings for use in text. The two sets are written out
 * separately, so a shade that occurs in both has to be changed in each place.
 */
#pragma once
#include "engine/Math.h"
#include <cstdint>
#include <string_view>

// Opaque colour from 0xRRGGBB, each channel value / 255.
constexpr engine::Color RgbColor(uint32_t rgb)
{
    // Shifting and masking pick out one byte per channel: 0xD38D12 gives 211, 141 and 18, so about
    // 0.827, 0.553 and 0.071. Bits above the lowest 24 are ignored, and alpha is fixed at 1.
    return { ((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f };
}

// The user interface's colours. The bracketed texts are colour tags of the widget
// toolkit's markup (closed by "[-]"); the others are bare hexadecimal codes.
struct ColorConstants {
    static constexpr engine::Color PRICE_COLOR = RgbColor(0xD38D12);
    // A TINT and the OUTLINE of the same name belong together as a pair, so check the contrast of
    // both when changing either.
    static constexpr engine::Color COST_GREEN_COLOR_TINT = RgbColor(0x6DE760);
    static constexpr engine::Color COST_GREEN_COLOR_OUTLINE = RgbColor(0x494217);
    static constexpr engine::Color COST_RED_COLOR_TINT = RgbColor(0xFF6815);
    static constexpr engine::Color COST_RED_COLOR_OUTLINE = RgbColor(0x061B12);
    static constexpr engine::Color COST_WHITE_COLOR_TINT = RgbColor(0xEBE9E5);
    static constexpr engine::Color COST_WHITE_COLOR_OUTLINE = RgbColor(0x000000);
    // The same shade as the tag FONT_BLUE_TIME.
    static constexpr engine::Color BLUE_COLOR_TIME = RgbColor(0x00519D);
    static constexpr engine::Color BLUE_COLOR_TIME_OUTLINE = RgbColor(0x061B12);
    static constexpr engine::Color DARK_RED_COLOR = RgbColor(0x9A3032);
    static constexpr engine::Color BROWN_COLOR = RgbColor(0x572B00);
    static constexpr engine::Color GREEN_COLOR_BUTTON_TEXT = RgbColor(0x9FDCB9);
    static constexpr engine::Color GREEN_COLOR_BUTTON_TEXT_OUTLINE = RgbColor(0x061B12);
    static constexpr engine::Color BLUE_COLOR_BUTTON_TEXT = RgbColor(0x47FDFF);
    static constexpr engine::Color BLUE_COLOR_BUTTON_TEXT_OUTLINE = RgbColor(0x18222E);

    // Without brackets this is no tag; FONT_BLACK is the same code in tag form.
    static constexpr std::string_view HEX_BLACK = "242217";
    static constexpr std::string_view HEX_GREEN = "9FDCB9";
    static constexpr std::string_view FONT_BLACK = "[242217]";
    static constexpr std::string_view FONT_RED_DARK = "[9D1E0C]";
    // Differs from FONT_RED_DARK only in the blue channel, 0x00 against 0x0C.
    static constexpr std::string_view FONT_RED = "[9D1E00]";
    static constexpr std::string_view FONT_GREEN_DARK = "[2A5E2F]";
    static constexpr std::string_view FONT_BLUE_TIME = "[00519D]";
    static constexpr std::string_view FONT_BLUE_LIGHT = "[3ABDE1]";
    // Bare in spite of its FONT_ prefix, as are FONT_ORANGE_DERK, FONT_GRAY and FONT_YELLOW_LIGHT.
    // Put into a text as it stands it is no colour tag; FONT_GREEN_HIGH is the same code with
    // brackets.
    static constexpr std::string_view FONT_GREEN_LIGHT = "66FF71";
    static constexpr std::string_view FONT_ORANGE_DERK = "ff6815";
    static constexpr std::string_view FONT_GRAY = "999999";
    static constexpr std::string_view FONT_LIGHT_GRAY = "[8FAFC1]";
    static constexpr std::string_view FONT_WHITE_GRAY = "[EBE9E5]";
    static constexpr std::string_view FONT_YELLOW_LIGHT = "FFF843";
    static constexpr std::string_view FONT_GREEN = "[9FDCB9]";
    static constexpr std::string_view FONT_GREEN_HIGH = "[66FF71]";
    static constexpr std::string_view FONT_RED_HIGH = "[E12E14]";
    static constexpr std::string_view FONT_GREEN_GRAY = "[446044]";
    static constexpr std::string_view FONT_RED_GRAY = "[604444]";
};
