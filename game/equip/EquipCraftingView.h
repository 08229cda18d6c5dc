#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/equip/EquipVO.h"
#include "game/items/ItemVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ParticleSystem;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}
struct MaterialGDS;
class EquipCraftingMaterial;
class SpecialEquipTimer;
class UIHelpContent;
class WorkerSpeedAndCancelBar;

// The crafting dialog ("equip_crafting_content"): the target class's piece, four material
// slots, the lower-piece slot, the chance of each quality, the bonus table, the silver
// cost and the instant price; while this class is in the forge its job bar and the forge
// animation.
class EquipCraftingView final : public ZRContent {
public:
    static constexpr size_t SLOTS = 4;
    static constexpr size_t QUALITIES = 6;
    static constexpr int32_t ICON_GAP = 5;
    static constexpr engine::Color COST_COLOR { 0.827451f, 0.5529412f, 0.07058824f, 1 };

    // One material slot; its object is named by its index.
    struct MaterialSlot {
        engine::Weak<engine::SceneObject> root;
        engine::Weak<engine::UITexture> icon;
        engine::Weak<engine::UITexture> frame;
        engine::Weak<engine::UILabel> count;
        engine::Weak<engine::SceneObject> lock;
        engine::Weak<engine::SceneObject> ready;
    };

    // The target.
    engine::Weak<engine::UITexture> equipIcon;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::SceneObject> timeGroup;
    engine::Weak<engine::SceneObject> ready;
    engine::Weak<engine::SceneObject> ready1;
    std::array<MaterialSlot, SLOTS> slots;
    // The lower piece.
    engine::Weak<engine::SceneObject> subSlot;
    engine::Weak<engine::UITexture> subIcon;
    engine::Weak<engine::UITexture> subFrame;
    engine::Weak<engine::SceneObject> subLock;
    engine::Weak<engine::SceneObject> subAdd;
    engine::Weak<engine::SceneObject> subReady;
    engine::Weak<engine::SceneObject> subOwnReady;
    // The material popup.
    engine::Weak<engine::SceneObject> selectPopup;
    engine::Weak<engine::UILabel> lblSelectTitle;
    engine::Weak<engine::UIGrid> selectGrid;
    engine::Weak<EquipCraftingMaterial> selectCell;
    // Prices and buttons.
    engine::Weak<engine::UILabel> lblSilver;
    engine::Weak<engine::UILabel> lblSilverCost;
    engine::Weak<engine::UILabel> lblGoldCost;
    engine::Weak<engine::UISprite> icoSilver;
    engine::Weak<engine::UISprite> icoGold;
    engine::Weak<engine::UISprite> silverBg;
    engine::Weak<engine::UISprite> goldBg;
    engine::Weak<engine::SceneObject> craftButtons;
    engine::Weak<engine::UIButton> btnCraft;
    engine::Weak<engine::UIButton> btnInstant;
    engine::Weak<engine::UILabel> lblCraft;
    engine::Weak<engine::UILabel> lblInstant;
    engine::Weak<engine::UILabel> lblBusy;
    engine::Weak<engine::UILabel> lblShortage;
    engine::Weak<engine::UILabel> lblMore;
    engine::Weak<engine::UILabel> lblStorage;
    engine::Weak<engine::UILabel> lblEquipType;
    engine::Weak<engine::UILabel> lblBonusTitle;
    engine::Weak<WorkerSpeedAndCancelBar> workerBar;
    engine::Weak<engine::UIButton> btnHelp;
    // The template's panel until the view is created, its copy after.
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<SpecialEquipTimer> specialTimer;
    // The forge.
    engine::Weak<engine::SceneObject> forgeAnimation;
    engine::Weak<engine::ParticleSystem> equipmentFire;
    // Label row n: label 0 the property's name, label q its value at quality q.
    std::array<std::vector<engine::Weak<engine::UILabel>>, 4> lblBouns;
    // Label 0 the title, label q the chance of quality q.
    std::vector<engine::Weak<engine::UILabel>> lblChancesValue;

    std::shared_ptr<ZRClient::EquipVO> equipVO;
    std::shared_ptr<ZRClient::EquipVO> subEquipVO;
    std::array<std::shared_ptr<MaterialGDS>, SLOTS> equipMaterialGDSs;
    std::array<int32_t, SLOTS> materialCount { -1, -1, -1, -1 };
    int32_t craftStatus { 0 };
    ZRClient::WorkerPtr worker;
    bool isDoingWork { false };
    int32_t currSelectMaterialIndex { -1 };
    int32_t craftTime { 0 };
    int32_t instantGoldValue { 0 };

    void initData(const std::shared_ptr<ZRClient::EquipVO>& piece);
    void setSliverValue();
    void setEquip();
    void setCraft();
    void setChances();
    void setBonus();
    void updateCraftingMaterials();
    void setSubEquip(const std::shared_ptr<ZRClient::EquipVO>& piece);
    bool isMaterialReady() const;
    bool isSubEquipReady() const;
    void clickItem(int32_t id);
    void closeSelectMaterial();
    // The job notifications; see the mediator.
    void DoingWork();
    void UpdateWork(std::string_view name, const ZRClient::WorkerPtr& job);
    // This class is in the forge now.
    bool IsCraftingThis() const;
    // The job's own class record of the lower piece, or none.
    bool TakesSubEquip() const;

    // Controls.
    void OnClickMaterial();
    void OnClickSubEquip();
    void OnClickMask();
    void OnClickCraft();
    void OnClickInstantCraft();
    void OnClickMore();
    void OnClickStorage();
    void OnClickHelp();

    std::string WindowId() const;

    std::string_view TypeName() const override { return "EquipCraftingView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void initMaterials();
    void setMaterial(const std::vector<int32_t>* entry);
    void emptySlot(size_t slot);
    void setMaterialDatas(const ItemPtr& item, size_t slot, int32_t count, std::shared_ptr<MaterialGDS> row);
    void showSelectMaterial(const std::vector<int32_t>& entry);
    void setReadyMarks();
    void playForge();
    void stopForge();
    void Craft(bool instant);
    void SendCraft(bool instant);
    const std::vector<int32_t>* RecipeEntry(int32_t slot) const;
};

class EquipCraftingViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipCraftingViewMediator";
    explicit EquipCraftingViewMediator(const std::shared_ptr<EquipCraftingView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnCreate(const std::any& data) override;

private:
    std::shared_ptr<EquipCraftingView> ActiveView() const;
    std::weak_ptr<EquipCraftingView> m_view;
};
