#pragma once

struct PrefabLib;

// The built-in templates of the troop dialogs: the training screen with its rows, the
// troop information, the dismiss dialog and the healing screen.
struct TroopTemplates final {
    // How long each half of the lower panel's flip takes.
    static constexpr float FLIP_SECONDS = 0.15f;

    static void Register();
    static void AddTo(PrefabLib& lib);
};
