#pragma once
#include "game/march/MarchSubType.h"
#include "ui/frame/ZRContent.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
}
namespace ZRClient {
class MapCellVO;
struct TroopVO;
}
namespace ZRView {
struct MarchVO;
}
class DoubleSelectTroopListItem;
class IListItem;
class SelectTroopListItem;
class ZRListView;

// The troop selection dialog's page (content "selecttrooplist"): the troops of the city in
// pairs, how many go, the capacity, load and march time, five presets and the dragon.
class SelectTroopList final : public ZRContent {
public:
    enum class MarchMode : int32_t { NORMAL = 0, MODE1 = 1, MODE2 = 2, MODE3 = 3, MODE4 = 4, MODE5 = 5 };
    enum class EditMode : int32_t { ON = 0, OFF = 1 };
    using Troops = std::vector<std::shared_ptr<ZRClient::TroopVO>>;
    using Selection = std::map<int32_t, int32_t>;
    // The castle level that opens each preset slot.
    static constexpr std::array<int32_t, 5> SLOT_LEVELS { 10, 15, 20, 25, 30 };
    static constexpr int32_t NO_DRAGON = -1;

    std::function<void(const Selection&, int64_t, int32_t, int32_t)> onMarchHandler;
    std::function<void(MarchMode, bool)> OnSwitchMarchModeHandler;
    std::function<void(MarchMode, const Selection&)> OnSaveTroopSettingHandler;
    std::function<void(int32_t)> OnDeployDragonHandler;

    engine::Weak<engine::UILabel> lblTroop;
    engine::Weak<engine::UILabel> lblTroopNum;
    engine::Weak<engine::UILabel> lblRallyObj;
    engine::Weak<engine::UILabel> lblRallyTitle;
    engine::Weak<engine::UILabel> lblRallyTime;
    engine::Weak<engine::UILabel> lblPower;
    engine::Weak<engine::UILabel> lblPowerNum;
    engine::Weak<engine::UISprite> ico_res;
    engine::Weak<ZRListView> list;
    engine::Weak<DoubleSelectTroopListItem> itemTemplate;
    engine::Weak<engine::SceneObject> emptyWarning;
    engine::Weak<engine::UILabel> lblEmptyWarning;
    engine::Weak<engine::UIButton> btnQuickSelect;
    engine::Weak<engine::UILabel> lblQuickSelect;
    engine::Weak<engine::UIButton> btnMarch;
    engine::Weak<engine::UILabel> lblMarch;
    engine::Weak<engine::SceneObject> timeContainer;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UISprite> icoTime;
    std::array<engine::Weak<engine::UIToggle>, 5> modes;
    std::array<engine::Weak<engine::UIButton>, 5> btnLocks;
    engine::Weak<engine::UISprite> imgEditStar;
    int32_t maxCapacity { 2147483647 };
    engine::Weak<engine::UIButton> btnDragon;
    engine::Weak<engine::UITexture> txDragonIcon;
    engine::Weak<engine::UILabel> lblDragonSelect;
    engine::Weak<engine::SceneObject> goDragonAdd;
    engine::Weak<engine::SceneObject> goUndeploy;

    Troops troops;
    std::shared_ptr<ZRClient::MapCellVO> mapCell;
    std::shared_ptr<ZRView::MarchVO> marchVO;
    Selection selectTroop;
    MarchMode currentMode { MarchMode::NORMAL };
    EditMode currentEditMode { EditMode::OFF };
    int32_t selectTotal { 0 };
    int32_t dragon_type { NO_DRAGON };
    int32_t dragon_level { 0 };
    int64_t dragon_id { 0 };
    bool isClear { true };

    void SetData(const Troops& list, int32_t capacity, const std::shared_ptr<ZRClient::MapCellVO>& cell, const std::shared_ptr<ZRView::MarchVO>& march,
        bool isEnough);
    int32_t UpdateSelectTotal(int32_t typeId, int32_t wanted, int32_t available);
    void ResetSelectTroop(bool resetToZero);
    void OnQuickSelect();
    void onMarch();
    void Mode1() { ChooseMode(MarchMode::MODE1); }
    void Mode2() { ChooseMode(MarchMode::MODE2); }
    void Mode3() { ChooseMode(MarchMode::MODE3); }
    void Mode4() { ChooseMode(MarchMode::MODE4); }
    void Mode5() { ChooseMode(MarchMode::MODE5); }
    void OnAlertMode1() { AlertLocked(0); }
    void OnAlertMode2() { AlertLocked(1); }
    void OnAlertMode3() { AlertLocked(2); }
    void OnAlertMode4() { AlertLocked(3); }
    void OnAlertMode5() { AlertLocked(4); }
    void EnterEditMode(SelectTroopListItem& row);
    void ExitEditMode(SelectTroopListItem& row);
    void OnClickDragon();
    void OnClickSubDragon();
    // The dragon chosen in the dragon list.
    void OnSelectDragon(int32_t dragonType);
    void onAdd();
    int32_t GetSelectTotal() const;
    std::string GetMarchLoad() const;
    int32_t GetMarchTime() const;
    void UpdateTroopInfo();
    void UpdateButtonState();
    // The count a troop's row shows in the current mode before the player changes it.
    int32_t ModeCount(const ZRClient::TroopVO& troop) const;

    int GetTotalNum(ZRListView& view);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& view, int index);

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SelectTroopList"; }
    bool WantsUpdate() const override { return false; }

private:
    void InitUI();
    void SetRallyInfo();
    void InitDragonUI();
    void ChooseMode(MarchMode mode);
    void AlertLocked(size_t slot);
    void BindCell(const std::shared_ptr<SelectTroopListItem>& cell);
    float TitleWidth() const;
    // Load a soldier carries, divided by the resource's weight on a resource cell.
    float LoadOf(const ZRClient::TroopVO& troop, int32_t count) const;
};
