#pragma once
#include "core/records/ZRClientVO.h"
#include "engine/SceneObject.h"
#include "ui/list/ListGridItem.h"
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class HospitalItem;

// A row of the hospital's grid: one cell a wounded troop type, kept by its type id.
class HospitalListGridItem final : public engine::Cloneable<HospitalListGridItem, ListGridItem> {
public:
    static constexpr std::string_view TYPE_NAME = "HospitalListGridItem";

    std::map<int32_t, engine::Weak<HospitalItem>> items;

    void addHospitalItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& list, bool isDisable);
    void removeGridItems() override;

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void OnDestroy() override;

private:
    // A copied row starts with a lock of its own.
    struct Lock {
        std::recursive_mutex mutex;
        Lock() = default;
        Lock(const Lock&) { }
        Lock& operator=(const Lock&) { return *this; }
    };
    Lock m_lock;
};
