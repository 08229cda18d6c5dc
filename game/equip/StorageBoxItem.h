#pragma once
#include "core/records/ZRClientVO.h"
#include "ui/list/GridItem.h"
#include <memory>
#include <string_view>

// A cell of the storage box's grid: one stored record.
class StorageBoxItem final : public engine::Cloneable<StorageBoxItem, GridItem> {
public:
    // The record shown; the parent is the grid the cell sits in.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClientVO>& record);

    std::shared_ptr<ZRClientVO> data;

    std::string_view TypeName() const override { return "StorageBoxItem"; }
};
