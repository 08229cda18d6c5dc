/*
 * Shows map points in reusable rows and, for the fog tower tabs, works out which points to list.
 * The mediator's OnCreate picks the towers for the page's current tab and hands them to SetData,
 * which stores them and reloads the list view. The view then calls back through the closures set
 * in Awake for the row count and for a row at an index. Both closures read the page's points, so
 * points must be replaced before a reload. Rows reach the page through weak handles to open
 * another content or to close the window.
 */
#include "game/march/MapTowerList.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/map/MapProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapTowerItem.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<MapTowerList, MapTowerListMediator>();

// A main type without a key gives null, and SetData then leaves the label's text as it was.
const char* EmptyKey(int32_t mainType)
{
    switch (mainType) {
    case 1: return "dialog.empty.resource";
    case 2: return "dialog.empty.monster";
    case 3: return "dialog.empty.allianceoutposts";
    case 5: return "dialog.empty.barbariancamp";
    default: return nullptr;
    }
}

}

void MapTowerList::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(empty);
    map.Remap(lblEmpty);
}

void MapTowerList::Awake()
{
    (void)registered;
    if (auto list = listView.Get()) {
        list->Init();
        // The list view stores these callbacks, so they hold the page weakly and do not prolong
        // its life. Once the page is gone they answer 0 rows and a null row.
        const engine::Weak<MapTowerList> self(std::static_pointer_cast<MapTowerList>(shared_from_this()));
        list->numOfRows = [self](ZRListView&) {
            auto page = self.Get();
            return page ? static_cast<int>(page->points.size()) : 0;
        };
        list->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto page = self.Get();
            return page ? page->GetItem(l, index) : nullptr;
        };
    }
}

void MapTowerList::SetData(const std::vector<MapViewPointPtr>& list)
{
    points = list;
    if (auto view = listView.Get()) {
        view->ResetPosition();
        view->ReloadData();
    }
    // A list holding just the null entry from TowersOf is not empty, so the MINE tab shows its one
    // row and no notice.
    ViewEvents::SetActive(empty, points.empty());
    if (const char* key = EmptyKey(mainType))
        ViewEvents::SetText(lblEmpty, ZR::Translate(key));
    // Main type 3 has its text on the ALLIES tab alone; with tab MINE and no points, the label is
    // hidden while the empty object still shows.
    const bool shown = mainType == 1 || mainType == 2 || mainType == 5 || (mainType == 3 && tab == MapTowerType::ALLIES);
    ViewEvents::SetActive(lblEmpty, points.empty() && shown);
}

void MapTowerList::ClearData()
{
    if (points.empty())
        return;
    points.clear();
    if (auto view = listView.Get())
        view->ReloadData();
}

void MapTowerList::openCastleGpsList(const std::map<std::string, std::any>& args)
{
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::GPS_FIND_LIST), std::any(args));
}

void MapTowerList::CloseWindow()
{
    auto w = window.Get();
    auto frames = ZRFrameManager::Instance();
    if (w && w->Object() && frames)
        frames->Hide(w->Object()->Name());
}

std::shared_ptr<IListItem> MapTowerList::GetItem(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<MapTowerItem>(list.DequeueReusableItem(std::string(MapTowerItem::TYPE_NAME)));
    // Callbacks are set once, when a row is created; a recycled row goes on using those it got
    // then.
    if (!row) {
        auto templ = itemTemplate.Get();
        row = templ ? list.CreateNewItem(templ) : nullptr;
        if (!row)
            return nullptr;
        const engine::Weak<MapTowerList> self(std::static_pointer_cast<MapTowerList>(shared_from_this()));
        row->openCastleGpsList = [self](const std::map<std::string, std::any>& args) {
            if (auto page = self.Get())
                page->openCastleGpsList(args);
        };
        row->closeParentWindow = [self] {
            if (auto page = self.Get())
                page->CloseWindow();
        };
    }
    // An index outside points still returns the row, only without new data.
    if (index >= 0 && static_cast<size_t>(index) < points.size())
        row->SetData(points[static_cast<size_t>(index)], index, mainType);
    return row;
}

MapTowerListMediator::MapTowerListMediator(const std::shared_ptr<MapTowerList>& view) : ZRContentMediator(NAME, view) { }

std::vector<MapViewPointPtr> MapTowerListMediator::TowersOf(MapTowerType tab)
{
    const auto fog = MapFogProxy::Instance();
    const auto player = PlayerProxy::Instance();
    const int32_t me = player ? player->playerId() : 0;
    std::vector<MapViewPointPtr> towers = fog ? fog->GetViewPointByType(MapViewPointType::TOWER) : std::vector<MapViewPointPtr> {};
    std::vector<MapViewPointPtr> shown;
    if (tab == MapTowerType::MINE) {
        for (const auto& p : towers)
            if (p->playerId == me)
                shown.push_back(p);
        // With no tower of their own the player still gets one row: the null entry goes through
        // GetItem to the row's SetData as it is.
        if (shown.empty())
            shown.push_back(nullptr);
        return shown;
    }
    // A vector keeps the owners in the order in which their first tower comes up, which a map
    // keyed by id would not. Towers of owners 7, 4, 7 give group 7 with two towers, then group 4
    // with one.
    std::vector<std::pair<int32_t, std::vector<MapViewPointPtr>>> groups;
    for (const auto& p : towers) {
        if (p->playerId == me)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == p->playerId; });
        if (group == groups.end())
            groups.push_back({ p->playerId, { p } });
        else
            group->second.push_back(p);
    }
    for (auto& [owner, list] : groups) {
        // Sorting stays inside one owner's group, so towers of different owners are not mixed.
        MapProxy::sortMapViewList(list);
        shown.insert(shown.end(), list.begin(), list.end());
    }
    return shown;
}

void MapTowerListMediator::OnCreate(const std::any&)
{
    // The tab must be set on the page before this runs; MapTowerNavigation does so ahead of
    // opening a page.
    if (auto view = View())
        view->SetData(TowersOf(view->tab));
}
