#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <memory>

class IMapBaseObj;
class MapBuildingObj;
class MapCampsiteObj;
class MapCastleObj;
class MapDecoObj;
class MapExploreEffect;
class MapKingCastleObj;
class MapMerchantObj;
class MapMonsterObj;
class MapResObj;
class MapResideObj;
class MapThroneTowerObj;
class MapTowerObj;
namespace ZRClient {
class MapCellVO;
}
namespace ZRServer {
struct ApiReceiveRewardsVO;
}

// The object standing on a cell, chosen by the kind of the record, and the explore effect.
// Each kind's object is made once and kept; switching kinds hides the previous one.
class HexCellDataLayer final : public engine::Component {
public:
    engine::Weak<MapDecoObj> _deco;
    engine::Weak<MapResObj> _res;
    engine::Weak<MapCastleObj> _castle;
    engine::Weak<MapResideObj> _reside;
    engine::Weak<MapKingCastleObj> _kingCastle;
    engine::Weak<MapMonsterObj> _monsterObj;
    engine::Weak<MapTowerObj> _towerObj;
    engine::Weak<MapThroneTowerObj> _throneTower;
    engine::Weak<MapMerchantObj> _merchantObj;
    engine::Weak<MapBuildingObj> _buildingObj;
    engine::Weak<MapCampsiteObj> _campsiteObj;
    engine::Weak<MapExploreEffect> _effect;
    // The object shown, or none.
    std::shared_ptr<IMapBaseObj> dataObj;
    std::shared_ptr<ZRClient::MapCellVO> vo;
    // The last lift state, applied to whatever is shown next.
    int32_t currentMoveState { -1 };

    void Show(const std::shared_ptr<ZRClient::MapCellVO>& record);
    void Move(int32_t state, float time, float height);
    void SetMonsterState(int32_t startX, int32_t startY, int32_t state);
    void setMonsterProgress();
    void PlayTeleportAnim();
    void ResetTeleportAnim();
    void PriviewSkin(int32_t itemId);
    void CancelPreviewSkin();
    void Play(const engine::SceneObject* cell, std::shared_ptr<ZRServer::ApiReceiveRewardsVO> rewards);

    // Created on first use; null when the pool has no such template.
    std::shared_ptr<MapCastleObj> castle();
    std::shared_ptr<MapExploreEffect> effect();

    std::string_view TypeName() const override { return "HexCellDataLayer"; }
    bool WantsUpdate() const override { return false; }

private:
    // The kind's object for the record; none for a kind without one.
    std::shared_ptr<IMapBaseObj> Choose(const ZRClient::MapCellVO& record);
};
