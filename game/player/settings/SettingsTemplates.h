#pragma once

struct PrefabLib;

// The built-in templates of the settings dialog's pages (window "settings_dialog").
struct SettingsTemplates final {
    // Registers every builder with the built-in resources.
    static void Register();
    // Adds the pages built here to a template library.
    static void AddTo(PrefabLib& lib);
};
