#pragma once

struct PrefabLib;

// The built-in templates of the alliance dialogs for a player without an alliance (the
// introduction, the join list, the create dialog), the alliance settings and the market.
struct AllianceTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
