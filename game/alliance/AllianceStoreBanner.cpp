/*
 * Fills the store's currency line and lays out title, sign and number from left to right, each
 * placed by the measured width of the one before.
 */
#include "game/alliance/AllianceStoreBanner.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void AllianceStoreBanner::RemapReferences(const engine::ReferenceMap& map)
{
    // A copied banner has to point at its own widgets, so a new widget reference needs a line here
    // too.
    map.Remap(lblTitle);
    map.Remap(icoSign);
    map.Remap(lblNumber);
}

void AllianceStoreBanner::SetData(int32_t side, int64_t value)
{
    auto title = lblTitle.Get();
    auto sign = icoSign.Get();
    auto number = lblNumber.Get();
    if (!title || !sign || !number)
        return;
    const bool funds = side == 1;
    title->SetText(ZR::Translate(funds ? "common.alliancefunds" : "common.loyalty"));
    sign->SetSpriteName(funds ? "common_gold" : "common_sliver");
    number->SetText(ExtraMethods::FormatWithComma(value));

    // Read after the texts are set, as the widths depend on them. A title at x 0 and 120 wide puts
    // the sign at 130; a sign 40 wide puts the number at 180, and a right-to-left game adds half
    // the number's width.
    const auto titleAt = title->ObjectPtr()->LocalPosition();
    auto signAt = sign->ObjectPtr()->LocalPosition();
    signAt.x = titleAt.x + static_cast<float>(title->Width()) + OFFSET;
    sign->ObjectPtr()->SetLocalPosition(signAt);
    auto numberAt = number->ObjectPtr()->LocalPosition();
    numberAt.x = signAt.x + static_cast<float>(sign->Width()) + OFFSET;
    if (LanguageManager::isGameLangRTL())
        numberAt.x += static_cast<float>(number->Width() / 2);
    number->ObjectPtr()->SetLocalPosition(numberAt);
}
