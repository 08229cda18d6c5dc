#pragma once

struct PrefabLib;

// The built-in pages of the alliance territory dialogs: the dialog with its tab bar, the
// building and flag tabs, and the conditions dialog.
struct AllianceTerritoryTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
