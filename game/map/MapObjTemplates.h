#pragma once
#include <string_view>

// The built-in templates of the resource, alliance building, camp, monster, fog tower and
// merchant objects, with the children their components bind, the monster model every
// avatar falls back to, and the cell detail dialog's page.
struct MapObjTemplates final {
    static void Register();
};
