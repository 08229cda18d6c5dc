#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// The 8-character constant that ends every signed digest "v". A deployment setting,
// never a literal in the code: the environment variable ZR_SIGNING_KEY, else
// "signing_key" in the client configuration (config.json in the persistent folder),
// else the built-in configuration "config/client" (assets/config/client.json, which
// holds the development servers' value). Never logged.
namespace SigningKey {

inline constexpr std::string_view ENVIRONMENT = "ZR_SIGNING_KEY";

// The key in force; read once, then kept until Reset.
const std::string& Get();
// Forgets the key read (tests, and a changed environment).
void Reset();

// The lower-case MD5 hex of the fields joined without separators, then the key.
std::string Sign(std::initializer_list<std::string_view> fields);

}
