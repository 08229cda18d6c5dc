#pragma once
#include <cstdint>
#include <string_view>

// Named flags of the preference store.
class ZRPrefs final {
public:
    static constexpr std::string_view BOOK_MARK_FLAG_KEY = "book_mark_flag_key";
    static constexpr std::string_view NEW_GAME_FLAG = "new_game_flag";

    // True only when the flag is stored and is 1 (the map search was opened).
    static bool GetOpenBookMarkFlag();
    static void SetOpenBookMarkFlag(bool hasOpen);
    // 1 after a new game was started, until the next line-server verification; 0 when absent.
    static int32_t GetNewGameFlag();
    static void SetNewGameFlag(int32_t flag);
};
