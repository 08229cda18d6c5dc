#pragma once
#include "core/mvc/Notification.h"
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ZRClient {
class MapCellVO;
}

// Cells the map model changed ("update_map_data"), or the one merchant or merchant
// station cell it seeded ("update_merchant_status"). A cell seeded twice is listed twice.
class UpdateMapNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_MAP_DATA = "update_map_data";
    static constexpr std::string_view UPDATE_MARCHANT_STATUS = "update_merchant_status";

    UpdateMapNotication(std::string_view name, std::vector<std::shared_ptr<ZRClient::MapCellVO>> list) : Notification(name), updateList(std::move(list)) { }
    UpdateMapNotication(std::string_view name, std::shared_ptr<ZRClient::MapCellVO> one) : Notification(name), mapCell(std::move(one)) { }

    std::vector<std::shared_ptr<ZRClient::MapCellVO>> updateList;
    std::shared_ptr<ZRClient::MapCellVO> mapCell;
};
