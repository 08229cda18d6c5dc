/*
 * Reads a folder of JSON fixtures and CSV tables into one World, stopping at the first error with
 * a text that names the file and, where known, the line. World::Load takes world.json first, then
 * the request files, the players and the tables; the early files matter because their replies win
 * over later ones. Stores are set up after that, since they draw on replies from several files,
 * and table versions come last. Apart from loading, ResolveReply fills the placeholders of a
 * reply's text and VersionReply lists the tables with their versions and digests.
 */
#include "tools/devserver/World.h"
#include "core/text/Digest.h"
#include "content/csv/CsvReader.h"
#include <boost/json.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>

namespace devserver {

namespace json = boost::json;

namespace {

constexpr uint64_t kFullWorldSeed = 64;

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

int LineAt(std::string_view text, size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The text's JSON value, or why not with the line where reading stopped.
std::optional<json::value> ParseJson(const std::string& text, const std::string& name, std::string& error)
{
    json::stream_parser parser;
    boost::system::error_code ec;
    // write_some ends after one complete value without complaint and tells how much it read. Text
    // left over is turned into an error below, and the count gives the line for the message.
    const size_t used = parser.write_some(text.data(), text.size(), ec);
    if (!ec && used < text.size())
        ec = json::error::extra_data;
    // Only finish reports a text that ends too early, such as one without its last brace.
    if (!ec)
        parser.finish(ec);
    if (ec) {
        error = name + ":" + std::to_string(LineAt(text, used)) + ": " + ec.message();
        return std::nullopt;
    }
    return parser.release();
}

// The line of the first occurrence of "key": in text, to point at a bad entry.
int LineOfKey(const std::string& text, std::string_view key)
{
    const size_t at = text.find("\"" + std::string(key) + "\"");
    return at == std::string::npos ? 1 : LineAt(text, at);
}

// The whole text must be a positive decimal number: "13001" passes, while "13001x", "+5" and "0"
// do not. Use out only when the result is true.
bool CommandCode(std::string_view text, int32_t& out)
{
    auto [p, e] = std::from_chars(text.data(), text.data() + text.size(), out);
    return e == std::errc() && p == text.data() + text.size() && out > 0;
}

// One section of replies by command code: an object of code -> body.
bool ReadReplies(const json::object& from, const char* section, const std::string& text, const std::string& name,
    std::map<int32_t, std::string>& into, bool keepFirst, std::string& error)
{
    // Sections are optional: a missing one adds nothing and is no error.
    const json::value* list = from.if_contains(section);
    if (!list)
        return true;
    if (!list->is_object()) {
        error = name + ":" + std::to_string(LineOfKey(text, section)) + ": \"" + section + "\" is not an object of replies";
        return false;
    }
    for (const auto& [cmd, body] : list->as_object()) {
        int32_t code = 0;
        if (!CommandCode(cmd, code)) {
            error = name + ":" + std::to_string(LineOfKey(text, cmd)) + ": \"" + std::string(cmd) + "\" in \"" + section + "\" is no command code";
            return false;
        }
        // With keepFirst a code already in the map keeps its body, so a 13201 reply from
        // world.json outlasts one in a request file. Without it the new body replaces the old.
        if (!keepFirst || !into.count(code))
            into[code] = json::serialize(body);
    }
    return true;
}

// A fixture: its text and its JSON object, or nothing and why.
struct Fixture {
    std::string text;
    json::value value;
};
std::optional<Fixture> ReadObject(const std::filesystem::path& file, const std::string& name, const char* unread, std::string& error)
{
    auto text = ReadFile(file);
    if (!text) {
        error = name + ": " + unread;
        return std::nullopt;
    }
    auto value = ParseJson(*text, name, error);
    if (!value)
        return std::nullopt;
    if (!value->is_object()) {
        error = name + ":1: not a JSON object";
        return std::nullopt;
    }
    // The text travels with the parsed value because later checks search it for the line of a bad
    // entry.
    return Fixture { std::move(*text), std::move(*value) };
}

bool ReadWorldFile(const std::filesystem::path& folder, World& world, std::string& error)
{
    const std::string name = "world.json";
    auto fixture = ReadObject(folder / name, (folder / name).string(), "missing", error);
    if (!fixture)
        return false;
    const std::string* text = &fixture->text;
    const json::object& root = fixture->value.as_object();
    // The key is optional, but when present it must be a text of exactly 8 bytes.
    if (auto* key = root.if_contains("signing_key")) {
        if (!key->is_string() || key->as_string().size() != 8) {
            error = name + ":" + std::to_string(LineOfKey(*text, "signing_key")) + ": the signing key is no text of 8 characters";
            return false;
        }
        world.signingKey = std::string(key->as_string());
    }
    // The sections are read in turn and the first failure stops the chain, so error keeps that
    // section's message.
    return ReadReplies(root, "replies", *text, name, world.replies, false, error) && ReadReplies(root, "errors", *text, name, world.errors, false, error)
        && ReadReplies(root, "signed", *text, name, world.signedReplies, false, error)
        && ReadReplies(root, "game", *text, name, world.gameReplies, false, error);
}

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder, std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code a folder that cannot be opened gives an empty list instead of an
    // exception, which makes "requests" and "players" optional.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory order is unspecified. Sorting by path makes "the earlier file wins" mean the same
    // on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// Replies chosen by an argument: {code: {"key": name, "replies": {value: body}}}; the
// earlier files' bodies win.
bool ReadChosen(const json::object& from, const std::string& text, const std::string& name, std::map<int32_t, ChosenReplies>& chosen, std::string& error)
{
    const json::value* rules = from.if_contains("by_argument");
    if (!rules)
        return true;
    if (!rules->is_object()) {
        error = name + ":" + std::to_string(LineOfKey(text, "by_argument")) + ": \"by_argument\" is not an object";
        return false;
    }
    for (const auto& [cmd, rule] : rules->as_object()) {
        int32_t code = 0;
        const json::value* key = rule.is_object() ? rule.as_object().if_contains("key") : nullptr;
        const json::value* bodies = rule.is_object() ? rule.as_object().if_contains("replies") : nullptr;
        std::vector<std::string> keys;
        // "key" may be one name or a list of names. An entry that is no text becomes an empty
        // name, which the check below rejects with the whole rule.
        if (key && key->is_string())
            keys.emplace_back(key->as_string());
        else if (key && key->is_array())
            for (const auto& k : key->as_array())
                keys.push_back(k.is_string() ? std::string(k.as_string()) : std::string());
        const bool named = !keys.empty() && std::none_of(keys.begin(), keys.end(), [](const std::string& k) { return k.empty(); });
        if (!CommandCode(cmd, code) || !named || !bodies || !bodies->is_object()) {
            error = name + ":" + std::to_string(LineOfKey(text, cmd)) + ": \"" + std::string(cmd)
                + "\" in \"by_argument\" is not a command code with a \"key\" (a name or names) and \"replies\"";
            return false;
        }
        ChosenReplies& into = chosen[code];
        // Files may share a code: their bodies add up and the first body for an argument stays,
        // but the key names are those of the last file. Such files should therefore name the same
        // keys.
        into.keys = std::move(keys);
        for (const auto& [argument, body] : bodies->as_object())
            into.bodies.try_emplace(std::string(argument), json::serialize(body));
    }
    return true;
}

bool ReadFeatureFile(const std::filesystem::path& file, World& world, std::string& error)
{
    const std::string name = "requests/" + file.filename().string();
    auto fixture = ReadObject(file, name, "cannot be read", error);
    if (!fixture)
        return false;
    const std::string* text = &fixture->text;
    const json::value* value = &fixture->value;
    // The world's own replies, and the earlier files', win.
    if (!ReadReplies(value->as_object(), "replies", *text, name, world.replies, true, error))
        return false;
    if (const json::value* list = value->as_object().if_contains("mails")) {
        const std::string where = name + ":" + std::to_string(LineOfKey(*text, "mails")) + ": ";
        // Load replaces all mails, so a second file would drop those of the first. A file with an
        // empty "mails" list does not count as having any.
        if (!world.mails.Empty()) {
            error = where + "the world's mails are in another file already";
            return false;
        }
        if (!world.mails.Load(json::serialize(*list))) {
            error = where + "\"mails\" is not a list of mails with an \"id\" each, no two alike";
            return false;
        }
    }
    if (const json::value* store = value->as_object().if_contains("store")) {
        const std::string where = name + ":" + std::to_string(LineOfKey(*text, "store")) + ": ";
        if (!world.storeJson.empty()) {
            error = where + "the world's store is in another file already";
            return false;
        }
        // Kept as text for now, because each account's store also needs the player replies, which
        // are read later. The place is kept with it, so that an error found then can still point
        // to this file.
        world.storeJson = json::serialize(*store);
        world.storeWhere = where;
    }
    return ReadChosen(value->as_object(), *text, name, world.chosen, error);
}

bool ReadPlayerFile(const std::filesystem::path& file, World& world, std::string& error)
{
    const std::string name = "players/" + file.filename().string();
    auto fixture = ReadObject(file, name, "cannot be read", error);
    if (!fixture)
        return false;
    const json::object& root = fixture->value.as_object();
    WorldPlayer player;
    player.name = file.stem().string();
    const json::value* device = root.if_contains("mobile_id");
    if (!device || !device->is_string() || device->as_string().empty()) {
        error = name + ":1: no \"mobile_id\" text names the player's device";
        return false;
    }
    player.mobileId = std::string(device->as_string());
    if (!ReadReplies(root, "signed", fixture->text, name, player.signedReplies, false, error)
        || !ReadReplies(root, "game", fixture->text, name, player.gameReplies, false, error)
        || !ReadChosen(root, fixture->text, name, player.chosen, error))
        return false;
    // The user id and token come from the player's own signed 10000 reply, so they are stated once
    // in the file. ReadReplies serialized that body itself, so it parses again here.
    const auto line = player.signedReplies.find(10000);
    const json::value reply = line != player.signedReplies.end() ? json::parse(line->second) : json::value();
    const json::value* user = reply.is_object() ? reply.as_object().if_contains("userid") : nullptr;
    const json::value* token = reply.is_object() ? reply.as_object().if_contains("token") : nullptr;
    if (!user || !user->is_int64() || user->as_int64() <= 0 || user->as_int64() > INT32_MAX || !token || !token->is_string()) {
        error = name + ":" + std::to_string(LineOfKey(fixture->text, "signed")) + ": the signed 10000 reply names no \"userid\" and \"token\"";
        return false;
    }
    player.userId = static_cast<int32_t>(user->as_int64());
    player.token = std::string(token->as_string());
    // Neither the device nor the user id may occur twice: a match of one is enough to refuse the
    // file.
    for (const auto& other : world.players)
        if (other.mobileId == player.mobileId || other.userId == player.userId) {
            error = name + ":1: its device or user id is players/" + other.name + ".json's too";
            return false;
        }
    world.players.push_back(std::move(player));
    return true;
}

bool ReadTables(const std::filesystem::path& folder, World& world, std::string& error)
{
    for (const auto& file : FilesOf(folder / "gds", ".csv")) {
        const std::string name = "gds/" + file.filename().string();
        auto text = ReadFile(file);
        if (!text) {
            error = name + ": cannot be read";
            return false;
        }
        std::string why;
        // The cells are read only to check the table and are then dropped; the world keeps the
        // text.
        if (!ReadTable(*text, why)) {
            error = name + ":" + why;
            return false;
        }
        // The version stays 0 until the end of World::Load, where the text is final.
        world.tables[file.stem().string()] = { std::move(*text), 0 };
    }
    // Unlike the request and player folders, an empty or missing "gds" folder fails the load.
    if (world.tables.empty()) {
        error = (folder / "gds").string() + ": no tables";
        return false;
    }
    return true;
}

}

std::string ResolveReply(std::string text, uint16_t port, int64_t now)
{
    auto replace = [&text](const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text, so a replacement is not searched again and
        // the loop ends.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    // The quotes are part of what is replaced, so the port becomes a JSON number: "{self_port}" in
    // quotes turns into 8080. The host and address below stay inside their text.
    replace("\"{self_port}\"", std::to_string(port));
    replace("{self_host}", "127.0.0.1");
    replace("{self_http}", "http://127.0.0.1:" + std::to_string(port) + "/");
    // A quoted time also becomes a number: with now at 1000, "{now+60}" gives 1060, "{now-60}"
    // gives 940 and "{now}" gives 1000. The 5 skipped below are the quote, the brace and "now".
    for (size_t at = text.find("\"{now"); at != std::string::npos; at = text.find("\"{now", at + 1)) {
        const size_t close = text.find("}\"", at);
        if (close == std::string::npos)
            break;
        const std::string_view offset(text.data() + at + 5, close - at - 5);
        int64_t delta = 0;
        if (!offset.empty()) {
            // from_chars takes no plus sign, so that is stepped over; a minus is read as part of
            // the number.
            auto [p, e] = std::from_chars(offset.data() + (offset[0] == '+' ? 1 : 0), offset.data() + offset.size(), delta);
            // What follows "now" must be a sign and a whole number. Anything else, such as
            // "{nowhere}", stays in the text as written.
            if (e != std::errc() || p != offset.data() + offset.size() || (offset[0] != '+' && offset[0] != '-'))
                continue;
        }
        text.replace(at, close + 2 - at, std::to_string(now + delta));
    }
    return text;
}

// A 32-bit FNV-1a hash of the bytes, so the same text has the same version on each run and a
// changed text almost surely gets another.
int32_t TableVersion(std::string_view text)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    // Dropping the top bit keeps the version from being negative, and a hash of 0 becomes 1, so 0
    // is left to mean a version not yet set.
    const auto version = static_cast<int32_t>(hash & 0x7FFFFFFFu);
    return version == 0 ? 1 : version;
}

std::optional<TableCells> ReadTable(std::string_view text, std::string& error)
{
    csv::Reader reader(text);
    TableCells out;
    if (!reader.ReadHeader()) {
        const auto& e = reader.GetError();
        error = e ? std::to_string(e->line) + ": " + e->reason : "1: no header";
        return std::nullopt;
    }
    out.header = reader.Header();
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) {
        // A row with too few or too many cells fails the whole table, and the message gives both
        // counts.
        if (fields.size() != out.header.size()) {
            error = std::to_string(reader.Line()) + ": " + std::to_string(fields.size()) + " cells, the header has " + std::to_string(out.header.size());
            return std::nullopt;
        }
        out.rows.emplace_back(fields.begin(), fields.end());
        // Grows in step with rows, so lines[i] is the line reported for rows[i].
        out.lines.push_back(reader.Line());
    }
    // The loop also ends when reading fails, so the error has to be looked at before the rows
    // count as complete.
    if (const auto& e = reader.GetError()) {
        error = std::to_string(e->line) + ": " + e->reason;
        return std::nullopt;
    }
    return out;
}

std::optional<World> World::Load(const std::filesystem::path& folder, WorldSize size, std::string& error)
{
    World world;
    if (!ReadWorldFile(folder, world, error))
        return std::nullopt;
    for (const auto& file : FilesOf(folder / "requests", ".json"))
        if (!ReadFeatureFile(file, world, error))
            return std::nullopt;
    for (const auto& file : FilesOf(folder / "players", ".json"))
        if (!ReadPlayerFile(file, world, error))
            return std::nullopt;
    if (!ReadTables(folder, world, error))
        return std::nullopt;
    if (!world.storeJson.empty()) {
        // A store for each account, on its own player and items where it has them.
        const auto load = [&](StoreWorld& store, const std::map<int32_t, std::string>& own) {
            // The account's own reply comes first, then the shared one. With neither the text is
            // empty, which StoreWorld accepts for the items (13008) but not for the player
            // (13001).
            const auto reply = [&](int32_t code) {
                if (auto it = own.find(code); it != own.end())
                    return it->second;
                auto it = world.gameReplies.find(code);
                return it != world.gameReplies.end() ? it->second : std::string();
            };
            // The card times come from the shared pack list, so each account starts with the same
            // ones.
            const auto packs = world.replies.find(13201);
            std::string why;
            if (!store.Load(world.storeJson, reply(13001), packs != world.replies.end() ? packs->second : "", reply(13008), why)) {
                error = world.storeWhere + why;
                return false;
            }
            // Every pack a list offers can be bought from the development store.
            for (const int32_t list : { 13201, 13203, 13205 })
                if (auto listed = world.replies.find(list); listed != world.replies.end())
                    store.AddPacksOf(listed->second);
            return true;
        };
        // The world's own store has no player replies of its own and so rests on the shared ones.
        if (!load(world.store, {}))
            return std::nullopt;
        for (auto& player : world.players)
            if (!load(player.store, player.gameReplies))
                return std::nullopt;
    }
    // Must come before the versions are computed, so that they are taken from the texts as they
    // stand after GrowWorld.
    if (size == WorldSize::Full)
        GrowWorld(world, kFullWorldSeed);
    for (auto& [name, table] : world.tables)
        table.version = TableVersion(table.text);
    return world;
}

// Both objects use the table names as keys. The digest is computed from the text on each call,
// while the version is the one stored by Load, so a text changed afterwards would need its version
// set again.
std::string World::VersionReply() const
{
    json::object gds, digests;
    for (const auto& [name, table] : tables) {
        gds[name] = table.version;
        digests[name] = Utils::Sha256Hex(table.text);
    }
    return json::serialize(json::object { { "gds", std::move(gds) }, { "sha256", std::move(digests) } });
}

}
