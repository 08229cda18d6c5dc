/*
 * Wires the two builder bars of the HUD's left column to the mediator and decides what a tap on
 * them leads to. SubscribeBuilderBars keeps the handles that OnRemove later gives back. A tap
 * arrives with its worker, which may be null: each handler deals with its own idle cases first and
 * leaves a running job to OnBusyBuilder.
 */
#include "core/mvc/Facade.h"
#include "game/city/BuildingWorker.h"
#include "game/city/CityProxy.h"
#include "game/city/GotoSlotNotication.h"
#include "game/hud/BuildingWorkerBar.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/LeftButtonList.h"
#include "game/items/ItemProxy.h"
#include "game/quest/HelperProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include <memory>
#include <string>

namespace {

// A running builder job: finished free within the allowance, else its building tapped.
void OnBusyBuilder(const ZRClient::WorkerPtr& worker)
{
    auto city = CityProxy::Instance();
    // A remaining time equal to the free allowance already counts as free.
    if (city && worker->Lefttime() <= CityProxy::getBuildingFreeTime()) {
        city->PressFreeJob(worker);
        return;
    }
    if (worker->buildingWorker)
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<GotoSlotNotication>(worker->buildingWorker->slot));
}

}

// Call once before OnRemove: a second call would overwrite the handles, and the first lambdas,
// which hold a raw this, could not be unsubscribed.
void ChromeMediator::SubscribeBuilderBars()
{
    auto left = LeftLayout();
    if (!left)
        return;
    if (auto bar = left->freeBuildingWorker.Get())
        m_freeBuilderHandler = bar->OnJobHandler.Add([this](const ZRClient::WorkerPtr& w) { OnFreeBuilderWorkerHandler(w); });
    if (auto bar = left->payBuildingWorker.Get())
        m_payBuilderHandler = bar->OnJobHandler.Add([this](const ZRClient::WorkerPtr& w) { OnPayBuilderWorkerHandler(w); });
}

void ChromeMediator::OnRemove()
{
    auto left = LeftLayout();
    if (auto bar = left ? left->freeBuildingWorker.Get() : nullptr)
        bar->OnJobHandler.Remove(m_freeBuilderHandler);
    if (auto bar = left ? left->payBuildingWorker.Get() : nullptr)
        bar->OnJobHandler.Remove(m_payBuilderHandler);
    m_freeBuilderHandler = m_payBuilderHandler = 0;
}

void ChromeMediator::OnFreeBuilderWorkerHandler(const ZRClient::WorkerPtr& worker)
{
    if (!worker) {
        HelperProxy::Goto(HelperConstants::BUILDING);
        return;
    }
    OnBusyBuilder(worker);
}

void ChromeMediator::OnPayBuilderWorkerHandler(const ZRClient::WorkerPtr& worker)
{
    // Unlike on the free bar, no worker here means offering the second builder's item; an idle
    // worker is a separate case below.
    if (!worker) {
        auto items = ItemProxy::Instance();
        auto quick = QuickWindow::instance.Get();
        if (items && quick)
            quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), items->getSecondBuildingJobItemData());
        return;
    }
    if (!worker->isBusy()) {
        HelperProxy::Goto(HelperConstants::BUILDING);
        return;
    }
    OnBusyBuilder(worker);
}
