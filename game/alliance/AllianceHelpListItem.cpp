/*
 * Fills one half of a help row from a shared help entry and passes its button press on. SetData
 * keeps the entry in vo and writes its values to the widgets, and OnHelp later reads the job id
 * from that same entry. The portrait arrives through a callback, possibly after the rest is drawn.
 */
#include "game/alliance/AllianceHelpListItem.h"
#include "core/text/OutsideText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include <fmt/format.h>

const engine::MethodTable& AllianceHelpListItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceHelpListItem>(ViewListItem::Methods(), { { "OnHelp", &AllianceHelpListItem::OnHelp } });
    return table;
}

void AllianceHelpListItem::SetData(const std::any& value)
{
    const auto* entry = std::any_cast<std::shared_ptr<AllianceHelpVO>>(&value);
    // This test stands before the base call, so a rejected value changes neither the base class's
    // state nor vo.
    if (!entry || !*entry)
        return;
    ViewListItem::SetData(value);
    vo = *entry;
    // The callback holds a weak handle, not the row, so a texture that comes after the widget is
    // gone is dropped.
    engine::Weak<engine::UITexture> target = avatar;
    PlayerProxy::loadIconTexture(vo->avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto t = target.Get())
            t->SetMainTexture(std::move(texture));
    });
    if (auto label = lblName.Get())
        label->SetText(vo->name.Markup());
    if (auto label = lblDesc.Get())
        label->SetText(vo->desc());
    // With 3 helps of 12 the label reads 3/12 and the bar below stands at 0.25.
    if (auto label = lblCount.Get())
        label->SetText(fmt::format("{}/{}", vo->current, vo->total));
    // The server may send a job that takes no help; its bar stays empty.
    if (auto b = bar.Get())
        b->SetValue(vo->total > 0 ? static_cast<float>(vo->current) / static_cast<float>(vo->total) : 0.0f);
    if (auto label = lblHelp.Get())
        label->SetText(ZR::Translate("common.alliancehelp"));
    // Showing an entry leaves the button's state alone: a failed help keeps it disabled.
    if (auto button = btnHelp.Get(); button && button->Object())
        button->Object()->SetActive(!vo->isSelf());
}

void AllianceHelpListItem::OnHelp()
{
    if (vo && helpHandler)
        helpHandler(vo->workerId, btnHelp);
}

// The widget handles are remapped after the base class's own. A widget field added to this class
// needs its line here too; vo and helpHandler point at no widget and stay out.
void AllianceHelpListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(avatar);
    map.Remap(lblName);
    map.Remap(lblDesc);
    map.Remap(lblCount);
    map.Remap(lblHelp);
    map.Remap(bar);
    map.Remap(btnHelp);
}
