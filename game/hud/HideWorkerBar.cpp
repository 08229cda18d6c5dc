/*
 * Keeps the march panel's fold state and shows it on the button. OnClick, Reset and hiding change
 * isFolder and then call UpdateUI, which passes the state to the panel and redraws arrows and
 * title.
 */
#include "game/hud/HideWorkerBar.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/hud/Left.h"

namespace {

void Scale(const engine::Weak<engine::UISprite>& arrow, engine::Vector3 scale)
{
    if (auto s = arrow.Get())
        if (auto* o = s->Object())
            o->SetLocalScale(scale);
}

}

const engine::MethodTable& HideWorkerBar::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<HideWorkerBar>(Component::Methods(), { { "OnClick", &HideWorkerBar::OnClick } });
    return t;
}

void HideWorkerBar::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(sprite);
    map.Remap(up);
    map.Remap(down);
    map.Remap(lblTitle);
    map.Remap(left);
}

float HideWorkerBar::height() const
{
    auto s = sprite.Get();
    return s ? static_cast<float>(s->Height()) : 0.0f;
}

void HideWorkerBar::OnClick()
{
    isFolder = !isFolder;
    UpdateUI();
}

void HideWorkerBar::SetActive(bool isActive)
{
    if (auto* o = Object())
        o->SetActive(isActive);
    // A panel left folded would have no visible button to unfold it. Showing the button leaves the
    // state alone.
    if (!isActive) {
        isFolder = false;
        UpdateUI();
    }
}

void HideWorkerBar::Reset()
{
    isFolder = false;
    UpdateUI();
}

void HideWorkerBar::UpdateUI()
{
    if (auto panel = left.Get())
        panel->HideWorkBar(isFolder);
    // A y scale of -1 turns an arrow upside down. Unfolded, up is upright and down is flipped;
    // folded, it is the other way round.
    Scale(up, isFolder ? engine::Vector3 { 1, -1, 1 } : engine::Vector3 { 1, 1, 1 });
    Scale(down, isFolder ? engine::Vector3 { 1, 1, 1 } : engine::Vector3 { 1, -1, 1 });
    if (auto label = lblTitle.Get())
        label->SetText(ZR::Translate(isFolder ? "common.unfolderworkerbar" : "common.folderworkbar"));
}
