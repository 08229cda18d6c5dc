/*
 * Gathers the style ids that pick a window's template, so that callers and the frame look up and
 * compare the same strings.
 */
#pragma once
#include <string_view>

// The window templates a dialog is framed by; also the names their templates are found under.
struct WindowStyle final {
    // An id here has to be known to the template library: ZRFrame::OpenWindow logs an error and
    // returns null for a style without a path.
    static constexpr std::string_view POP_SMALL_WINDOW = "popsmallwindow";
    static constexpr std::string_view POP_WINDOW = "popwindow";
    static constexpr std::string_view POP_BIG_WINDOW = "popbigwindow";
    static constexpr std::string_view NPC_WINDOW = "npcwindow";
    static constexpr std::string_view TAB_WINDOW = "poptabwindow";
    static constexpr std::string_view POP_WISH_WINDOW = "popwishwindow";
    static constexpr std::string_view BIG_TAB_WINDOW = "popbigtabwindow";
    static constexpr std::string_view DETAIL_WINDOW = "detailwindow";
    static constexpr std::string_view SMALL_DETAIL_WINDOW = "smalldetailwindow";
    static constexpr std::string_view POP_ALLIANCE_WINDOW = "popalliancewindow";
    static constexpr std::string_view TRANSFORM_WINDOW = "transformwindow";
    static constexpr std::string_view TRANSFORM_BIG_WINDOW = "bigtransformwindow";
};
