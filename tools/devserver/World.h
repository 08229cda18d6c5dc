#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "tools/devserver/MailWorld.h"
#include "tools/devserver/StoreWorld.h"

namespace devserver {

// The demo kingdom as checked in, or the same kingdom grown to the size of a live game
// (the demo's ids kept, more of everything around them).
enum class WorldSize { Demo, Full };

// One static table: its CSV text and the version the version reply lists it at, drawn
// from the text, so that a changed table is downloaded again.
struct WorldTable {
    std::string text;
    int32_t version { 0 };
};

// Replies chosen by arguments of the request: by the value of one as text, or of several
// joined by "/" in the order of the keys ("-1/5"); an argument not sent reads "".
struct ChosenReplies {
    std::vector<std::string> keys;
    std::map<std::string, std::string> bodies;
};

// Another account of the kingdom, chosen by the device its login names: its line-server
// reply (its user id and token) and the game replies where it differs from the world's
// player; every other reply is the world's.
struct WorldPlayer {
    std::string name;     // the file's stem
    std::string mobileId; // the device whose login is this player's
    int32_t userId { 0 }; // from its line-server reply
    std::string token;    // likewise, for the game server's signature
    std::map<int32_t, std::string> signedReplies, gameReplies;
    std::map<int32_t, ChosenReplies> chosen;
    StoreWorld store; // its purchases, apart from the world's player's
};

// The development kingdom, read from its folder:
//   world.json      the signing key; replies by command code before login ("replies"), to
//                   the signed login requests ("signed"), to the logged-in player ("game"),
//                   and failures ("errors")
//   requests/*.json a feature's replies: {"replies": {code: body}, "by_argument": {code:
//                   {"key": name or [names], "replies": {value: body}}}, "mails": [mail, ...]}, the
//                   mails answered by id (MailWorld), in one file only; "store": the
//                   receipt check's key and packs (StoreWorld), in one file only
//   players/*.json  other accounts (WorldPlayer): {"mobile_id": device, "signed": {code:
//                   body}, "game": {code: body}, "by_argument": as in requests/}; the
//                   signed 10000 reply names the account's "userid" and "token"
//   gds/*.csv       the static tables, one file a table, named by the table
//   http/           other files served as they are
// Every body is kept as compact JSON text.
struct World {
    std::string signingKey;
    std::map<int32_t, std::string> replies, errors, signedReplies, gameReplies;
    std::map<int32_t, ChosenReplies> chosen;
    std::map<std::string, WorldTable> tables;
    std::vector<WorldPlayer> players;
    MailWorld mails;
    StoreWorld store;
    std::string storeJson, storeWhere; // as read, for the store's loading

    // The world in folder, or nothing and why ("file:line: reason"): a missing file, a
    // fixture that does not parse or a table row of the wrong width. Never half a world.
    static std::optional<World> Load(const std::filesystem::path& folder, WorldSize size, std::string& error);

    // The static data version reply: every table at its version.
    std::string VersionReply() const;
};

// A reply as sent: the world's replies may name the server itself, whose port is known only
// once it listens: "{self_port}" (quoted, becomes a number), {self_host} and {self_http}
// inside texts. Times are written relative to the server clock, "{now}", "{now+600}",
// "{now-60}" (quoted, become numbers), so that jobs and buffs run whatever the date.
std::string ResolveReply(std::string text, uint16_t port, int64_t now);

// The version of a table's text: a hash, positive and not 0.
int32_t TableVersion(std::string_view text);

// A table's header and data rows as cells, in the client's CSV dialect; nothing and why
// ("line N: reason") when a row is not as wide as the header.
struct TableCells {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines; // the line each row starts on
};
std::optional<TableCells> ReadTable(std::string_view text, std::string& error);

// Grows the demo world to the full size, drawn from seed (WorldScale.cpp).
void GrowWorld(World& world, uint64_t seed);

}
