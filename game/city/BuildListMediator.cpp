/*
 * Decides which building types a slot is offered and feeds them to the list view as rows. The
 * first opening with a valid slot fixes the slot id, connects the list's callbacks and builds the
 * offer; a building update rebuilds it for the same slot. Every rebuild creates new records and
 * then reloads the list, which asks back here for the row count and the rows. A tap to build comes
 * in through the view's event and moves the window on to the construct dialog.
 */
#include "game/city/BuildListMediator.h"
#include "content/GDSManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/city/BuildList.h"
#include "game/city/BuildListItem.h"
#include "game/city/CityProxy.h"
#include "game/city/UpdateBuildingNotication.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace {

// The values of the LOCATION column that the offer is filtered by.
constexpr int32_t FIELD_LOCATION = 1;
constexpr int32_t CITY_LOCATION = 0;

std::optional<int32_t> SlotOf(const std::any& data)
{
    if (const auto* number = std::any_cast<int32_t>(&data))
        return *number;
    const auto* text = std::any_cast<std::string>(&data);
    if (!text || text->empty())
        return std::nullopt;
    int32_t value {};
    const char* end = text->data() + text->size();
    const auto [at, ec] = std::from_chars(text->data(), end, value);
    // The whole text has to be a number that fits: "12" gives 12, while "12a", " 12" and a number
    // too large for 32 bits give no slot.
    if (ec != std::errc {} || at != end)
        return std::nullopt;
    return value;
}

// Whether a running building job is putting up a building of the type.
bool IsConstructing(const CityProxy& city, int32_t type)
{
    // Idle jobs and jobs without a building record are passed over.
    for (const auto& job : city.GetWorkers(WorkerType::BUILDING))
        if (job && job->isBusy() && job->buildingWorker && job->buildingWorker->b_type == type)
            return true;
    return false;
}

}

BuildListMediator::BuildListMediator(const std::shared_ptr<BuildList>& view) : ZRContentMediator(NAME, view) { }

// Null when the page is gone or is of another type, so callers test the result.
std::shared_ptr<BuildList> BuildListMediator::View() const { return std::dynamic_pointer_cast<BuildList>(Page()); }

std::shared_ptr<GDSManager> BuildListMediator::StaticData() { return GDSManager::Instance(); }

ZR::MVC::NotificationInterests BuildListMediator::ListNotificationInterests()
{
    return { { UpdateBuildingNotication::UPDATE_BUILDING, [this](const ZR::MVC::NotificationPtr& n) { UpdateBuilding(n); } } };
}

void BuildListMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The ids are kept because OnRemove can take the handlers off only by them.
    m_infoId = view->OnInfoHandler.Add([this](const ZRClient::BuildingPtr& vo) { OnInfoHandler(vo); });
    m_buildId = view->OnBuildHandler.Add([this](const ZRClient::BuildingPtr& vo) { OnBuildHandler(vo); });
}

void BuildListMediator::OnRemove()
{
    if (auto view = View()) {
        view->OnInfoHandler.Remove(m_infoId);
        view->OnBuildHandler.Remove(m_buildId);
        if (auto list = view->list.Get()) {
            // Both callbacks hold a bare pointer to this mediator. Left in place, they would
            // dangle if the list outlived it.
            list->numOfRows = nullptr;
            list->itemForRowAtIndexPath = nullptr;
        }
    }
    ZRContentMediator::OnRemove();
}

void BuildListMediator::OnCreate(const std::any& data)
{
    // Only a valid slot ends this state. After unreadable data slotId is still -1, so the next
    // opening tries again.
    if (slotId != -1)
        return;
    SetTitle(ZR::Translate("dialogs.buildinglist.title"));
    const auto slot = SlotOf(data);
    if (!slot) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the slot is no whole number");
        buildList.clear();
    } else {
        slotId = *slot;
    }
    if (auto view = View())
        if (auto list = view->list.Get()) {
            // Set before UpdateBuildingList, whose reload needs them to fill the list.
            list->numOfRows = [this](ZRListView& l) { return GetTotalNum(l); };
            list->itemForRowAtIndexPath = [this](ZRListView& l, int index) { return ItemForRowAtIndexPath(l, index); };
        }
    UpdateBuildingList();
}

void BuildListMediator::UpdateBuildingList()
{
    buildList.clear();
    auto city = CityProxy::Instance();
    auto gds = StaticData();
    if (slotId != -1 && city && gds) {
        const int32_t slot = slotId;
        // Slot 99 is still a city slot, 100 the first field slot.
        const bool field = slot > LAST_CITY_SLOT;
        const auto miracle = static_cast<int32_t>(BuildingConstants::MIRACLE);
        std::vector<std::pair<int32_t, ZRClient::BuildingPtr>> offer;
        for (const auto& row : gds->buildingGDS()) {
            if (!row || row->LOCATION != (field ? FIELD_LOCATION : CITY_LOCATION))
                continue;
            const int32_t type = row->ID;
            // City types are offered once only, so one that stands or is under construction drops
            // out. Field types may be built repeatedly and skip this test.
            if (!field && (city->City.FindBuildingByType(type) || IsConstructing(*city, type)))
                continue;
            // Drops the row when just one side holds: on slot 15 everything but the miracle, on
            // other slots only the miracle.
            if ((slot == MIRACLE_SLOT) != (type == miracle))
                continue;
            auto vo = std::make_shared<ZRClient::BuildingVO>(&city->City);
            vo->slot = slot;
            // The record stands for a building not yet put up, hence level 0.
            vo->SetLevel(0);
            vo->SetTypeId(type);
            offer.emplace_back(row->ORDER, std::move(vo));
            // There is only one miracle type to find, so the rest of the table need not be read.
            if (slot == MIRACLE_SLOT)
                break;
        }
        // Types with equal ORDER keep their sequence from the table, so the list does not shuffle
        // between rebuilds.
        std::stable_sort(offer.begin(), offer.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& entry : offer)
            buildList.push_back(std::move(entry.second));
    }
    if (auto view = View())
        if (auto list = view->list.Get())
            list->ReloadData();
}

std::shared_ptr<IListItem> BuildListMediator::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto view = View();
    // An index outside the present offer gives no row.
    if (!view || index < 0 || static_cast<size_t>(index) >= buildList.size())
        return nullptr;
    // The pool is asked by the same name that the row's Type() returns; with another name no used
    // row would be found.
    auto row = std::dynamic_pointer_cast<BuildListItem>(list.DequeueReusableItem(std::string(BuildListItem::TYPE_NAME)));
    if (!row) {
        if (auto tmpl = view->itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
        // The template waits hidden in the page; its copies show.
        if (row)
            row->SetVisible(true);
    }
    // The value must hold exactly a BuildingPtr, since the row's SetData casts to that type. New
    // and reused rows are both filled here.
    if (row)
        row->SetData(std::any(buildList[static_cast<size_t>(index)]));
    return row;
}

int BuildListMediator::GetTotalNum(ZRListView&) const { return static_cast<int>(buildList.size()); }

void BuildListMediator::OnBuildHandler(const ZRClient::BuildingPtr& obj)
{
    auto view = View();
    auto window = view ? view->window.Get() : nullptr;
    // The record carries slot, type and level 0 with it, and it is passed on whatever its CanBuild
    // says.
    if (window && obj)
        window->ShowContent(std::string(ContentID::BUILDING_DETAIL), std::any(obj));
}

// The content of the notice is not read: any building change rebuilds the whole offer, for example
// to remove a type whose construction has begun.
void BuildListMediator::UpdateBuilding(const ZR::MVC::NotificationPtr&) { UpdateBuildingList(); }
