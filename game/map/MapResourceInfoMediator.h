#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <string_view>

class MapResourceInfo;

// Opens the cell detail dialog on the cell it is given.
class MapResourceInfoMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapResourceInfoMediator";
    explicit MapResourceInfoMediator(const std::shared_ptr<MapResourceInfo>& view);

    // Data that is no cell record only sets the title.
    void OnCreate(const std::any& data) override;
};
