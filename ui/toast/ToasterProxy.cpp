/*
 * Turns notice keys with named arguments into translated toasts or alerts. ParseToaster and
 * ParseAlert both go through NoticeText, which resolves the arguments with ParseValue and then
 * translates the key; a toast also derives its icon from the key. ShowToaster sends the result as
 * a notification for the screen layer to draw and plays a sound. Only toasts wait on FTEComplete;
 * alerts show regardless of it.
 */
#include "ui/toast/ToasterProxy.h"
#include "content/GDSManager.h"
#include "content/I18n.h"
#include "content/sound/SoundManager.h"
#include "core/logging/ZRLog.h"
#include "core/services/Service.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/IFTEProgress.h"
#include "ui/toast/IToastItems.h"
#include "ui/toast/ToasterIconConstants.h"
#include "ui/toast/ToasterNotification.h"
#include <array>
#include <charconv>
#include <exception>
#include <map>
#include <optional>
#include <boost/json/serialize.hpp>

namespace {
// The whole text must be a number: "42" gives 42, while "42x", " 42", "+42", an empty text or a
// value outside int32_t gives nothing.
std::optional<int32_t> ToInt(const std::string& text)
{
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

bool FTEComplete()
{
    auto fte = Service<IFTEProgress>::Get();
    // With no progress service installed the answer is true, so toasts are not held back.
    return !fte || fte->FTEComplete();
}

// The text of a notice with its arguments resolved; nothing for a key without a '.'.
std::optional<std::string> NoticeText(const std::string& key, const ToasterProxy::Args& args)
{
    ZR::I18N::I18n::Pair resolved;
    for (auto& [name, value] : args)
        resolved.emplace_back(name, ToasterProxy::ParseValue(name, value));
    if (key.empty() || key.find('.') == std::string::npos)
        return std::nullopt;
    return ZR::I18N::I18n::T(key, resolved);
}

// std::less<> lets ParseIcon search with a string_view without building a std::string.
const std::map<std::string, std::string_view, std::less<>>& IconTable()
{
    static const std::map<std::string, std::string_view, std::less<>> t {
        { "quest", ToasterIconConstants::QUEST },
        { "war", ToasterIconConstants::WAR_RALLY },
        { "alliancehelp", ToasterIconConstants::ALLIANCE_HELP },
        { "reinforce", ToasterIconConstants::REINFORCE },
        { "hospital", ToasterIconConstants::HOSPITAL },
        { "research", ToasterIconConstants::RESEARCH },
        { "train", ToasterIconConstants::TRAIN },
        { "drop", ToasterIconConstants::DROP_ITEM },
        { "market", ToasterIconConstants::MARKET },
        { "scout", ToasterIconConstants::SCOUT },
        { "allianceresearch", ToasterIconConstants::ALLIANCE_RESEARCH },
    };
    return t;
}
}

void ToasterProxy::ShowToaster(const std::string& msg, const std::string& icon, float delayTime)
{
    // A toast refused here is dropped, not kept for later.
    if (!FTEComplete())
        return;
    SendNotification(std::make_shared<ToasterNotification>(ToasterNotification::SHOW_TOASTER, std::array<std::string, 2> { msg, icon }, delayTime));
    if (auto* sound = SoundManager::Find())
        sound->PlaySound(SOUND, {}, 0, false);
    else
        ZRLog::PrintfWarning("ToasterProxy: no sound player");
}

void ToasterProxy::ParseToaster(const std::string& key, const Args& args)
{
    auto text = NoticeText(key, args);
    if (!text)
        return;
    ShowToaster(*text, ParseIcon(key), 0);
}

void ToasterProxy::ParseToaster(const std::string& id, const boost::json::value& args)
{
    Args named;
    // A value that is not an object leaves the list empty, and the notice is still shown without
    // arguments.
    if (const auto* object = args.if_object()) {
        for (const auto& [name, value] : *object) {
            // Texts as they are, everything else as its JSON text (exact integers).
            const auto* text = value.if_string();
            // The number 1201 becomes "1201"; a string is copied without the quotes that serialize
            // would add.
            named.emplace_back(std::string(name), text ? std::string(*text) : boost::json::serialize(value));
        }
    }
    ParseToaster(id, named);
}

void ToasterProxy::ParseAlert(const std::string& key, const Args& args)
{
    auto text = NoticeText(key, args);
    if (!text)
        return;
    ZRAlert::Show(*text, "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
}

// The argument's name picks the treatment by substring, so "target_item_id" is handled as an item.
// When a name matches several, the order of the tests decides: building, item, then skill before
// tech. Other names give the value back unchanged.
std::string ToasterProxy::ParseValue(const std::string& name, const std::string& value)
{
    auto asId = [&](std::string_view what) -> std::optional<int32_t> {
        auto id = ToInt(value);
        if (!id)
            ZRLog::PrintfWarning("ToasterProxy: " + std::string(what) + " \"" + value + "\" is no number");
        return id;
    };
    if (name.find("building_id") != std::string::npos) {
        auto id = asId("building_id");
        auto gds = GDSManager::Instance();
        if (!id || !gds)
            return value;
        // If the building type is "farm", the key to translate is "building.farm.name".
        return ZR::I18N::I18n::T("building." + gds->FindBuildingType(*id) + ".name");
    }
    if (name.find("item_id") != std::string::npos) {
        auto id = asId("item_id");
        auto items = Service<IToastItems>::Get();
        if (!id || !items)
            return value;
        return items->itemName(*id);
    }
    bool skill = name.find("skill_id") != std::string::npos;
    if (skill || name.find("tech_id") != std::string::npos) {
        auto gds = GDSManager::Instance();
        if (!gds)
            return {};
        // These tables are searched with the text itself, without converting it to a number. A
        // missing row, an empty name or an exception gives an empty text, whereas the branches
        // above return the raw value when the id is no number.
        try {
            std::string rowName;
            if (skill) {
                if (auto* row = gds->skillGDS().Find(value); row && *row)
                    rowName = (*row)->NAME;
            } else if (auto* row = gds->researchGDS().Find(value); row && *row) {
                rowName = (*row)->NAME;
            }
            return rowName.empty() ? std::string() : ZR::I18N::I18n::T(rowName);
        } catch (const std::exception& e) {
            ZRLog::PrintfError(std::string("ToasterProxy: ") + e.what());
            return {};
        }
    }
    return value;
}

// Takes the second part of the key: for "toast.war.start", first is 5, rest is "war.start" and
// part is "war", which gives WAR_RALLY. "toast.war" ends the same way, since substr with npos
// takes the whole rest.
std::string ToasterProxy::ParseIcon(std::string_view key)
{
    auto first = key.find('.');
    if (first == std::string_view::npos)
        return std::string(ToasterIconConstants::DEFAULT);
    auto rest = key.substr(first + 1);
    auto part = rest.substr(0, rest.find('.'));
    auto it = IconTable().find(part);
    return std::string(it == IconTable().end() ? ToasterIconConstants::DEFAULT : it->second);
}
