#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/EmbassyReinforceVO.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class UIGrid;
class UILabel;
class UITexture;
class UIWidget;
}
class DragonReportItem;
class EmbassyVIewLittleItem;

// One allied group's card: who, how many, the dragon; tapped open it shows its troops
// and the button that sends the group home.
class EmbassyViewItem final : public engine::Cloneable<EmbassyViewItem> {
public:
    static constexpr float OFFSET_VALUE = 20;
    // The panel's height while closed, and its part that is not the troop grid.
    static constexpr float PANEL_BASE = 130;
    static constexpr float BUTTON_MARGIN = 15;

    ZRClient::EmbassyReinforcePtr embassyVo;
    bool isOpen { false };
    // Carried by the template.
    float CELL_WIDTH { 430 };
    float CELL_HEIGHT { 200 };

    engine::Weak<engine::UILabel> lblName, lblTroops, lblSendBack;
    engine::Weak<engine::UITexture> avatar;
    engine::Weak<DragonReportItem> dragon;
    engine::Weak<engine::SceneObject> openMark, closeMark, extendGroup, btnSendBack;
    engine::Weak<engine::UIWidget> panel;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<EmbassyVIewLittleItem> littleTemplate;
    engine::Weak<engine::BoxCollider> touchArea;

    // A new card: its label, the group, closed.
    void Fill(const ZRClient::EmbassyReinforcePtr& vo);
    // A reused card with another group.
    void Refresh(const ZRClient::EmbassyReinforcePtr& vo);
    void OnClickItem();
    void OnSendBack();
    // The column's drop below this card.
    float LayoutStep() const;
    // The height the list's edge shadow takes for the card.
    float StepHeight() const;
    void setBoxCollider();
    int64_t jobTag() const { return embassyVo ? embassyVo->job_id : -1; }

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "EmbassyViewItem"; }
    bool WantsUpdate() const override { return false; }

private:
    void SharedRefresh();
    void UpdateMarks();
    void FillTroops();
    void SizePanel();
    float PanelY() const;
    float PanelHeight() const;
};
