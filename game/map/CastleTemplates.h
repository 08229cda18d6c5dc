#pragma once

// The templates of the castle, the throne's castle and its guard towers, which the cell
// layers take from the map's pool.
struct CastleTemplates final {
    static void Register();
};
