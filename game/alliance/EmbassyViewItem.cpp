/*
 * Drives one card of the embassy list: a head with player, troop total and dragon, and a panel
 * below it with the troop grid and the send-back button. Fill sets up a new clone, Refresh gives
 * an existing card another group, and OnClickItem opens or closes it. Height is the shared
 * concern: SizePanel sets the panel's height, from which LayoutStep, StepHeight and setBoxCollider
 * work, so it must run before them. After a change of size the card sends adjusPosition upwards,
 * and the view places all the cards anew.
 */
#include "game/alliance/EmbassyViewItem.h"
#include "core/text/OutsideText.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/EmbassyVIewLittleItem.h"
#include "game/dragon/DragonReportItem.h"
#include "game/player/PlayerProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/widgets/ViewEvents.h"
#include <cmath>
#include <string>

const engine::MethodTable& EmbassyViewItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EmbassyViewItem>(
        Component::Methods(), { { "OnClickItem", &EmbassyViewItem::OnClickItem }, { "OnSendBack", &EmbassyViewItem::OnSendBack } });
    return table;
}

// For a fresh clone: the troop cells wait until the card is opened, and no layout is requested,
// which the caller must do once the card is in its list.
void EmbassyViewItem::Fill(const ZRClient::EmbassyReinforcePtr& vo)
{
    embassyVo = vo;
    ViewEvents::SetText(lblSendBack, ZR::Translate("embassy.send.back"));
    SharedRefresh();
    UpdateMarks();
    setBoxCollider();
}

// Leaves isOpen as it was, so an open card stays open; the grid and panel are therefore rebuilt
// for the new group's troops.
void EmbassyViewItem::Refresh(const ZRClient::EmbassyReinforcePtr& vo)
{
    embassyVo = vo;
    SharedRefresh();
    FillTroops();
    SizePanel();
    setBoxCollider();
    if (auto* o = Object())
        o->SendMessageUpwards("adjusPosition");
}

void EmbassyViewItem::SharedRefresh()
{
    if (!embassyVo)
        return;
    ViewEvents::SetText(lblName, embassyVo->player_name.Markup());
    ViewEvents::SetText(lblTroops, ZR::Translate("common.troops") + ": " + ExtraMethods::FormatWithComma(embassyVo->TroopNums()));
    // The texture may arrive after the card is gone; the weak reference then turns the callback
    // into nothing.
    engine::Weak<engine::UITexture> target = avatar;
    PlayerProxy::loadIconTexture(embassyVo->player_icon, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto picture = target.Get(); picture && texture)
            picture->SetMainTexture(std::move(texture));
    });
    auto cell = dragon.Get();
    // Type 0 is a real dragon; only negative types hide the cell.
    ViewEvents::SetActive(cell, embassyVo->dragon_type >= 0);
    if (cell && embassyVo->dragon_type >= 0)
        cell->SetData(embassyVo->dragon_type, embassyVo->dragon_level);
}

void EmbassyViewItem::UpdateMarks()
{
    ViewEvents::SetActive(openMark, isOpen);
    ViewEvents::SetActive(closeMark, !isOpen);
    ViewEvents::SetActive(extendGroup, isOpen);
}

void EmbassyViewItem::OnClickItem()
{
    isOpen = !isOpen;
    UpdateMarks();
    if (isOpen) {
        FillTroops();
        SizePanel();
    } else if (auto p = panel.Get()) {
        // Closing undoes SizePanel's growth; opening computes the height anew.
        p->SetDimensions(p->Width(), static_cast<int>(PANEL_BASE));
    }
    setBoxCollider();
    if (auto* o = Object())
        o->SendMessageUpwards("adjusPosition");
}

void EmbassyViewItem::FillTroops()
{
    auto layout = grid.Get();
    auto tmpl = littleTemplate.Get();
    if (!layout || !embassyVo)
        return;
    const size_t kinds = embassyVo->troops.size();
    // Rounded up to an even number to complete the last row: 3 kinds give 4 cells, the fourth with
    // its parts hidden.
    const size_t cells = kinds + kinds % 2;
    auto holder = layout->ObjectPtr();
    size_t at = 0;
    // Takes the holder's child at that index if there is one, else clones the template. The holder
    // must therefore contain nothing but troop cells, in order.
    const auto cellAt = [&](size_t index) -> std::shared_ptr<EmbassyVIewLittleItem> {
        if (auto existing = holder->GetChild(static_cast<int>(index)))
            return existing->GetComponent<EmbassyVIewLittleItem>();
        if (!tmpl || !tmpl->Object())
            return nullptr;
        auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), holder);
        return copy ? copy->GetComponent<EmbassyVIewLittleItem>() : nullptr;
    };
    for (const auto& [troop, count] : embassyVo->troops) {
        if (auto cell = cellAt(at)) {
            cell->Object()->SetName(std::to_string(at));
            cell->setData(troop, count, true);
        }
        ++at;
    }
    for (; at < cells; ++at)
        if (auto cell = cellAt(at)) {
            cell->Object()->SetName(std::to_string(at));
            cell->setData("", 0, true);
        }
    // Surplus cells from a group with more kinds go from the end. The removal has to be immediate,
    // or the child count wouldn't fall and the loop wouldn't end.
    while (holder->ChildCount() > static_cast<int>(cells))
        engine::SceneObject::DestroyImmediate(holder->GetChild(holder->ChildCount() - 1));
    layout->Reposition();
}

float EmbassyViewItem::PanelY() const
{
    auto p = panel.Get();
    return p ? std::fabs(p->Object()->LocalPosition().y) : 0.0f;
}

float EmbassyViewItem::PanelHeight() const
{
    auto p = panel.Get();
    return p ? static_cast<float>(p->Height()) : PANEL_BASE;
}

void EmbassyViewItem::SizePanel()
{
    auto p = panel.Get();
    if (!p || !embassyVo)
        return;
    auto layout = grid.Get();
    // Two kinds share a row, and an odd one takes a row of its own: 5 kinds give ceil(2.5) = 3
    // rows, or 300 at a cell height of 100. PANEL_BASE, the button's collider height and
    // BUTTON_MARGIN are added to that.
    const float rows = std::ceil(static_cast<float>(embassyVo->troops.size()) * 0.5f);
    float height = rows * (layout ? layout->CellHeight : 0.0f) + PANEL_BASE;
    auto button = btnSendBack.Get();
    auto collider = button ? button->GetComponent<engine::BoxCollider>() : nullptr;
    height += (collider ? collider->Size().y : 0.0f) + BUTTON_MARGIN;
    p->SetDimensions(p->Width(), static_cast<int>(height));
    if (button) {
        const auto was = button->LocalPosition();
        button->SetLocalPosition({ was.x, BUTTON_MARGIN - height - PanelY(), was.z });
    }
}

// How far the next card in the column moves down. An open card counts the panel's drop below its
// top as well: a height of 300 and a drop of 120 give 420 plus OFFSET_VALUE.
float EmbassyViewItem::LayoutStep() const { return isOpen ? PanelHeight() + PanelY() + OFFSET_VALUE : CELL_HEIGHT; }

// Serves the list's shadow as the bottom card's height; unlike LayoutStep it leaves out the
// panel's drop and the gap.
float EmbassyViewItem::StepHeight() const { return isOpen ? PanelHeight() : CELL_HEIGHT; }

void EmbassyViewItem::setBoxCollider()
{
    auto area = touchArea.Get();
    if (!area)
        return;
    const float height = isOpen ? PanelHeight() : CELL_HEIGHT - OFFSET_VALUE;
    area->SetSize({ CELL_WIDTH, height, 0 });
    // The card's origin is its top left corner while a collider is placed by its centre, hence
    // half the width to the right and half the height down.
    area->SetCenter({ CELL_WIDTH / 2, -height / 2, 0 });
}

void EmbassyViewItem::OnSendBack()
{
    engine::Weak<EmbassyViewItem> self(std::static_pointer_cast<EmbassyViewItem>(shared_from_this()));
    ZRAlert::Show(ZR::Translate("alert.notice.send.reinforce"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT,
        ZR::Translate("common.confirm"),
        [self] {
            // The card may have been destroyed while the alert was open, so it is looked up again
            // on confirmation. The job's id travels as int64_t, the type OnReCall takes.
            auto card = self.Get();
            if (card && card->embassyVo && card->Object())
                card->Object()->SendMessageUpwards("OnReCall", std::any(card->embassyVo->job_id));
        },
        nullptr, "", ZRAlert::ALIGN_CENTER);
}

// Points a clone's references at its own parts instead of the template's. A new reference field
// has to be added here, or every clone would go on using the template's object.
void EmbassyViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(lblTroops);
    map.Remap(lblSendBack);
    map.Remap(avatar);
    map.Remap(dragon);
    map.Remap(openMark);
    map.Remap(closeMark);
    map.Remap(extendGroup);
    map.Remap(btnSendBack);
    map.Remap(panel);
    map.Remap(grid);
    map.Remap(littleTemplate);
    map.Remap(touchArea);
}
