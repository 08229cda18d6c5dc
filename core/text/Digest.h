#pragma once
#include <optional>
#include <string>
#include <string_view>

// Base64 and MD5 of texts, over their UTF-8 bytes.
namespace Utils {

// Standard Base64 decoding; nothing for text that is not Base64. The bytes are returned
// as they are (read as UTF-8 by the caller).
std::optional<std::string> Base64ToString(std::string_view base64str);
// Standard Base64 with padding and no line breaks.
std::string StringToBase64(std::string_view str);

// The MD5 digest as 32 lower-case hexadecimal digits (the signature "v" of signed requests).
std::string Md5Sum(std::string_view strToEncrypt);
std::string String2MD5Hash(std::string_view input);

}
