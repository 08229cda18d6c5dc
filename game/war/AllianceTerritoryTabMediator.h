#pragma once
#include "core/mvc/DefaultNotication.h"
#include "engine/SceneObject.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/frame/ZRWindow.h"
#include <memory>
#include <string_view>

// What the territory dialog's building tabs (city and tower, flags) share: a placing sent
// closes the dialog, the tab's buildings are asked for behind the tab's own busy mask, and
// each change of a building's status shows the territory again.
template <typename View>
class AllianceTerritoryTabMediator : public ZRContentMediator {
public:
    AllianceTerritoryTabMediator(std::string_view name, const std::shared_ptr<View>& view) : ZRContentMediator(name, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DefaultNotication::UPDATE_ALLIANCE_CITY_STATUS, [this](const ZR::MVC::NotificationPtr&) {
                      auto view = m_view.Get();
                      auto territory = AllianceTerritoryProxy::Instance();
                      if (view && !view->IsDestroyed() && territory)
                          view->SetData(territory->territory);
                  } } };
    }

protected:
    void Place(const ZRClient::AllianceBuildingPtr& building)
    {
        auto territory = AllianceTerritoryProxy::Instance();
        if (!territory || !territory->PlaceBuilding(building))
            return;
        auto view = m_view.Get();
        if (auto window = view ? view->window.Get() : nullptr)
            window->CloseWindow();
    }

    // types: one building type or a list of them, as the proxy takes them.
    template <typename Types>
    void AskBuildings(const Types& types)
    {
        auto view = m_view.Get();
        auto territory = AllianceTerritoryProxy::Instance();
        if (!view || !territory)
            return;
        auto busy = NetIndicatorVO::On(view->indicator.Get(), INDICATOR_POS::CUSTOM);
        if (busy)
            busy->Mask = true;
        territory->GetAllianceBuildingInfo(types, busy);
    }

    engine::Weak<View> m_view;
};
