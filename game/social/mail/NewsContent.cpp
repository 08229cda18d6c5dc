/*
 * Turns the compact text of a news mail into what the player reads. Title and body are each split
 * into a translation key and named arguments; the getters then resolve some arguments to names of
 * events, buildings, titles or items and translate the key with them. When the key is not among
 * the loaded translations, the stored text is shown instead. The Shown variants are for labels
 * that read markup, so they escape the arguments taken over as they are.
 */
#include "game/social/mail/NewsContent.h"
#include "core/logging/ZRLog.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/text/PlayerText.h"
#include "core/text/Trim.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/items/ItemProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/ThroneVO.h"
#include <algorithm>
#include <memory>
#include <utility>

namespace ZRClient {

namespace {

// Empty pieces are dropped: "a##b#" split at '#' gives "a" and "b". The views point into the given
// text, which has to outlive them.
std::vector<std::string_view> Pieces(std::string_view text, char separator)
{
    std::vector<std::string_view> out;
    size_t begin = 0;
    while (begin <= text.size()) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin)
            out.push_back(text.substr(begin, end - begin));
        // After the last piece this is one past the size, which ends the loop.
        begin = end + 1;
    }
    return out;
}

// False as well while no translation service is registered, so the callers fall back to the stored
// text.
bool IsLoadedKey(const std::string& key)
{
    const auto i18n = Service<II18n>::Get();
    return !key.empty() && i18n && i18n->Contain(key);
}


// Text that is not a number gives an empty name.
std::string TitleName(const std::string& value)
{
    const auto type = ParseIntText<int32_t>(value);
    if (!type)
        return {};
    ThroneTitleVO title;
    title.titleType = *type;
    return title.titleName();
}

std::string ItemName(const std::string& value)
{
    const auto id = ParseIntText<int32_t>(value);
    const auto items = ItemProxy::Instance();
    if (!id || !items)
        return {};
    auto info = items->getGdsItemVO(*id);
    return info.record.has_value() ? info.name : std::string();
}

}

// "news_a#count:5:name:Bob#x" gives the key "news_a" with count = 5 and name = Bob; "x" has no
// partner and is skipped. A value holding a colon spoils its group: "time:10:30" makes three parts
// and is dropped whole. When a name comes twice, the last value stays.
NewsContent::Parsed NewsContent::ParseText(std::string_view text)
{
    Parsed parsed;
    const auto groups = Pieces(text, '#');
    if (groups.empty())
        return parsed;
    parsed.key = std::string(groups.front());
    for (size_t g = 1; g < groups.size(); ++g) {
        const auto parts = Pieces(groups[g], ':');
        if (parts.empty() || parts.size() % 2 != 0)
            continue;
        for (size_t i = 0; i + 1 < parts.size(); i += 2)
            parsed.pairs[std::string(parts[i])] = std::string(parts[i + 1]);
    }
    return parsed;
}

void NewsContent::title(std::string text)
{
    auto parsed = ParseText(text);
    _title = std::move(parsed.key);
    titlepairs = std::move(parsed.pairs);
    // Last, because it moves the text away that the parse above reads.
    MessageContentVO::title(std::move(text));
}

bool NewsContent::ParseContent(const std::string& text)
{
    _originContent = text;
    // The title is parsed again from the base class's text, so key and arguments match it
    // whichever way it was set. Any body is accepted, since one without a known key is shown as it
    // stands.
    auto title = ParseText(MessageContentVO::title());
    _title = std::move(title.key);
    titlepairs = std::move(title.pairs);
    auto body = ParseText(text);
    _message = std::move(body.key);
    contentpairs = std::move(body.pairs);
    return true;
}

std::string NewsContent::Localise(const std::string& stored, const std::string& key, const Pairs& arguments)
{
    const std::string trimmed = Utils::Trim(key);
    if (!IsLoadedKey(trimmed))
        return stored;
    return ZR::Translate(trimmed, arguments);
}

NewsContent::Pairs NewsContent::TitleArguments(bool forLabel) const
{
    Pairs arguments;
    // An event_type of "gold" looks up "event.gold.title". Looked-up names go in unescaped; a
    // value taken over as it is gets escaped for a label. A building type that is not a number is
    // looked up as 0.
    for (const auto& [name, value] : titlepairs) {
        const std::string& eventType = value;
        const std::string& eventName = value;
        if (name == "event_type")
            arguments[name] = ZR::Translate("event." + eventType + ".title");
        else if (name == "event_name")
            arguments[name] = ZR::Translate("event." + eventName + ".name");
        else if (name == "building_typeid")
            arguments[name] = AllianceBuildingVO::GetBuildingNameByTypeId(ParseIntText<int32_t>(value).value_or(0));
        else
            arguments[name] = forLabel ? ZR::EscapeMarkup(value) : value;
    }
    return arguments;
}

std::string NewsContent::title() const { return Localise(MessageContentVO::title(), _title, TitleArguments(false)); }

std::string NewsContent::ShownTitle() const
{
    // The game server writes a news mail's text, its colours and links its own; only the
    // arguments may carry what players wrote.
    if (!IsLoadedKey(Utils::Trim(_title)))
        return MessageContentVO::title();
    return Localise(MessageContentVO::title(), _title, TitleArguments(true));
}

NewsContent::Pairs NewsContent::BodyArguments(bool forLabel) const
{
    Pairs arguments;
    // Two arguments change their name as well as their value: title_id arrives in the translation
    // as title_name and chest_id as pack_name. An id that cannot be resolved leaves the name
    // empty.
    for (const auto& [name, value] : contentpairs) {
        const std::string& eventName = value;
        if (name == "event_name")
            arguments[name] = ZR::Translate("event." + eventName + ".name");
        else if (name == "title_id")
            arguments["title_name"] = TitleName(value);
        else if (name == "chest_id")
            arguments["pack_name"] = ItemName(value);
        else
            arguments[name] = forLabel ? ZR::EscapeMarkup(value) : value;
    }
    return arguments;
}

std::string NewsContent::Message() const { return Localise(_originContent, _message, BodyArguments(false)); }

std::string NewsContent::ShownMessage() const
{
    if (!IsLoadedKey(Utils::Trim(_message)))
        return _originContent;
    return Localise(_originContent, _message, BodyArguments(true));
}

// Here the whole text is escaped apart from its links, not just the arguments as in ShownMessage.
std::string NewsContent::ShownTranslation() const { return ZR::EscapeMarkupKeepLinks(translation_msg().Raw()); }

std::string NewsContent::SummaryTitle() const { return ZR::Translate("common.system"); }

std::vector<RewardPtr> NewsContent::rewards() const
{
    std::vector<RewardPtr> out;
    const auto items = ItemProxy::Instance();
    for (const auto& [key, count] : reward_list()) {
        const auto itemId = ParseIdText<int32_t>(key);
        // A key that is no id and a missing item proxy both give an empty record, so they end in
        // the same warning and skip as an unknown item. The result can therefore be shorter than
        // reward_list.
        auto info = itemId && items ? items->getGdsItemVO(*itemId) : IItemDisplay::ItemInfo {};
        if (!info.record.has_value()) {
            ZRLog::PrintfWarning("item: " + key + "don't find!");
            continue;
        }
        auto reward = std::make_shared<RewardVO>();
        reward->item = info.record;
        reward->item_ico = info.icon;
        reward->itemName = info.name;
        reward->itemDesc = info.desc;
        reward->itemCount = count;
        out.push_back(std::move(reward));
    }
    return out;
}

}
