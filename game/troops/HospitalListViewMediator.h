#pragma once
#include "core/mvc/Notification.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

class HospitalListView;

// Opens the healing screen afresh, redraws its costs when resources or items change,
// rebuilds it when the wounded change and closes it when the healing job ends.
class HospitalListViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "HospitalListViewMediator";
    // How long the camera takes to the hospital once healing ends.
    static constexpr float MOVE_SECONDS = 0.3f;

    explicit HospitalListViewMediator(const std::shared_ptr<HospitalListView>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnCreate(const std::any& data) override;

    void ChangeResource(const ZR::MVC::NotificationPtr& note);
    void UpdateTroops(const ZR::MVC::NotificationPtr& note);
    void ArriveWork(const ZR::MVC::NotificationPtr& note);
    void ChangeItem(const ZR::MVC::NotificationPtr& note);

private:
    std::shared_ptr<HospitalListView> View() const;
    bool ViewActive() const;
};
