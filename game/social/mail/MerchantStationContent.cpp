/*
 * Turns the stored text of a merchant-station mail into report fields and, from them, the list's
 * summary line and the item list. The base's content() drives the parsing: ParseContent runs first
 * and ParseFail follows if it returns false or throws. Both drop the cached items, which items()
 * rebuilds from the current details when next asked.
 */
#include "game/social/mail/MerchantStationContent.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include <memory>

namespace ZRClient {

std::string MerchantStationContent::SummaryTitle() const { return ZR::Translate("dialogs.message.station.title"); }

std::string MerchantStationContent::summary() const
{
    return ZR::Translate("dialogs.message.station.summarydesc", { { "x", std::to_string(details.x) }, { "y", std::to_string(details.y) } });
}

bool MerchantStationContent::ParseContent(const std::string& text)
{
    m_items.reset();
    return ReadSystemReport(text, details, id);
}

void MerchantStationContent::ParseFail()
{
    m_items.reset();
    details = {};
}

const std::vector<ItemPtr>& MerchantStationContent::items() const
{
    if (m_items)
        return *m_items;
    // The cache is set before the loop, so a report without usable rewards is remembered as an
    // empty list and not rebuilt on each call.
    m_items.emplace();
    for (const auto& [key, count] : details.rewards) {
        // A key that is no 32-bit number is no item either.
        const auto itemId = ParseIntText<int32_t>(key);
        if (!itemId || *itemId < 1)
            continue;
        m_items->push_back(std::make_shared<ItemVO>(*itemId, count));
    }
    return *m_items;
}

}
