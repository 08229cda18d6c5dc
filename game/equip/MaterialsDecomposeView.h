/*
 * Declares the state of the decompose page and the mediator that links it to the network and the
 * notifications. The widget references are filled from outside and held weakly, and the view
 * reaches the mediator only through its two handlers, which are set in OnRegister and cleared in
 * OnRemove. InitUI sets the list and the selection that the refresh and effect methods work on.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/equip/MaterialsCombineGridCell.h"
#include "game/items/ItemVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
class UITweener;
}
class UIHelpContent;

// One of the four result cells of a decompose.
struct MaterialsDecomposeSlot {
    engine::Weak<engine::UITexture> cellIco;
    engine::Weak<engine::UITexture> cellBg;
    engine::Weak<engine::SceneObject> cellEffect;
};

// Breaking a material into the quality below ("equip_materials_decompose_content").
class MaterialsDecomposeView final : public ZRContent {
public:
    static constexpr int32_t SLOT_COUNT = 4;
    // Key under which PlayEffect shows the wait indicator and OnFlyComplete hides it.
    static constexpr std::string_view INDICATOR = "DecomposeView";

    // Index i stands for quality i + 1, here and in flyTexts.
    std::array<engine::Weak<MaterialsCombineGridCell>, 6> cells;
    std::array<engine::Weak<engine::UILabel>, 6> flyTexts;
    std::array<MaterialsDecomposeSlot, SLOT_COUNT> slots;
    // The fly icons; the layout calls OnFlyComplete at the end of the first one's move.
    std::vector<engine::Weak<engine::UITexture>> flyicons;
    std::vector<engine::Weak<engine::UITweener>> flyTweens;
    // Grow the result icons once the fly icons have arrived.
    std::vector<engine::Weak<engine::UITweener>> resultScales;
    engine::Weak<engine::UITexture> targetIco;
    engine::Weak<engine::UITexture> targetQuality;
    engine::Weak<engine::UILabel> lblTargetName;
    engine::Weak<engine::UILabel> lblNotEnough;
    engine::Weak<engine::UIButton> btnDecompose;
    engine::Weak<engine::UILabel> lblDecompose;
    engine::Weak<engine::UIButton> btnDecomposeAll;
    engine::Weak<engine::UILabel> lblDecomposeAll;
    engine::Weak<engine::UIButton> btnMore;
    engine::Weak<engine::UILabel> lblMore;
    // RefreshMaterials shows this and pointEffect while the selected material's count is above 0.
    engine::Weak<engine::SceneObject> targetEffect;
    engine::Weak<engine::SceneObject> pointEffect;
    engine::Weak<engine::SceneObject> indicatorAnchor;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<UIHelpContent> helpContent;

    // Sorted by quality; FillStrip maps it to the cells by position.
    std::vector<ItemPtr> materialList;
    // Strip index of the selection, quality minus 1. InitUI and SelectCell keep it within 1 to 5,
    // as quality 1 has nothing below it.
    int32_t curIndex { 1 };
    // Counts for the selected cell and for the cell below it, kept from PlayEffect until
    // OnFlyComplete shows them.
    std::array<int32_t, 2> diff_count { 0, 0 };
    // Takes the item id and whether to decompose all of it; null while no mediator is registered.
    std::function<void(int32_t, bool)> DecomposeHandler;
    std::function<void()> RefreshHandler;

    // The held materials of the type and a count-0 record for each missing quality,
    // by quality.
    static std::vector<ItemPtr> GetMaterials(int32_t materialType);

    void InitUI(std::vector<ItemPtr> list, int32_t quality);
    void SelectCell(int32_t index);
    // The record of the selected quality; null for none.
    ItemPtr curItemVO() const;
    void RefreshMaterials();
    void PlayEffect(const std::vector<int32_t>& counts);
    void OnFlyComplete();
    void OnRefresh();

    void OnClickDecompose();
    void OnClickDecomposeAll();
    void OnClickMore();
    void OnClickHelp();

    std::string_view TypeName() const override { return "MaterialsDecomposeView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void FillStrip();
    void StopEffects();
};

class MaterialsDecomposeViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MaterialsDecomposeViewMediator";
    explicit MaterialsDecomposeViewMediator(const std::shared_ptr<MaterialsDecomposeView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    // decompose-all stops at the VIP privilege and VIP activation.
    void OnDecompose(int32_t itemId, bool all);

private:
    // Weak, so each use locks it first and skips the view's part once the view is gone.
    std::weak_ptr<MaterialsDecomposeView> m_view;
};
