/*
 * Fills the reside dialog with a list of players and the troops and dragon of the chosen one. The
 * mediator turns the opening data or a map update into a record and hands it to UpdateData, which
 * rebuilds the rows, reloads the list and shows the first player. The list asks the page for its
 * cells by index, and a click in a cell goes through OnClickPlayer to ShowTroops, which reads the
 * same record. Rows and record therefore have to change together.
 */
#include "game/march/MapResideInfo.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/map/MapCellVO.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/MapTroopInfoContent.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "net/records/MarchRecords.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

// The registration runs during static initialisation, as the side effect of setting this constant.
const bool registered = ZR::MVC::RegisterAttribute::Register<MapResideInfo, MapResideInfoMediator>();

}

void MapResideInfo::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(troopInfo);
    map.Remap(playersGroup);
}

void MapResideInfo::Awake()
{
    (void)registered;
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    // Handed over as a weak pointer, so the list does not keep the page alive.
    list->AskRowsOf(std::weak_ptr<MapResideInfo>(std::static_pointer_cast<MapResideInfo>(shared_from_this())));
}

std::shared_ptr<IListItem> MapResideInfo::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // A recycled cell already carries its click handler, so only a fresh copy of the template is
    // wired up below.
    auto row = std::dynamic_pointer_cast<PlayerInfoItem>(list.DequeueReusableItem(std::string(PlayerInfoItem::TYPE_NAME)));
    if (!row) {
        auto templ = itemTemplate.Get();
        row = templ ? list.CreateNewItem(templ) : nullptr;
        if (!row)
            return nullptr;
        // Copies of the hidden template start hidden.
        row->SetVisible(true);
        // The handler holds the page weakly: a click that comes after the page is gone does
        // nothing, and the cell does not prolong the page's life.
        const engine::Weak<MapResideInfo> self(std::static_pointer_cast<MapResideInfo>(shared_from_this()));
        row->ClickItemHandler = [self](int32_t playerId) {
            if (auto page = self.Get())
                page->OnClickPlayer(playerId);
        };
    }
    // For a throne the cell gets its place counted from 1, so index 0 passes 1; otherwise it gets
    // -1.
    if (index >= 0 && static_cast<size_t>(index) < rows.size())
        row->SetData(rows[static_cast<size_t>(index)], isThrone ? index + 1 : -1);
    return row;
}

void MapResideInfo::UpdateData(const std::shared_ptr<ZRView::MapResideVO>& vo, bool throne)
{
    record = vo;
    isThrone = throne;
    rows.clear();
    if (record)
        for (const auto& player : record->players) {
            // A null player still gets a blank row, so that row indexes keep matching the record's
            // players.
            auto row = std::make_shared<Row>();
            if (player) {
                row->playerId = player->id;
                row->playerName = player->name.Raw();
                row->avatar = player->avatar;
            }
            rows.push_back(std::move(row));
        }
    // Reloaded only after the rows are complete, because the row count and the cells are both
    // answered from them.
    if (auto list = listView.Get())
        list->ReloadData();
    if (!rows.empty())
        ShowTroops(rows.front()->playerId);
    if (auto group = playersGroup.Get())
        group->SetLocalPosition({ 32, isThrone ? -20.f : -38.f, 0 });
}

void MapResideInfo::OnClickPlayer(int32_t playerId)
{
    // The selection is kept in the rows and not in the cells, so a row scrolled into view later
    // still has the right state; the cells on screen only need a redraw.
    for (auto& row : rows)
        row->isSelect = row->playerId == playerId;
    ForEachVisible<PlayerInfoItem>(listView, [](const auto& row) { row->UpdateSelect(); });
    ShowTroops(playerId);
}

void MapResideInfo::ShowTroops(int32_t playerId)
{
    auto panel = troopInfo.Get();
    if (!panel || !record)
        return;
    const auto* info = record->GetTroopInfoByPlayerId(playerId);
    if (!info) {
        ZRLog::PrintfWarning("MapResideInfo: no troops for player " + std::to_string(playerId));
        // Empties the panel, so that the troops of the player shown before do not stay under the
        // new selection.
        panel->setData({}, std::string(), std::string(), -1, 0, std::string());
        return;
    }
    const std::string title = ZR::Translate("common.lord") + ": " + info->loadname;
    const std::string desc = ZR::Translate("common.totaltroops") + ": " + ExtraMethods::FormatWithComma(info->totalTroops);
    // Type -1 stands for no dragon and remains when the record has none for this player.
    int32_t type = -1;
    int32_t level = 0;
    // Either dragon's name is what a player typed.
    ZR::OutsideText name;
    if (const auto* dragon = record->GetDragonByPlayerId(playerId)) {
        type = dragon->type;
        level = dragon->level;
        auto me = PlayerProxy::Instance();
        // The local player's dragon name comes from their own dragon of that type, since a record
        // built from a cell leaves the name empty. If no such dragon is found, the name stays
        // blank.
        if (me && me->playerVO && playerId == me->playerId()) {
            auto dragons = DragonProxy::Instance();
            if (auto own = dragons && type >= 0 ? dragons->getDragonVOByType(type) : nullptr)
                name = own->name();
        } else {
            name = dragon->name;
        }
    }
    panel->setData(info->troops, title, desc, type, level, name);
}

MapResideInfoMediator::MapResideInfoMediator(const std::shared_ptr<MapResideInfo>& view) : ZRContentMediator(NAME, view) { }

void MapResideInfoMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("dialogs.reside.title"));
    auto view = View();
    if (!view)
        return;
    // The pointer form of any_cast gives null for a different type, so the two kinds of opening
    // data can be tried in turn. A null shared pointer inside the right type also falls through to
    // the warning.
    if (const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data); cell && *cell) {
        view->UpdateData(ZRView::MapResideVO::FromCell(**cell), false);
        return;
    }
    if (const auto* throne = std::any_cast<std::shared_ptr<ZRServer::APiThroneTroopInfo>>(&data); throne && *throne) {
        view->UpdateData(ZRView::MapResideVO::FromThrone(**throne), true);
        return;
    }
    ZRLog::PrintfWarning("MapResideInfoMediator: opened without a cell or a garrison");
}

ZR::MVC::NotificationInterests MapResideInfoMediator::ListNotificationInterests()
{
    return { { UpdateMapNotication::UPDATE_MAP_DATA, [this](const ZR::MVC::NotificationPtr& n) {
                  auto update = std::dynamic_pointer_cast<UpdateMapNotication>(n);
                  if (!update || update->updateList.empty())
                      return;
                  const auto& cell = update->updateList.front();
                  // A cell without troops leaves the page as it stands instead of emptying it.
                  if (!cell || !cell->extraInfo.troops || cell->extraInfo.troops->empty())
                      return;
                  if (auto view = View())
                      view->UpdateData(ZRView::MapResideVO::FromCell(*cell), false);
              } } };
}
