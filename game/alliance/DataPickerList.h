#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/alliance/AllianceBadgeVO.h"
#include <functional>
#include <memory>
#include <string_view>

class BadgeItem;
class DataPicker;

// The badge picker: border, deco and icon wheels. A wheel reports choices only after its
// first centring on the badge, so opening the picker raises no select event.
class DataPickerList final : public engine::Cloneable<DataPickerList> {
public:
    engine::Weak<DataPicker> left, mid, right;
    engine::Weak<BadgeItem> itemTemplate;
    std::shared_ptr<const ZRClient::AllianceBadgeVO> badgeVO { std::make_shared<ZRClient::AllianceBadgeVO>() };
    std::function<void(int)> OnLeftSelect, OnMidSelect, OnRightSelect;

    // Keeps the badge and centres the three wheels on it.
    void SetData(std::shared_ptr<const ZRClient::AllianceBadgeVO> badge);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "DataPickerList"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Ready(const engine::Weak<DataPicker>& wheel, int ZRClient::AllianceBadgeVO::*index, std::function<void(int)> DataPickerList::*select);
};
