#pragma once
#include <optional>
#include <string>
#include <string_view>

// A web translation that chat and mail texts may go to when the game server does not
// translate them: one GET of PATH with the text and the target language in the query.
// The texts are the players' own, so it is used only when the player chose it in the
// options (PREFERENCE_KEY) and an address is set: the environment variable
// ZR_TRANSLATION_URL, else "translation_url" in the client configuration (config.json in
// the persistent folder), else the built-in configuration "config/client" (which names none).
namespace WebTranslation {

inline constexpr std::string_view PREFERENCE_KEY = "web_translation_toggle";
// The player's choice, stored with the other preferences; off until he turns it on.
bool Chosen();
void SetChosen(bool on);

inline constexpr std::string_view ENVIRONMENT = "ZR_TRANSLATION_URL";
inline constexpr std::string_view PATH = "/translate_a/single";
// A reply body beyond this is no translation of a chat line.
inline constexpr size_t MAX_REPLY_BYTES = 1 << 20;

// Scheme and host (and port) without a trailing slash. Empty when none is set, or the one
// set is neither https nor http to this machine (the texts are the players' own).
std::string BaseUrl();
// PATH with "client=gtx&sl=auto&tl=" target "&dt=t&q=" msg, both percent-encoded.
std::string Url(std::string_view base, std::string_view msg, std::string_view target);
// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
std::string PercentEncode(std::string_view text);
// The translation in a reply: a JSON array whose first element lists the segments, each
// an array whose first element is a piece of the text; the pieces joined in order.
// Nothing for a body of any other shape.
std::optional<std::string> ParseReply(std::string_view body);

}
