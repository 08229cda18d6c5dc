#pragma once
#include "engine/SceneObject.h"
#include "game/march/MapViewPoint.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}
class LinkButton;
class UICastleSlot;

// One map point of a location or fog tower list, drawn in its list's main type (1
// resources, 2 monsters, 3 fog towers, 4 castles, 5 barbarian camps). An empty entry at
// index 0 is the fog tower description row.
class MapTowerItem final : public engine::Cloneable<MapTowerItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "MapTowerItem";
    static constexpr std::string_view GREEN_FLAG = "common_fog_greenflag";
    static constexpr std::string_view RED_FLAG = "common_fog_redflag";
    static constexpr std::string_view BLUE_FLAG = "common_fog_blueflag";
    // The fog research whose level tells whether towers can be built.
    static constexpr std::string_view FOG_RESEARCH = "6011";

    int32_t mainType { 0 };
    // The tower's object id for the detail button.
    int64_t objID { 0 };
    // The tower row's title, which its detail list takes for its own.
    ZR::OutsideText towerName;
    MapViewPointPtr point;

    engine::Weak<engine::SceneObject> descGroup, infoGroup, towerGroup, castleGroup;
    engine::Weak<engine::UILabel> lblDesc, lblName, lblEnemy, lblAllies, lblPower, lblGoto, lblDetail, lblJoin;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::UITexture> icoTexture;
    engine::Weak<engine::UISprite> icoTower, flag;
    engine::Weak<UICastleSlot> castle;
    engine::Weak<engine::UIButton> btnGoto, btnDetail, btnJoin;

    // The list shows another content in its window; the list's window closes.
    std::function<void(const std::map<std::string, std::any>&)> openCastleGpsList;
    std::function<void()> closeParentWindow;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const MapViewPointPtr& entry, int32_t index, int32_t type);
    void onClickGoto();
    void onClickDetail();
    void onClickJoin();

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapTowerItem"; }
    bool WantsUpdate() const override { return false; }

private:
    void ShowPoint(int32_t index);
    void SetFlag(std::string_view sprite);
};
