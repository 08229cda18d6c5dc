#pragma once
#include "game/hud/MenuItemVO.h"
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
class MapCellVO;
class Worker;
}

// What the map's radial menus do when an entry is chosen: each opens another feature's
// dialog by its ids or sends that feature's request. Menus of every kind share them.
namespace TileMenuActions {

using CellPtr = std::shared_ptr<ZRClient::MapCellVO>;

// An entry: the translated key, the icon, the action; the usual description, colour and
// enable flag.
ZRView::MenuItemVO Entry(std::string_view key, std::string_view icon, ZRView::MenuItemVO::Action action);

// The get-and-use item window in the quick window.
void ShowGetAndUse(std::vector<int32_t> ids, std::any target, std::function<void(int32_t)> selectItem = {});
// The notice alert: the translated key, no title unless given, one confirm button,
// centred.
void Notice(std::string_view key, const std::map<std::string, std::string>& pairs = {}, std::string_view title = {});
// A two-button alert (flag 6) with translated texts.
void Ask(std::string_view key, std::string_view title, int32_t level, std::string_view confirm, std::string_view cancel,
    std::function<void()> onConfirm);

// The troop selection for an attack on the cell.
void AttackSelection(const CellPtr& cell);
// The scouting dialog.
void Scout(const CellPtr& cell);
// 13102: the player dialog opens on the reply.
void PlayerInfo(int32_t playerId);
// Recalls the player's march job heading for the cell (13032); nothing without one.
void Recall(const CellPtr& cell);
// Recalls that job (13032) with no item and no gold; nothing without a job.
void RecallJob(const std::shared_ptr<ZRClient::Worker>& job);
// 15005 for the cell, then the follow-up.
void TileInformation(const CellPtr& cell, std::function<void()> then = {});
// The explanation of a cell by its kind.
void CellDetails(const CellPtr& cell);
// The monster-drop explanation for a field dropped by a monster, else the cell's.
void ResourceDetails(const CellPtr& cell);
void Reinforce(const CellPtr& cell);
void DeclareWar(const CellPtr& cell);
// The action for a player in an alliance; the alliance introduction for one without.
ZRView::MenuItemVO::Action BehindAlliance(ZRView::MenuItemVO::Action action);

}
