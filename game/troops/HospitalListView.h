/*
 * Holds the state of the healing dialog and the steps that work on it. The worker pointer decides
 * the mode: null means counts can be chosen, set means a job is shown. In the first mode the
 * chosen records lead to the cost fields, which the labels and both heal orders then read.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/troops/HospitalTroopVO.h"
#include "ui/list/GridItemListView.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}
class IListItem;
class WorkerSpeedAndCancelBar;
class ZRListView;

// The hospital's dialog ("hospitallistview_content"): the wounded troop types to choose
// counts from with what healing them costs, or, while the healing job runs, the troops in
// that job and its bar.
class HospitalListView final : public GridItemListView {
public:
    engine::Weak<engine::UILabel> lbWoundedText;
    engine::Weak<engine::UILabel> lbWoundedValue;
    engine::Weak<engine::UILabel> lbSelect;
    // Shown when no job runs; workerGroup takes its place while one does.
    engine::Weak<engine::SceneObject> hospitalTroopOpGroup;
    engine::Weak<engine::UIGrid> costGrid;
    engine::Weak<engine::UILabel> lbFood;
    engine::Weak<engine::UILabel> lbWood;
    engine::Weak<engine::UILabel> lbOre;
    engine::Weak<engine::UILabel> lbStone;
    engine::Weak<engine::UILabel> lbItem;
    engine::Weak<engine::UILabel> lbItemCost;
    engine::Weak<engine::UITexture> txtItem;
    engine::Weak<engine::UILabel> lbInstandHeal;
    engine::Weak<engine::UILabel> lbHeal;
    engine::Weak<engine::UISprite> goldContainer;
    engine::Weak<engine::UILabel> valueInstandHeal;
    engine::Weak<engine::UISprite> icoGold;
    engine::Weak<engine::UISprite> timeContainer;
    engine::Weak<engine::UILabel> valueHeal;
    engine::Weak<engine::UISprite> icoTime;
    engine::Weak<engine::UIButton> btnInstantHeal;
    engine::Weak<engine::UIButton> btnHeal;
    engine::Weak<engine::SceneObject> workerGroup;
    engine::Weak<WorkerSpeedAndCancelBar> workerBar;
    engine::Weak<engine::UILabel> troopHealingDesc;
    engine::Weak<engine::UIButton> selectButton;

    // Copies of the hospital's records, so changing a count here leaves the proxy's list alone.
    // Empty while a job is shown.
    std::vector<std::shared_ptr<ZRClient::HospitalTroopVO>> selectedWoundedTroops;
    // The records behind the rows; when counts can be chosen these are the same objects as in
    // selectedWoundedTroops.
    std::vector<std::shared_ptr<ZRClientVO>> dataList;
    // The costs and selectedWounded are derived values, written by TroopToBeCureResourceNeeded
    // alone.
    int64_t costFood { 0 };
    int64_t costWood { 0 };
    int64_t costStone { 0 };
    int64_t costOre { 0 };
    int32_t costItem { 0 };
    int32_t costTime { 0 };
    int32_t costGold { 0 };
    // Below 1, both heal orders stop with a notice.
    int32_t selectedWounded { 0 };
    int32_t totalWounded { 0 };
    int32_t hospitalCapacity { 0 };
    bool isInitUI { false };
    // True: every wounded troop up to the capacity; false: what the stocks pay for.
    bool isCheckRes { true };
    // Read again on each initData; it is not updated in between.
    ZRClient::WorkerPtr worker;

    // Both widths fill about the same line: 2 x 230 = 460 and 3 x 153 = 459.
    static constexpr float TWO_A_LINE_WIDTH = 230;
    static constexpr float THREE_A_LINE_WIDTH = 153;
    static constexpr int32_t PRICE_GAP = 5;

    // Call clearData first when refilling, as the mediator does.
    void initData();
    void clearData();
    void SelectAllTroops();
    void initHealingTroops();
    void UpdateUiForCurrentTroop();
    void cureTroopCountChange();
    void Heal();
    void InstantHeal();
    void TroopToBeCureResourceNeeded();
    int32_t getPlayerItemCount() const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "HospitalListView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void formatSelectableDatas();
    void formatHealingDatas();
    void Reload();
};
