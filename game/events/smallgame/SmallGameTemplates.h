#pragma once

struct PrefabLib;

// The built-in templates of the small game: the cave board ("small_game_board_content") and
// the cave-monster screen ("small_game_content").
struct SmallGameTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
