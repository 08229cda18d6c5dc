#pragma once
#include "engine/Component.h"
#include <any>

// The row base of the troop lists, which lay their rows out themselves.
class BaseListItem : public engine::Cloneable<BaseListItem> {
public:
    // -1 until data is set.
    int itemIndex { -1 };

    // The owning list has stopped scrolling.
    virtual void OnStopedList() { }
    // Stores the index; rows show the data.
    virtual void OnSetItemData(int index, const std::any& data) { itemIndex = index; }
    // The bounds of the widgets under the row, inactive ones included.
    virtual float Width() const;
    virtual float Height() const;

    std::string_view TypeName() const override { return "BaseListItem"; }
};
