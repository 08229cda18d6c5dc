#pragma once
#include "core/records/ZRClientVO.h"
#include "game/troops/HospitalTroopVO.h"
#include "ui/list/GridItem.h"
#include "engine/ReferenceMap.h"
#include <memory>
#include <string_view>

namespace engine {
class UIInput;
class UILabel;
class UISlider;
class UISprite;
}

// A cell of the hospital's grid: one wounded troop type and how many of it to heal, chosen
// with a slider, an input and two buttons; greyed out while a healing job runs. Each change
// is told upwards as "cureTroopCountChange".
class HospitalItem final : public engine::Cloneable<HospitalItem, GridItem> {
public:
    static constexpr std::string_view COUNT_CHANGE = "cureTroopCountChange";

    engine::Weak<engine::UILabel> lbTroopName;
    engine::Weak<engine::UILabel> lbCureCount;
    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::UISprite> lblLevelBg;
    engine::Weak<engine::UIInput> countInput;
    engine::Weak<engine::UISlider> sliderTroopCountSelect;
    engine::Weak<engine::SceneObject> disableMask;
    std::shared_ptr<ZRClient::HospitalTroopVO> troopVo;

    // The wounded troops shown; the parent is the grid the cell sits in.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClient::HospitalTroopVO>& record, bool disabled);
    void initUI(const std::shared_ptr<engine::SceneObject>& parent) override;

    void onInputReturn();
    void onClickSub();
    void onClickAdd();
    void SliderChange();
    // A tap on the cell itself does nothing.
    void onItemClick() { }

    std::shared_ptr<ZRClientVO> data;
    bool disabled { false };

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "HospitalItem"; }
    bool WantsUpdate() const override { return false; }

private:
    // cure / hold; 0 for a hold of 0.
    float Share() const;
    void SetSlider();
    void WriteCounts();
    void Changed();
};
