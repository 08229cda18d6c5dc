/*
 * Passes game notifications on to the healing dialog. Changes of resources or items only refresh
 * the costs, a change of the wounded rebuilds the list, and the end of the hospital's job closes
 * the window and moves to the building. The view is fetched anew for each event, so one that is
 * gone is skipped.
 */
#include "game/troops/HospitalListViewMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "game/city/CityProxy.h"
#include "game/city/MoveSlotNotication.h"
#include "game/city/WorkerNotication.h"
#include "game/items/ItemNotication.h"
#include "game/troops/HospitalListView.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

HospitalListViewMediator::HospitalListViewMediator(const std::shared_ptr<HospitalListView>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<HospitalListView> HospitalListViewMediator::View() const { return std::dynamic_pointer_cast<HospitalListView>(Page()); }

// True means the view exists and is visible, which is why UpdateTroops can use View() afterwards
// without a null test.
bool HospitalListViewMediator::ViewActive() const
{
    auto view = View();
    return view && view->Object() && view->Object()->ActiveInHierarchy();
}

ZR::MVC::NotificationInterests HospitalListViewMediator::ListNotificationInterests()
{
    // The handlers capture this, so they must not be called once the mediator is destroyed.
    return { { DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr& n) { ChangeResource(n); } },
        { DefaultNotication::UPDATE_HOSPITAL_TROOPS, [this](const ZR::MVC::NotificationPtr& n) { UpdateTroops(n); } },
        { WorkerNotication::WORKER_REACH_ENDTIME, [this](const ZR::MVC::NotificationPtr& n) { ArriveWork(n); } },
        { ItemNotication::PLAYER_ITEM_CHANGE, [this](const ZR::MVC::NotificationPtr& n) { ChangeItem(n); } } };
}

void HospitalListViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("building.hospital.name"));
    if (auto view = View()) {
        view->clearData();
        view->initData();
    }
}

void HospitalListViewMediator::ChangeResource(const ZR::MVC::NotificationPtr&)
{
    // Needs no test for a running job, as the view returns early by itself in that case.
    if (auto view = View())
        view->UpdateUiForCurrentTroop();
}

void HospitalListViewMediator::ChangeItem(const ZR::MVC::NotificationPtr&)
{
    if (auto view = View())
        view->UpdateUiForCurrentTroop();
}

void HospitalListViewMediator::UpdateTroops(const ZR::MVC::NotificationPtr&)
{
    if (!ViewActive())
        return;
    auto view = View();
    view->clearData();
    view->initData();
}

void HospitalListViewMediator::ArriveWork(const ZR::MVC::NotificationPtr& note)
{
    auto job = std::dynamic_pointer_cast<WorkerNotication>(note);
    // The notification is sent for workers in general, so other types are filtered out here, as is
    // a dialog that is not visible.
    if (!ViewActive() || !job || !job->worker || job->worker->type != WorkerType::HOSPITAL)
        return;
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::HOSPITALLISTVIEW_DIALOG));
    auto city = CityProxy::Instance();
    // Without a hospital building the window still closes, but no move is sent.
    if (auto building = city ? city->City.FindHospitalBuilding() : nullptr)
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<MoveSlotNotication>(building->slot, MOVE_SECONDS));
}
