/*
 * Sets the title and places the ornaments symmetrically around x 0 from the width of the text.
 */
#include "ui/widgets/HeadTitle.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void HeadTitle::SetTitle(const std::string& text)
{
    auto title = lblTitle.Get();
    if (!title)
        return;
    title->SetText(text);
    // Read after SetText, so it belongs to the new text: width 101 gives 50, and with offset 10
    // the ornaments sit at -60 and 60.
    const int32_t half = title->Width() / 2;
    if (auto ornament = left.Get())
        ornament->Object()->SetLocalPosition({ static_cast<float>(-half - offset), 0, 0 });
    if (auto ornament = right.Get())
        ornament->Object()->SetLocalPosition({ static_cast<float>(half + offset), 0, 0 });
}

void HeadTitle::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblTitle);
    map.Remap(left);
    map.Remap(right);
}
