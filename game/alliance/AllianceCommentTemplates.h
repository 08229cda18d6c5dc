#pragma once

struct PrefabLib;

// The built-in template of the alliance comment board: the list, its row with the action
// menu, the load-more row, the empty notice and the post button.
struct AllianceCommentTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
