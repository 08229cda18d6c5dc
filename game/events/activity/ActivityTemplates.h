#pragma once

struct PrefabLib;

// The built-in templates of the event dialogs: the event list, the point event and top-up
// dialogs, the preview, the reward list and the alliance point list.
struct ActivityTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
