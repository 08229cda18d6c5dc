/*
 * Fills one wheel row with its number and layer picture, and colours the number. DataPicker calls
 * SetData as it makes the row, then SetColor whenever a row is centred.
 */
#include "game/alliance/BadgeItem.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadgeVO.h"

void BadgeItem::SetData(int rowIndex, const std::string& str, int type)
{
    m_index = rowIndex;
    if (auto label = lblName.Get())
        label->SetText(str);
    auto texture = txIco.Get();
    if (!texture)
        return;
    // The common size is set first; only the deco case enlarges it afterwards.
    texture->SetDimensions(80, 88);
    std::string path;
    switch (type) {
    case BORDER: path = ZRClient::AllianceBadgeVO::BORDER_PATH + str; break;
    case DECO:
        path = ZRClient::AllianceBadgeVO::DECO_PATH + str;
        texture->SetDimensions(106, 117);
        break;
    case ICON: path = ZRClient::AllianceBadgeVO::ICO_PATH + str; break;
    // The label and size are already set by now, but the texture keeps its picture.
    default: return;
    }
    texture->SetMainTexture(engine::Resources::Load<engine::Texture>(path));
}

void BadgeItem::SetColor(std::string_view color)
{
    engine::Color colour;
    // The colour is used only after ParseColor succeeds; otherwise the label keeps its old one.
    if (auto label = lblName.Get(); label && engine::TextMeasurer::ParseColor(color, colour))
        label->SetColor(colour);
}

void BadgeItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(txIco);
}
