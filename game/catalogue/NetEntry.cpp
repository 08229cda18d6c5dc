/*
 * Holds the registry of declared requests and the checks they share before sending and after a
 * reply. Entries add themselves when constructed, and All shows them in that order. Before a send,
 * GoldOk reads the price from the arguments already built, so these must be complete by then.
 * After the reply's steps, Handled tells the optional observer.
 */
#include "game/catalogue/NetEntry.h"
#include "core/logging/LoggedOnce.h"
#include "core/logging/ZRLog.h"
#include "net/transport/ServerErrorAlert.h"
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace {

// A local static is built at first use, so entries constructed during static initialization can
// register whatever the order of their source files. It keeps bare pointers: an entry must outlive
// every use of the registry.
std::vector<const NetEntryInfo*>& Registry()
{
    static std::vector<const NetEntryInfo*> entries;
    return entries;
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647. Anything but an integer, a fraction
// included, gives 0.
int32_t Saturated(const boost::json::value& v)
{
    if (v.is_int64())
        return static_cast<int32_t>(std::clamp<int64_t>(v.get_int64(), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    if (v.is_uint64())
        return v.get_uint64() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                                             : static_cast<int32_t>(v.get_uint64());
    return 0;
}

}

std::function<void(const NetEntryInfo&)> NetEntries::onHandled;

// The span views the vector itself, so a later Register may leave it dangling.
std::span<const NetEntryInfo* const> NetEntries::All() { return Registry(); }

void NetEntries::Register(const NetEntryInfo& entry) { Registry().push_back(&entry); }

void NetEntries::LogSkipped(int32_t code, std::string_view part)
{
    static LoggedOnce<std::pair<int32_t, std::string>> logged;
    // Each pair of code and part is logged once, so a reply that comes often does not fill the
    // log.
    if (logged.First({ code, std::string(part) }))
        ZRLog::Printf(std::to_string(code) + ": the reply has no " + std::string(part) + ", its steps are skipped");
}

void NetEntries::LogBadArgument(int32_t code, std::string_view key, std::string_view problem)
{
    const std::string what = key.empty() ? std::string(problem) : "argument \"" + std::string(key) + "\" " + std::string(problem);
    ZRLog::PrintfError(std::to_string(code) + ": " + what + ", request not sent");
}

std::function<void(const ZR::Net::ServerPacket::Error&)> NetEntries::AlertThen(std::function<void()> then)
{
    return [then = std::move(then)](const ZR::Net::ServerPacket::Error& e) {
        if (e.error_type == 1)
            Utils::showServerErrorAlert(&e);
        if (then)
            then();
    };
}

int32_t NetEntries::GoldAmount(const NetGold& gold, const ZR::Net::ZRArgs& args)
{
    const boost::json::value* value = args.if_contains(gold.key);
    // With key "resource" and inside "gold", {"resource": {"gold": 50}} gives 50; if "resource" is
    // no object, the amount is 0.
    if (value && !gold.inside.empty())
        value = value->is_object() ? value->get_object().if_contains(gold.inside) : nullptr;
    return value ? Saturated(*value) : 0;
}

bool NetEntries::GoldOk(const NetEntryInfo& entry, const ZR::Net::ZRArgs& args)
{
    if (!entry.gold.Checked())
        return true;
    return NetRequest::HasEnoughGold(GoldAmount(entry.gold, args));
}

void NetEntries::Handled(const NetEntryInfo& entry)
{
    if (onHandled)
        onHandled(entry);
}

// JSON integers may be stored signed or unsigned, so both forms are range-checked: 3000000000 fits
// Int64 but not Int32.
bool NetWire::Fits(const boost::json::value& v, NetWidth width)
{
    switch (width) {
    case NetWidth::Int32:
        return (v.is_int64() && std::in_range<int32_t>(v.get_int64())) || (v.is_uint64() && std::in_range<int32_t>(v.get_uint64()));
    case NetWidth::Int64:
        return v.is_int64() || (v.is_uint64() && std::in_range<int64_t>(v.get_uint64()));
    case NetWidth::Bool:
        return v.is_bool();
    case NetWidth::Text:
    case NetWidth::JsonString:
        return v.is_string();
    case NetWidth::Array:
        return v.is_array();
    case NetWidth::Object:
        return v.is_object();
    }
    return false;
}
