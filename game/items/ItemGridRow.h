#pragma once
#include "engine/ui/UIGrid.h"
#include "game/items/ItemProxy.h"
#include "ui/list/GridItem.h"
#include "ui/list/ListGridItem.h"
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A grid row of the item grids (store, bag, buffs) and of the research list: one cell a
// record, made by the row's cell factory, and a map from the cell's id to the cell. The map
// is guarded by a re-entrant lock, since releasing cells goes through the item model.
// Self::Make(parent, cell template, record) makes the cell; the view hands the row records
// of Kind only.
template <typename Self, typename Cell, typename Kind>
class ItemGridRow : public engine::Cloneable<Self, ListGridItem> {
public:
    std::map<int32_t, engine::Weak<Cell>> items;

    void addItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& records) override
    {
        std::lock_guard guard(m_lock.mutex);
        auto grid = this->uigrid.Get();
        auto cellTemplate = this->item.Get();
        if (!grid || !cellTemplate)
            return;
        const auto parent = grid->ObjectPtr();
        const auto templateObject = cellTemplate->ObjectPtr();
        for (const auto& record : records) {
            auto object = Self::Make(parent, templateObject, std::static_pointer_cast<Kind>(record));
            auto cell = object ? object->template GetComponent<Cell>() : nullptr;
            if (cell)
                items[cell->Id()] = cell;
        }
        grid->Reposition();
    }
    void removeGridItems() override
    {
        std::lock_guard guard(m_lock.mutex);
        items.clear();
        ListGridItem::removeGridItems();
    }
    // The row's cell of that id; null when the row has none.
    std::shared_ptr<Cell> getItem(int32_t id)
    {
        std::lock_guard guard(m_lock.mutex);
        auto it = items.find(id);
        return it == items.end() ? nullptr : it->second.Get();
    }

    std::string Type() const override { return std::string(Self::TYPE_NAME); }
    // The cells go with the row's object.
    void OnDestroy() override
    {
        std::lock_guard guard(m_lock.mutex);
        items.clear();
    }

private:
    // A copied row starts with a lock and no cells of its own.
    struct Lock {
        std::recursive_mutex mutex;
        Lock() = default;
        Lock(const Lock&) { }
        Lock& operator=(const Lock&) { return *this; }
    };
    Lock m_lock;
};
