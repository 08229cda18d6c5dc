#pragma once

struct PrefabLib;

// The built-in templates of the profile dialog and its neighbours: the profile page, the
// rename window, the rating dialog, and empty pages for the contents they open that
// other features build.
struct PlayerInfoTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
