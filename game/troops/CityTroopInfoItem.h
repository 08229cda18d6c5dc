#pragma once
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}

// A troop type of the overview: icon, name, count owned, level numeral and, for troops in
// the city and wounded ones, the dismiss button, which sends "clickTroopDismiss" up.
class CityTroopInfoItem final : public engine::Cloneable<CityTroopInfoItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "CityTroopInfoItem";

    engine::Weak<engine::UITexture> _ico;
    engine::Weak<engine::UILabel> name, own, lblLevel, lblDismiss;
    engine::Weak<engine::UIButton> dismiss;
    engine::Weak<engine::UISprite> lblLevelBg;
    ZRClient::TroopPtr troopVO;

    void initUI() override;
    void initData(const ZRClient::TroopPtr& troop, bool isDismiss);
    void OnClickDismiss();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "CityTroopInfoItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
