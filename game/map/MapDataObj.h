#pragma once
#include "game/map/MapRenderObj.h"
#include "game/map/MapTypeConstants.h"

namespace engine {
class UILabel;
}

// A map object with a level badge, shown while the cell is in view.
class MapDataObj : public MapRenderObj {
public:
    // The badge; its child "Sprite" is the badge's background.
    engine::Weak<engine::SceneObject> lblGroup;
    engine::Weak<engine::UILabel> lblLevel;

    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    void DisplayPath() override { tilePath.clear(); }
    void Hide() override;
    // False, the badge untouched, for NONE and MONSTER; false and hidden without a level.
    virtual bool showLevel(MapTypeConstants mapType);
    void hideLevel();

    std::string_view TypeName() const override { return "MapDataObj"; }
};
