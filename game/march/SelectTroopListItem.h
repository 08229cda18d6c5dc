#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIInput;
class UILabel;
class UISlider;
class UITexture;
}
namespace ZRClient {
struct TroopVO;
}

// One troop cell of the troop selection: plus, minus, slider and typed count, each asking
// the dialog how many it may take.
class SelectTroopListItem final : public engine::Cloneable<SelectTroopListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "SelectTroopListItem";
    // (type id, wanted, available) -> granted.
    using UpdateCapacity = std::function<int32_t(int32_t, int32_t, int32_t)>;
    using CellHandler = std::function<void(SelectTroopListItem&)>;

    UpdateCapacity UpdateSelectTotal;
    CellHandler enterEditModeHandler;
    CellHandler exitEditModeHandler;

    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::UITexture> troopIco;
    engine::Weak<engine::UILabel> lblTroopName;
    engine::Weak<engine::UISlider> slider;
    engine::Weak<engine::UIInput> txtNum;
    engine::Weak<engine::UILabel> lblCount;

    std::shared_ptr<ZRClient::TroopVO> troop;
    int32_t currentCount { 0 };
    // The cell's own writes to its input and slider are not read back as the player's.
    bool isLock { true };
    float sliderValue { 0 };
    // SelectTroopList::MarchMode of the dialog when filled.
    int32_t mode { 0 };

    using ViewListItem::SetData;
    void SetData(const std::shared_ptr<ZRClient::TroopVO>& vo, int32_t count, int32_t marchMode);
    void SetTroopCount();
    void OnAdd();
    void OnSub();
    void OnSlider();
    void OnInputChangeValue();
    // The count the dialog's mode expects of this troop.
    int32_t ModeCount() const;
    int32_t Available() const;

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }

private:
    void Ask(int64_t wanted);
};

// A row of two troop cells.
class DoubleSelectTroopListItem final : public engine::Cloneable<DoubleSelectTroopListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DoubleSelectTroopListItem";
    engine::Weak<SelectTroopListItem> leftItem;
    engine::Weak<SelectTroopListItem> rightItem;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
