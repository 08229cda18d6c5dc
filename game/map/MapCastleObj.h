#pragma once
#include "game/map/MapDataObj.h"

// A player's city; so far only what the cell layers call (its look comes with its own
// work): the arrival animation and the skin preview are plain state.
class MapCastleObj : public MapDataObj {
public:
    bool teleportPlaying { false };
    // The skin item previewed; -1 for none.
    int32_t previewSkin { -1 };

    void play() { teleportPlaying = true; }
    void reset() { teleportPlaying = false; }
    void PriviewSkin(int32_t itemId) { previewSkin = itemId; }
    void CancelPreviewSkin() { previewSkin = -1; }

    void Hide() override;
    std::string_view TypeName() const override { return "MapCastleObj"; }
};
