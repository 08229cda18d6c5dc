#pragma once

struct PrefabLib;

// The built-in pages of the throne's dialogs: the information window, the flag chooser and
// the tower list, and the title dialog's.
struct ThroneTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
