/*
 * Shows the trap totals and feeds the trap rows to the list. The mediator starts it with clearData
 * and initData, and initData sets the captions once and then calls setDatas. That method copies
 * the city's traps into datas and reloads the list, which asks ItemForRowAtIndexPath for its rows.
 * An UPDATE_TRAPS notice repeats setDatas, and a row's dismiss message opens the quick window.
 */
#include "game/troops/CityTrapInfoView.h"
#include "ui/widgets/ViewEvents.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/city/CityProxy.h"
#include "game/troops/CityTrapInfoItem.h"
#include "ui/frame/ContentID.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include <string>

namespace {

// Initialised by the call itself, which ties the view type to its mediator type.
const bool registered = ZR::MVC::RegisterAttribute::Register<CityTrapInfoView, CityTrapInfoViewMediator>();

using ViewEvents::SetText;

}

const engine::MethodTable& CityTrapInfoView::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<CityTrapInfoView>(ZRContent::Methods(), { { "clickTrapDismiss", &CityTrapInfoView::clickTrapDismiss } });
    return table;
}

void CityTrapInfoView::Awake()
{
    (void)registered;
    BaseListView::Awake();
    datas.clear();
    SetText(lblEmptyWarning, ZR::Translate("dialog.empty.traps"));
}

void CityTrapInfoView::initData()
{
    initUI();
    // The captions do not change with the data, so a second initData skips them and goes on to
    // refresh the figures.
    if (!isInitUI) {
        isInitUI = true;
        SetText(overviewLabel, ZR::Translate("common.overview"));
        SetText(totalTrapsLabel, ZR::Translate("common.totaltraps"));
        SetText(trapCapacityLabel, ZR::Translate("effect.trap_capacity"));
    }
    setDatas();
}

void CityTrapInfoView::setDatas()
{
    // Cleared before the city is looked up, so without a city the list ends up empty and the total
    // reads 0.
    datas.clear();
    auto city = CityProxy::Instance();
    if (city)
        for (const auto& trap : city->City.FIndPalyerTraps())
            datas.push_back(trap);
    SetText(total_traps, ExtraMethods::FormatWithComma(city ? city->getTotalCityTrap() : 0));
    SetText(trap_capacity, ExtraMethods::FormatWithComma(ZR::RoundToInt(CityProxy::getTotalTrapCapacity())));
    setEmptyWarning();
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> CityTrapInfoView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<CityTrapInfoItem>(item);
    // The cast to TroopVO is unchecked, so whatever goes into datas must be one. The negative test
    // comes first because -1 turned into size_t would be a huge number.
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
        row->initData(std::static_pointer_cast<ZRClient::TroopVO>(datas[static_cast<size_t>(index)]));
    return item;
}

void CityTrapInfoView::clickTrapDismiss(const std::any& trap)
{
    // The payload goes on unopened, still holding the TroopPtr that the row put in.
    if (auto quick = QuickWindow::instance.Get())
        quick->Show(std::string(ContentID::DISMISSTROOP_CONTENT), trap);
}

void CityTrapInfoViewMediator::OnCreate(const std::any&)
{
    auto view = m_view.lock();
    if (!view || view->IsDestroyed())
        return;
    view->clearData();
    view->initData();
}

ZR::MVC::NotificationInterests CityTrapInfoViewMediator::ListNotificationInterests()
{
    return { { DefaultNotication::UPDATE_TRAPS, [this](const ZR::MVC::NotificationPtr&) {
                  auto view = m_view.lock();
                  // An inactive page ignores the notice and keeps its old figures until setDatas
                  // next runs.
                  if (view && !view->IsDestroyed() && view->IsActiveAndEnabled())
                      view->setDatas();
              } } };
}
