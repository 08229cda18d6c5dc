#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string_view>

namespace ZRClient {
struct MapTowerVO;
}
class BuildFogTower;

// Opens on the target cell with the tower of that moment; the march leaves the dialog open
// until the server reports the tower built.
class BuildFogTowerMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BuildFogTowerMediator";
    explicit BuildFogTowerMediator(const std::shared_ptr<BuildFogTower>& view);

    void OnRegister() override;
    void OnRemove() override;
    // Data that is no {x, y} pair leaves the page as it is.
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    static void OnOpenTowerListHandler(const std::shared_ptr<ZRClient::MapTowerVO>& tower);
    static void OnMarchHandler(const std::shared_ptr<ZRClient::MapTowerVO>& tower);

private:
    std::shared_ptr<BuildFogTower> View() const;
};
