/*
 * Keeps the mails in one vector sorted by id and answers two request codes from it. Load replaces
 * the vector as a whole and Add puts one mail in its place; both run the object through Split,
 * which takes "content_plain" apart from the rest. Reply picks the lookup by code, and Sent joins
 * the two parts again, resolving and encoding the content at that moment. The lookups are binary
 * searches, so the vector must stay in id order.
 */
#include "tools/devserver/MailWorld.h"
#include <boost/json.hpp>
#include <openssl/evp.h>
#include <algorithm>
#include <charconv>
#include <utility>

namespace devserver {

namespace json = boost::json;

namespace {

std::string Base64(std::string_view bytes)
{
    // Four characters for each three bytes begun, and one more for the NUL that EVP_EncodeBlock
    // writes: 5 bytes need (5 + 2) / 3 * 4 + 1 = 9, and the resize below cuts that to the 8
    // characters returned.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
        static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

// "message_id" as a number, or as its decimal text.
std::optional<int64_t> MessageId(std::string_view argsJson)
{
    boost::system::error_code ec;
    json::value args = json::parse(argsJson, ec);
    const json::value* id = !ec && args.is_object() ? args.as_object().if_contains("message_id") : nullptr;
    if (!id)
        return std::nullopt;
    if (id->is_int64())
        return id->as_int64();
    if (id->is_string()) {
        const json::string& text = id->as_string();
        int64_t value = 0;
        auto [end, e] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must take up the whole text, so "12x" or an empty text gives no id.
        if (e == std::errc() && end == text.data() + text.size())
            return value;
    }
    return std::nullopt;
}

// The mail without its "content_plain", and that content as written; nothing without a
// whole "id".
std::optional<std::pair<int64_t, std::pair<std::string, std::optional<std::string>>>> Split(json::value& item)
{
    json::object* mail = item.if_object();
    const json::value* id = mail ? mail->if_contains("id") : nullptr;
    if (!id || !id->is_int64())
        return std::nullopt;
    // Read before the object changes: its entries may move.
    const int64_t mailId = id->as_int64();
    std::optional<std::string> plain;
    if (json::value* content = mail->if_contains("content_plain")) {
        // A text is taken without its quotes; an object or other value becomes its JSON text.
        plain = content->is_string() ? std::string(content->as_string()) : json::serialize(*content);
        mail->erase("content_plain");
    }
    return std::make_pair(mailId, std::make_pair(json::serialize(*mail), std::move(plain)));
}

}

bool MailWorld::Load(std::string_view mailsJson)
{
    boost::system::error_code ec;
    json::value list = json::parse(mailsJson, ec);
    if (ec || !list.is_array())
        return false;
    // Built aside and moved in last, so a list that fails leaves the mails held before untouched.
    std::vector<Mail> mails;
    for (json::value& item : list.as_array()) {
        auto mail = Split(item);
        if (!mail)
            return false;
        mails.push_back({ mail->first, std::move(mail->second.first), std::move(mail->second.second) });
    }
    // Sorting puts equal ids side by side, where adjacent_find can see them.
    std::sort(mails.begin(), mails.end(), [](const Mail& a, const Mail& b) { return a.id < b.id; });
    if (std::adjacent_find(mails.begin(), mails.end(), [](const Mail& a, const Mail& b) { return a.id == b.id; }) != mails.end())
        return false;
    m_mails = std::move(mails);
    return true;
}

bool MailWorld::Add(std::string_view mailJson)
{
    boost::system::error_code ec;
    json::value item = json::parse(mailJson, ec);
    const auto mail = ec ? std::nullopt : Split(item);
    if (!mail)
        return false;
    // The first mail whose id is not below the new one: either the duplicate, or the place where
    // inserting keeps the order.
    auto at = std::lower_bound(m_mails.begin(), m_mails.end(), mail->first, [](const Mail& m, int64_t v) { return m.id < v; });
    if (at != m_mails.end() && at->id == mail->first)
        return false;
    m_mails.insert(at, { mail->first, mail->second.first, mail->second.second });
    return true;
}

std::string MailWorld::Mail::Sent(const Resolve& resolve) const
{
    if (!plain)
        return json;
    // The serialized object ends with its brace and holds at least the id.
    return json.substr(0, json.size() - 1) + ",\"content\":\"" + Base64(resolve ? resolve(*plain) : *plain) + "\"}";
}

std::optional<std::string> MailWorld::Reply(int32_t cmd, std::string_view argsJson, const Resolve& resolve) const
{
    if (cmd != REQUEST_MESSAGE && cmd != GET_MESSAGE_BY_ID)
        return std::nullopt;
    // Without a readable id the list starts at 0, while the single lookup searches for -1.
    const int64_t id = MessageId(argsJson).value_or(cmd == REQUEST_MESSAGE ? 0 : -1);
    return cmd == REQUEST_MESSAGE ? MailsFrom(id, resolve) : MailById(id, resolve);
}

std::string MailWorld::MailsFrom(int64_t id, const Resolve& resolve) const
{
    std::string list;
    auto from = std::lower_bound(m_mails.begin(), m_mails.end(), id, [](const Mail& m, int64_t v) { return m.id < v; });
    for (size_t n = 0; from != m_mails.end() && n < BATCH; ++from, ++n)
        list += (n ? "," : "") + from->Sent(resolve);
    // The largest id held, not the largest sent: with mails 1 to 50 and a request from 5, the list
    // has 5 to 24 and "max_id" is 50.
    const int64_t largest = m_mails.empty() ? 0 : m_mails.back().id;
    return "{\"list\":[" + list + "],\"max_id\":" + std::to_string(largest) + "}";
}

std::string MailWorld::MailById(int64_t id, const Resolve& resolve) const
{
    auto at = std::lower_bound(m_mails.begin(), m_mails.end(), id, [](const Mail& m, int64_t v) { return m.id < v; });
    return at != m_mails.end() && at->id == id ? "{\"message\":" + at->Sent(resolve) + "}" : "{}";
}

}
