/*
 * Connects the building window to its server data. OnCreate checks the cell it is given, keeps it
 * in mapCell, sets the title and requests the details; the reply becomes a new building object
 * that goes to the view together with the cell. Two notifications repeat the same request, so a
 * change is shown by reading everything again. OnRegister gives the view a handler for invoking a
 * building, and OnRemove takes it away.
 */
#include "game/war/AllianceTerritoryInfoMediator.h"
#include "core/logging/ZRLog.h"
#include "core/text/TextCompose.h"
#include "game/alliance/EmbassyNotification.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapCellVO.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryInfo.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/RallyStatusNotication.h"
#include "net/records/WarRecords.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ZRWindow.h"

AllianceTerritoryInfoMediator::AllianceTerritoryInfoMediator(const std::shared_ptr<AllianceTerritoryInfo>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<AllianceTerritoryInfo> AllianceTerritoryInfoMediator::View() const { return std::dynamic_pointer_cast<AllianceTerritoryInfo>(Page()); }

ZR::MVC::NotificationInterests AllianceTerritoryInfoMediator::ListNotificationInterests()
{
    // Either notification may come while no valid cell is held; the request method checks mapCell
    // and then does nothing.
    const auto again = [this](const ZR::MVC::NotificationPtr&) { GetAllianceBuildingDetails(); };
    return { { EmbassyNotification::REQUEST_REINFORCE_LIST, again }, { RallyStatusNotication::UPDATE_RALLY_NOTIFACTION, again } };
}

void AllianceTerritoryInfoMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The handler captures nothing and looks the proxy up at each call, so it does not tie the
    // view to this mediator.
    view->OnInvokeBuildingHandler = [](int32_t typeId, int64_t id) {
        if (auto territory = AllianceTerritoryProxy::Instance())
            territory->InvokeAllianceBuilding(typeId, id, nullptr);
    };
}

void AllianceTerritoryInfoMediator::SeedUnlockSlotCost(const ZRServer::WarRallUnlockSlotResponseVO& reply)
{
    // The two parts are optional and applied independently: a reply with only resources leaves the
    // items untouched.
    if (reply.player_resource)
        if (auto player = PlayerProxy::Instance())
            player->SeedResource(*reply.player_resource);
    if (reply.item)
        if (auto items = ItemProxy::Instance())
            items->ChangePlayerItems(*reply.item);
}

void AllianceTerritoryInfoMediator::OnRemove()
{
    if (auto view = View())
        view->OnInvokeBuildingHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void AllianceTerritoryInfoMediator::OnCreate(const std::any& data)
{
    // any_cast matches the exact type, so the caller must pass a shared_ptr to a non-const
    // MapCellVO. Each failure clears mapCell, which keeps later notifications from asking about an
    // earlier cell.
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    if (!cell || !*cell) {
        ZRLog::PrintfError("AllianceTerritoryInfo: the data is no map cell");
        mapCell.reset();
        return;
    }
    if (!(*cell)->building) {
        ZRLog::PrintfError("AllianceTerritoryInfo: the cell at " + std::to_string((*cell)->localX) + ", " + std::to_string((*cell)->localY)
            + " has no alliance building");
        mapCell.reset();
        return;
    }
    mapCell = *cell;
    SetTitle(Utils::AddBrackets(mapCell->alliance_tag.Markup(), ZRClient::AllianceBuildingVO::GetBuildingNameByTypeId(mapCell->building->typeId)));
    GetAllianceBuildingDetails();
}

void AllianceTerritoryInfoMediator::GetAllianceBuildingDetails()
{
    auto view = View();
    auto territory = AllianceTerritoryProxy::Instance();
    if (!view || !mapCell || !territory)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    // The busy indicator is tied to the surrounding window where there is one, and otherwise to
    // the view itself.
    if (auto window = view->window.Get())
        busy->trigger = window->ObjectPtr();
    else
        busy->trigger = view->ObjectPtr();
    busy->POS = INDICATOR_POS::DIALOG;
    busy->Mask = true;
    // The reply can arrive after the view has closed, so the view is held weakly. The cell is
    // captured by value because mapCell may have moved on to another one by then.
    std::weak_ptr<AllianceTerritoryInfo> weak = view;
    auto cell = mapCell;
    territory->GetAllianceBuildingDetails(
        mapCell->obj_id,
        [weak, cell](const ZRServer::AllianceBuildingResultVO& detail) {
            auto view = weak.lock();
            // A view that is gone or hidden, even through a hidden parent, ignores the reply.
            if (!view || !view->Object() || !view->Object()->ActiveInHierarchy())
                return;
            auto building = std::make_shared<ZRClient::AllianceBuildingVO>();
            building->Seed(detail);
            view->SetData(building, cell);
        },
        std::move(busy));
}
