#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace devserver {

// Pushes of the same code that follow each successful reply, as a chat server shows a sent
// line to everyone, this sender too: the "echoes" ({code: push}) of the feature files of
// world/requests/, the first file's winning. Nothing and why ("file: reason") when a file
// does not read or an echo is under no command code.
std::optional<std::map<int32_t, std::string>> LoadEchoes(const std::filesystem::path& folder, std::string& error);

// An echo as pushed: the reply's placeholders (ResolveReply), then each quoted "{arg:NAME}"
// becomes the request's argument NAME as a JSON value (null when the request has none).
std::string ResolveEcho(std::string text, const std::string& requestBody, uint16_t port, int64_t now);

}
