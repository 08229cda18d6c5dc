/*
 * Builds the trap list from the city's records and the unit table. On registering, the mediator
 * first gives the city a record for each trap type it lacks; creation then fills the title and
 * count and groups the records by level in _dic. The list view pulls its rows, their count and
 * their heights from that map through callbacks. Worker and trap notifications run the same
 * grouping again and reload the list.
 */
#include "game/troops/TrapView.h"
#include "content/GDSManager.h"
#include "content/tables/TroopTables.h"
#include "content/tables/TroopTypeConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/ui/UILabel.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/troops/DefenceHelpPanel.h"
#include "game/troops/DefenceText.h"
#include "game/troops/TrapGridItem.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include <cmath>
#include <iterator>
#include <string>

namespace {

// Runs during static initialisation and ties the view to its mediator; Awake mentions the constant
// so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<TrapView, TrapViewMediator>();

// Null means that there is no manager or that reading the table threw; the second case is logged.
// The rows still belong to the table, so callers only read them.
const GDSList<UnitsGDS>* UnitRows()
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        return &gds->unitsGDS();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("TrapViewMediator: the unit table: ") + e.what());
    }
    return nullptr;
}

}

const engine::MethodTable& TrapView::Methods() const
{
    // Built once, on the first call, from the base's entries plus these two. The strings are the
    // names the methods are found by, so renaming a method leaves its string to be decided
    // separately.
    static const engine::MethodTable table = engine::MethodTable::Of<TrapView>(
        ZRContent::Methods(), { { "ClickTrap", &TrapView::ClickTrap }, { "OnClickHelp", &TrapView::OnClickHelp } });
    return table;
}

void TrapView::Awake()
{
    (void)registered;
    if (auto list = listView.Get())
        list->Init();
    if (auto* o = Object())
        DefenceHelpPanel::Make(*o, helpContent, lblHelp);
}

void TrapView::initUI()
{
    // Without a city the count shows as 0; the capacity comes from a static call and needs no
    // instance.
    auto city = CityProxy::Instance();
    if (auto label = lbltrapCount.Get())
        label->SetText(DefenceText::Format(ZR::Translate("trap.trapcount.value"), ExtraMethods::FormatWithComma(city ? city->getTotalCityTrap() : 0),
            ExtraMethods::FormatWithComma(ZR::TruncateToInt(CityProxy::getTotalTrapCapacity()))));
}

float TrapView::getHeight(const std::vector<ZRClient::TroopPtr>& list)
{
    // Four cells fill a line and a started line counts in full: 5 traps give 1.25, rounded up to 2
    // lines, or 540. An empty list gives 0.
    return std::ceil(static_cast<float>(list.size()) * 0.25f) * LINE_HEIGHT;
}

void TrapView::ClickTrap(const std::any& obj)
{
    if (auto w = window.Get())
        w->ShowContent(std::string(INFO_CONTENT_ID), obj);
}

void TrapView::OnClickHelp() { DefenceHelpPanel::Open(helpContent, lblHelp); }

std::shared_ptr<TrapView> TrapViewMediator::View() const
{
    // A shared pointer can still hold a view that the scene has already destroyed, so a successful
    // lock alone is not enough.
    auto view = m_view.lock();
    return view && !view->IsDestroyed() ? view : nullptr;
}

void TrapViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // Has to come before the first updateTrapList, which reads only the records the city holds.
    verifyData();
}

// Every trap type gets a city record, so a type never built shows at 0 and stays when
// the server's counts update the records in place.
void TrapViewMediator::verifyData()
{
    auto city = CityProxy::Instance();
    const auto* rows = UnitRows();
    if (!city || !rows)
        return;
    for (const auto& row : *rows) {
        if (!row || row->TYPE != static_cast<int32_t>(TroopTypeConstants::TRAP))
            continue;
        // A record that exists keeps its count, and running this again adds no second one for the
        // same type.
        if (city->City.FindTrapById(row->ID))
            continue;
        auto trap = std::make_shared<ZRClient::TroopVO>();
        trap->type_id = row->ID;
        trap->count = 0;
        // Stores the address of the city's data, so the record must not be used after that data is
        // gone.
        trap->city = &city->City;
        city->City.AddTraps(trap);
    }
}

void TrapViewMediator::OnCreate(const std::any& data)
{
    auto view = View();
    // The pointer form of any_cast gives null for another type instead of throwing. Title and
    // count are then left alone, but the list below is still filled.
    if (const auto* building = std::any_cast<ZRClient::BuildingPtr>(&data); building && *building && view) {
        view->_buildVO = *building;
        SetTitle(ZR::Translate("common.trap"));
        view->initUI();
    }
    // With no trap job running, worker keeps its value, which is null at first.
    if (auto city = CityProxy::Instance())
        if (auto busy = city->GetBusyWorker(WorkerType::TRAP))
            worker = busy;
    updateTrapList();
}

ZR::MVC::NotificationInterests TrapViewMediator::ListNotificationInterests()
{
    const auto refresh = [this](const ZR::MVC::NotificationPtr&) { updateTrapList(); };
    // WORKER_DOING has an empty handler, so progress messages do not regroup and reload the list
    // as the other three do.
    return { { DefaultNotication::WORKER_START, refresh }, { DefaultNotication::WORKER_DOING, [](const ZR::MVC::NotificationPtr&) { } },
        { WorkerNotication::WORKER_FINISH, refresh }, { DefaultNotication::UPDATE_TRAPS, refresh } };
}

void TrapViewMediator::updateTrapList()
{
    if (auto city = CityProxy::Instance()) {
        for (const auto& trap : city->City.traps) {
            if (!trap || !trap->unitGDS())
                continue;
            // The map is kept between refreshes. A record whose type_id is already in its level
            // takes the old one's place, so cells are not doubled and keep their order.
            auto& level = _dic[trap->Level()];
            auto same = std::ranges::find_if(level, [&](const ZRClient::TroopPtr& t) { return t && t->type_id == trap->type_id; });
            if (same != level.end())
                *same = trap;
            else
                level.push_back(trap);
        }
    }
    auto view = View();
    auto list = view ? view->listView.Get() : nullptr;
    if (!list)
        return;
    // The list may outlive this mediator: its callbacks answer only while it lives.
    const std::weak_ptr<int> alive = m_alive;
    // The callbacks are set before ReloadData, so the reload already finds them in place.
    list->numOfRows = [this, alive](ZRListView& l) { return alive.lock() ? GetTotalNum(l) : 0; };
    list->itemForRowAtIndexPath = [this, alive](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        return alive.lock() ? ItemForRowAtIndexPath(l, index) : nullptr;
    };
    list->heightForRowAtIndexPath = [this, alive](ZRListView& l, int index) { return alive.lock() ? GetHeight(l, index) : 0.f; };
    list->ReloadData();
}

// Row r shows the r-th level held, lowest first: a level no trap has leaves no empty row.
const std::vector<ZRClient::TroopPtr>* TrapViewMediator::Level(int index) const
{
    // std::next must not step past the end, hence the range test. With levels 1, 3 and 5 held,
    // index 1 gives level 3 and index 3 gives null.
    if (index < 0 || static_cast<size_t>(index) >= _dic.size())
        return nullptr;
    return &std::next(_dic.begin(), index)->second;
}

std::shared_ptr<IListItem> TrapViewMediator::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto view = View();
    auto tmpl = view ? view->trapGridItemPrefab.Get() : nullptr;
    if (!tmpl)
        return nullptr;
    // A row scrolled out of use is taken first, and the prefab is copied only when none is
    // waiting.
    auto row = std::dynamic_pointer_cast<TrapGridItem>(list.DequeueReusableItem(std::string(TrapGridItem::TYPE_NAME)));
    if (!row)
        row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    const auto* traps = Level(index);
    // A reused row still carries its former traps, so an index without a level passes an empty
    // list rather than skipping the call.
    row->SetData(worker, traps ? *traps : std::vector<ZRClient::TroopPtr> {});
    return row;
}

float TrapViewMediator::GetHeight(ZRListView&, int index) const
{
    const auto* traps = Level(index);
    return traps ? TrapView::getHeight(*traps) : 0.f;
}
