/*
 * Writes a signed number to a label and picks its colour by the sign; without the item service the
 * text still changes and the colour stays as it was.
 */
#include "core/reward/BuffText.h"
#include "core/utils/ExtraMethods.h"
#include "core/services/IItemDisplay.h"
#include "core/utils/TruncateToInt.h"
#include "engine/ui/UILabel.h"

namespace Utils {

void FormatBuffText(float effect, engine::UILabel* lblValue, std::string_view suffix)
{
    if (lblValue == nullptr)
        return;
    const auto items = IItemDisplay::Instance();
    const std::string value = ExtraMethods::FormatWithComma(ZR::TruncateToInt(effect));
    if (effect > 0) {
        // Only this branch adds a sign, since a negative number brings its own: 1234.7 with the
        // suffix "%" gives "+1,234%".
        lblValue->SetText("+" + value + std::string(suffix));
        if (items)
            items->setAddTextColor(*lblValue);
    } else if (effect < 0) {
        lblValue->SetText(value + std::string(suffix));
        if (items)
            items->setSubTextColor(*lblValue);
    } else {
        lblValue->SetText("");
    }
}

}
