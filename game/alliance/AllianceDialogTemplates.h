#pragma once

struct PrefabLib;

// The built-in templates of the alliance main dialog, its pages and news panel, and the
// empty pages of the features it opens that come later.
struct AllianceDialogTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
