#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Base64 and MD5 of texts, over their UTF-8 bytes.
namespace Utils {

// Standard Base64 decoding, the bytes read as UTF-8 text (an ill-formed byte becomes
// U+FFFD); nothing for text that is not Base64.
std::optional<std::string> Base64ToString(std::string_view base64str);
// Standard Base64 decoding to bytes; nothing for text that is not Base64.
std::optional<std::vector<uint8_t>> Base64ToBytes(std::string_view base64str);
// Standard Base64 with padding and no line breaks.
std::string StringToBase64(std::string_view str);

// The MD5 digest as 32 lower-case hexadecimal digits (the signature "v" of signed requests).
std::string Md5Sum(std::string_view strToEncrypt);
std::string String2MD5Hash(std::string_view input);
// The SHA-256 digest as 64 lower-case hexadecimal digits (a download's check).
std::string Sha256Hex(std::string_view bytes);
// HMAC-SHA256 of message under key, as 64 lower-case hexadecimal digits (the development
// store's receipts).
std::string HmacSha256Hex(std::string_view key, std::string_view message);

}
