#pragma once

struct PrefabLib;

// The built-in template of the quest dialog ("taskview_content") with its three row
// templates, tabs, refresh bar and help page.
struct TaskViewTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
