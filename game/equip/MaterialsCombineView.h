#pragma once
#include "core/utils/FlatMap.h"
#include "engine/SceneObject.h"
#include "game/equip/EquipGemVO.h"
#include "game/equip/MaterialsCombineGridCell.h"
#include "game/items/ItemVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIGrid;
class UISprite;
class UITexture;
class UITweener;
class ParticleSystem;
}
class UIHelpContent;

// One of the four ingredient cells under the strip: its icon and, in gem mode, the add
// and subtract buttons named by the cell's index.
struct MaterialsCombineSlot {
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UIButton> btnAdd;
    engine::Weak<engine::UIButton> btnSub;
};

// Combining four materials of a quality into one of the next, or fusing two to four gems
// of a level into one of the next ("equip_materials_combine_content").
class MaterialsCombineView final : public ZRContent {
public:
    using CELL = MaterialsCombineGridCell::MATERIAL_CELL_TYPE;
    static constexpr int32_t MATERIAL_COUNT = 4;
    static constexpr int32_t SLOT_COUNT = 4;
    static constexpr int32_t TOP_QUALITY = 6;

    std::array<engine::Weak<MaterialsCombineGridCell>, 6> cells;
    std::array<MaterialsCombineSlot, SLOT_COUNT> slots;
    engine::Weak<engine::UITexture> targetIcon;
    engine::Weak<engine::UITexture> targetFrame;
    engine::Weak<engine::UILabel> lblTargetName;
    engine::Weak<engine::UILabel> lblTargetLevel;
    engine::Weak<engine::UILabel> lblNotEnough;
    engine::Weak<engine::SceneObject> combineGroup;
    engine::Weak<engine::SceneObject> gemGroup;
    engine::Weak<engine::UIButton> btnCombine;
    engine::Weak<engine::UILabel> lblCombine;
    engine::Weak<engine::UIButton> btnCombineAll;
    engine::Weak<engine::UILabel> lblCombineAll;
    engine::Weak<engine::UIButton> btnFree;
    engine::Weak<engine::UILabel> lblFree;
    engine::Weak<engine::UILabel> lblFreeRateTitle;
    engine::Weak<engine::UILabel> lblFreeRate;
    engine::Weak<engine::UIButton> btnSafe;
    engine::Weak<engine::UILabel> lblSafe;
    engine::Weak<engine::UILabel> lblSafeRateTitle;
    engine::Weak<engine::UILabel> lblSafeRate;
    engine::Weak<engine::UIButton> btnMore;
    engine::Weak<engine::UILabel> lblMore;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<UIHelpContent> helpContent;
    // The gem bonus difference: rows copied from the template, named by line index.
    engine::Weak<engine::UIGrid> gridDiff;
    engine::Weak<engine::SceneObject> tranDiffTempItem;
    engine::Weak<engine::UISprite> spDiffBg;
    static constexpr int DIFF_ROW_HEIGHT = 28;

    CELL type { CELL::COMBINE };
    std::vector<CombineRecord> itemList;
    int32_t curIndex { 0 };
    int32_t currCellCount { SLOT_COUNT };

    // The mediator's: a material combine (id, all).
    std::function<void(int32_t, bool)> CombineHandler;

    // Six records of qualities (levels) 1 to 6 of the type, count 0 where none is held.
    static std::vector<CombineRecord> GetMaterials(int32_t materialType);
    static std::vector<CombineRecord> GetGems(int32_t gemType);

    // A material (ItemVO) or gem (EquipGemVO) record; anything else does nothing.
    void setData(const std::any& data);
    void InitUI(CELL mode, std::vector<CombineRecord> list, int32_t quality);
    void SelectCell(int32_t index);
    CombineRecord curItemVO() const;
    ItemPtr curMaterial() const { return curItemVO().item; }
    ZRClient::EquipGemPtr curGem() const { return curItemVO().gem; }
    // The filled ingredient cells in gem mode: those whose subtract button shows.
    int32_t FilledCount() const;
    void RefreshHandler(bool success = false);
    // The rates of the filled count; nothing below two.
    void SetGemRates(int32_t filled);

    // The reply effects: the material one with the held-count differences of the spent and
    // the made quality, the gem one with the reply's new counts by item id.
    static constexpr std::string_view INDICATOR = "CombineView";
    static constexpr float RESET_DELAY = 0.72f;
    static constexpr float STEP_DELAY = 0.5f;
    std::array<int32_t, 2> diff_count { 0, 0 };
    // The ingredient icons' fly tweens; the layout calls StepEffectFinish at their end.
    std::vector<engine::Weak<engine::UITweener>> flyTweens;
    engine::Weak<engine::SceneObject> successEffect;
    engine::Weak<engine::SceneObject> indicatorAnchor;
    std::array<engine::Weak<engine::ParticleSystem>, SLOT_COUNT> slotParticles;
    // Per strip cell, the hidden count text the effects copy.
    std::array<engine::Weak<engine::UILabel>, 6> flyTexts;

    void PlayCombineSucessStepEffect(const std::vector<int32_t>& counts);
    void PlayGemCombineEffect(const ZR::IdCounts& inventory);
    void StepEffectFinish();
    void StepFailedEffectFinish();
    void ResetState();
    void RestoreState();
    void OnRefresh(bool success);
    void PlayAddEffect(size_t cell, int32_t count);
    void PlaySubEffect(size_t cell, int32_t count);
    // A copy of the cell's fly text rising with the gain (green, "+") or the loss (red,
    // signed); the decompose page's too.
    // The count changes of a reply's differences, the selected material's first: the
    // differences come in item id order, which for a decompose puts the made quality first.
    static std::vector<int32_t> SpentFirst(const std::vector<ItemPtr>& differences, int32_t selectedId);
    static void PlayCountText(const engine::Weak<MaterialsCombineGridCell>& cell, const engine::Weak<engine::UILabel>& flyText, int32_t count, bool gain);

    void OnClickCombine();
    void OnClickCombineAll();
    void OnClickFree();
    void OnClickSafe();
    void OnClickAdd();
    void OnClickSub();
    void OnClickMore();
    void OnClickHelp();

    std::string_view TypeName() const override { return "MaterialsCombineView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    // Another combine page may have taken the mediator's name: this one gets its own again
    // when it is enabled or shown.
    void OnEnable() override;
    void Show(const std::any& data, bool isBack) override;

private:
    void RegisterAgain();
    void RefreshMaterial();
    void RefreshGem();
    void setGemCell(const std::shared_ptr<ZRClient::EquipGemVO>& gem);
    void SetBuffDiff(const ZRClient::EquipGemPtr& gem, const ZRClient::EquipGemPtr& target);
    void FillSlot(size_t i, const CombineRecord& record);
    void ShowHelp();
    void ShowBusy();
    void LockButtons(bool locked);
    void RestartFly();
    bool m_lastSuccess { false };
    // The cell index named by the pressed button; -1 (logged) for any other name.
    static int32_t PressedIndex();
    bool m_helpMade { false };
};

class MaterialsCombineViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MaterialsCombineViewMediator";
    explicit MaterialsCombineViewMediator(const std::shared_ptr<MaterialsCombineView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    // combine-all stops at the VIP privilege and VIP activation.
    void OnCombine(int32_t itemId, bool all);
    // The VIP gate of combining or decomposing everything: without the privilege an alert,
    // with VIP inactive the VIP activation items; true when the request may go.
    static bool ProcessAllAllowed();

private:
    std::weak_ptr<MaterialsCombineView> m_view;
};
