#pragma once
#include "game/map/MapRenderObj.h"

namespace engine {
class UILabel;
class UISprite;
}

// A barbarian camp or an alliance camp: its atlas picture, the fixed name, level and flag.
class MapCampsiteObj final : public MapRenderObj {
public:
    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::UILabel> level;
    engine::Weak<engine::UISprite> monsterNameBg;
    engine::Weak<engine::UISprite> flag;

    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    void DisplayPath() override { tilePath.clear(); }
    void DisplayTexture() override;
    void Hide() override;

    std::string_view TypeName() const override { return "MapCampsiteObj"; }
};
