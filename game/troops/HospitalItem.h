#pragma once
#include "core/records/ZRClientVO.h"
#include "ui/list/GridItem.h"
#include <memory>
#include <string_view>

// A cell of the hospital's grid: one wounded troop type, greyed out when disabled.
class HospitalItem final : public engine::Cloneable<HospitalItem, GridItem> {
public:
    // The record shown; the parent is the grid the cell sits in.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClientVO>& record, bool disabled);

    std::shared_ptr<ZRClientVO> data;
    bool disabled { false };

    std::string_view TypeName() const override { return "HospitalItem"; }
};
