/*
 * Shows a map coordinate as a coloured link and reports taps on it. SetLinkText stores the
 * coordinate and styles the widgets, and OnLink later raises the event with the stored values, so
 * the text shown and the place reported come from the same call.
 */
#include "ui/list/LinkButton.h"
#include "core/map/CoordUtils.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace {
engine::Color Hex(std::string_view hex)
{
    engine::Color c;
    engine::TextMeasurer::ParseColor(hex, c);
    return c;
}
}

const engine::MethodTable& LinkButton::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<LinkButton>(Component::Methods(), {
        { "OnLink", &LinkButton::OnLink },
    });
    return t;
}

void LinkButton::SetLinkText(int linkX, int linkY, int kingdom)
{
    x = linkX;
    y = linkY;
    kingdomId = kingdom;
    const engine::Color link = Hex("52a4ff");
    if (auto label = lblText.Get()) {
        label->SetApplyGradient(false);
        label->SetEffectStyle(engine::UILabel::Effect::Outline);
        label->SetEffectColor(Hex("061b12"));
        label->SetColor(link);
        // Kingdom -1 selects the two-part form with x and y; other values put the kingdom in
        // front.
        label->SetText(kingdom == -1 ? CoordUtils::FormatCoord2D_U(x, y) : CoordUtils::FormatCoord3D_U(kingdom, x, y));
    }
    if (auto button = btn.Get()) {
        // Resting and hover colours match the label's, so hovering does not recolour the link.
        button->SetDefaultColor(link);
        button->HoverColor = link;
    }
}

void LinkButton::OnLink() { OnLinkHandler.Raise(x, y, kingdomId); }

// The event needs no entry, since a copied ListEvent starts empty.
void LinkButton::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblText);
    map.Remap(btn);
}
