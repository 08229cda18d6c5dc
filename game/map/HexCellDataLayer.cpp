/*
 * Shows the one map object that fits a cell's record. Choose maps the record's type to an object
 * held in a slot for its kind, and Show hides the former object when the choice changes, then
 * shows the new one in the current move state. The move, monster and teleport calls act on the
 * object shown last and do nothing if it is of another kind.
 */
#include "game/map/HexCellDataLayer.h"
#include "game/hud/effects/MapExploreEffect.h"
#include <utility>
#include "game/map/HexCellSlot.h"
#include "game/map/MapBuildingObj.h"
#include "game/map/MapCampsiteObj.h"
#include "game/map/MapCastleObj.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapDecoObj.h"
#include "game/map/MapKingCastleObj.h"
#include "game/map/MapMerchantObj.h"
#include "game/map/MapMonsterObj.h"
#include "game/map/MapResObj.h"
#include "game/map/MapResideObj.h"
#include "game/map/MapThroneTowerObj.h"
#include "game/map/MapTowerObj.h"

namespace {
constexpr engine::Vector3 FLAT { 0, 1, 0 };
constexpr engine::Vector3 RAISED { 0, 3, 2.1f };
}

std::shared_ptr<MapCastleObj> HexCellDataLayer::castle()
{
    return HexCellSlot(_castle, Object(), "Castle", 1, { 0, 1, 18 }, true);
}

std::shared_ptr<MapExploreEffect> HexCellDataLayer::effect()
{
    return HexCellSlot(_effect, Object(), "explore_effect", 10, { 0, 0, 0 });
}

std::shared_ptr<IMapBaseObj> HexCellDataLayer::Choose(const ZRClient::MapCellVO& record)
{
    auto* layer = Object();
    using T = MapTypeConstants;
    switch (static_cast<T>(record.obj_type)) {
    case T::NONE:
        return HexCellSlot(_deco, layer, "decTile", 1, FLAT);
    case T::CITY:
        return castle();
    case T::MONSTER:
        // Fog towers and merchants share the monster type, so they are told apart before the plain
        // monster.
        if (record.IsFogTower())
            return HexCellSlot(_towerObj, layer, "tower", 1, RAISED);
        if (record.IsMapMerchant() || record.IsMapMerchantStation())
            return HexCellSlot(_merchantObj, layer, "merchant", 1, { 0, 3, 2 });
        return HexCellSlot(_monsterObj, layer, "monster", 1, RAISED);
    case T::FOOD:
    case T::WOOD:
    case T::STONE:
    case T::ORE:
    case T::GOLD:
        return HexCellSlot(_res, layer, "resTile", 1, FLAT);
    case T::RESIDE:
        return HexCellSlot(_reside, layer, "resideTile", 1, FLAT);
    case T::THRONE:
        return HexCellSlot(_kingCastle, layer, "king", 1, FLAT);
    case T::THRONE_TOWER:
        return HexCellSlot(_throneTower, layer, "thronetower", 1, FLAT);
    case T::ALLIANCE_BUILDING:
        return HexCellSlot(_buildingObj, layer, "buildingTile", 1, FLAT);
    case T::CAMPSITE:
    case T::ALLIANCE_CAMPSITE:
        return HexCellSlot(_campsiteObj, layer, "campsite", 1, FLAT);
    // Unlisted types show nothing: Show then hides the former object and keeps none.
    default:
        return nullptr;
    }
}

void HexCellDataLayer::Show(const std::shared_ptr<ZRClient::MapCellVO>& record)
{
    vo = record;
    if (auto* o = Object(); o && !o->ActiveSelf())
        o->SetActive(true);
    auto choice = record ? Choose(*record) : nullptr;
    // If the new record uses the same object, it is not hidden first, only shown again with the
    // new data.
    if (choice != dataObj) {
        if (dataObj)
            dataObj->Hide();
        dataObj = choice;
    }
    if (dataObj)
        dataObj->Show(record, currentMoveState);
    // An effect left from the former record is cleared, so Play has to come after Show.
    if (auto e = effect())
        e->Clear();
    if (record && record->isShowTeleportAni) {
        if (record->isCity())
            PlayTeleportAnim();
        // The mark works once and is cleared for other kinds than cities too, so a later refresh
        // does not repeat the drop.
        record->isShowTeleportAni = false;
    }
}

void HexCellDataLayer::Move(int32_t state, float time, float height)
{
    if (auto movable = std::dynamic_pointer_cast<IMoveObj>(dataObj)) {
        movable->Move(state, time, height);
        // Kept only if the object can move, and handed to the next Show so that a refresh leaves a
        // lifted object lifted.
        currentMoveState = state;
    }
}

void HexCellDataLayer::SetMonsterState(int32_t startX, int32_t startY, int32_t state)
{
    if (auto monster = std::dynamic_pointer_cast<MapMonsterObj>(dataObj))
        monster->SetMonsterState(startX, startY, state);
}

void HexCellDataLayer::setMonsterProgress()
{
    if (auto monster = std::dynamic_pointer_cast<MapMonsterObj>(dataObj))
        monster->setMonsterProgress();
}

void HexCellDataLayer::PlayTeleportAnim()
{
    if (auto c = std::dynamic_pointer_cast<MapCastleObj>(dataObj))
        c->play();
}

void HexCellDataLayer::ResetTeleportAnim()
{
    if (auto c = std::dynamic_pointer_cast<MapCastleObj>(dataObj))
        c->reset();
}

// Goes through the castle slot and not dataObj, so the record, not the object shown, decides
// whether there is a city to preview.
void HexCellDataLayer::PriviewSkin(int32_t itemId)
{
    if (vo && vo->isCity())
        if (auto c = castle())
            c->PriviewSkin(itemId);
}

void HexCellDataLayer::CancelPreviewSkin()
{
    if (vo && vo->isCity())
        if (auto c = castle())
            c->CancelPreviewSkin();
}

void HexCellDataLayer::Play(const engine::SceneObject* cell, std::shared_ptr<ZRServer::ApiReceiveRewardsVO> rewards)
{
    if (auto e = effect())
        e->Play(cell, std::move(rewards));
}
