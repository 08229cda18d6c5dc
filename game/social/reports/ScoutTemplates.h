#pragma once
#include "engine/SceneObject.h"
#include <memory>

struct PrefabLib;
class ResideListItem;
class ScoutListItem;
class TransportListItem;

// The built-in templates of the scout, reside and resource-help mails and of the shared
// scout report dialog.
class ScoutTemplates final {
public:
    using Obj = std::shared_ptr<engine::SceneObject>;
    static constexpr float TROOP_CELL_HEIGHT = 120;
    static constexpr float SECTION_HEADER = 60;

    // Rows, hidden, for the templates and the tests.
    static std::shared_ptr<ScoutListItem> ScoutRow(const Obj& parent);
    static std::shared_ptr<ResideListItem> ResideRow(const Obj& parent);
    static std::shared_ptr<TransportListItem> TransportRow(const Obj& parent);
    static void Register();
    // The shared scout report dialog's page.
    static void AddTo(PrefabLib& lib);
};
