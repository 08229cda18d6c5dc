#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string>
#include <string_view>

namespace ZRClient {
class MapCellVO;
}
class MapGatherInfo;

// Titles the gathering dialog after the field and rereads the field whenever the map
// sends its cell again.
class MapGatherInfoMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapGatherInfoMediator";
    explicit MapGatherInfoMediator(const std::shared_ptr<MapGatherInfo>& view);

    // Data that is no cell leaves the page empty.
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    // A cell without a troop map changes nothing.
    void UpdateMapCell(const std::shared_ptr<ZRClient::MapCellVO>& cell);
    static std::string Title(const ZRClient::MapCellVO& cell);

private:
    std::shared_ptr<MapGatherInfo> View() const;
    std::string m_title;
};
