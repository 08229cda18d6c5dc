/*
 * Converts between bytes and Base64 and produces hexadecimal digests, with OpenSSL doing the work.
 * Decoding reports bad input as nothing, whereas the digest functions report an OpenSSL failure as
 * an empty text, which cannot be mistaken for a digest because a real one has a fixed, non-zero
 * length. The plain digests share one helper that takes the algorithm, and they and the HMAC share
 * the hexadecimal writer.
 */
#include "core/text/Digest.h"
#include "core/utils/Utf8Decode.h"
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <array>
#include <climits>
#include <memory>

namespace Utils {

std::optional<std::vector<uint8_t>> Base64ToBytes(std::string_view base64str)
{
    // The decoder takes whole groups of four characters and an int length.
    if (base64str.size() % 4 != 0 || base64str.size() > static_cast<size_t>(INT_MAX))
        return std::nullopt;
    if (base64str.empty())
        return std::vector<uint8_t>();
    std::vector<uint8_t> out(base64str.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(base64str.data()), static_cast<int>(base64str.size()));
    if (n < 0)
        return std::nullopt;
    // EVP_DecodeBlock accepts "=" anywhere and counts padding as zero bytes: allow it only
    // at the end, one or two, and drop those bytes.
    size_t padding = 0;
    // The text holds at least four characters here, so looking back two stays inside it.
    while (padding < 2 && base64str[base64str.size() - 1 - padding] == '=')
        ++padding;
    if (base64str.substr(0, base64str.size() - padding).find('=') != std::string_view::npos)
        return std::nullopt;
    // "TQ==" decodes to three bytes with a padding of 2, which leaves the single byte "M".
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

std::optional<std::string> Base64ToString(std::string_view base64str)
{
    auto bytes = Base64ToBytes(base64str);
    if (!bytes)
        return std::nullopt;
    return ZR::ValidUtf8(std::string(bytes->begin(), bytes->end()));
}

std::string StringToBase64(std::string_view str)
{
    // Each started group of three bytes becomes four characters. The extra byte is for the
    // terminating NUL that EVP_EncodeBlock writes but does not count in n, so the resize drops it.
    std::string out((str.size() + 2) / 3 * 4 + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(str.data()), static_cast<int>(str.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

namespace {
std::string Hex(const unsigned char* digest, unsigned int size)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, and always two digits: the byte 10 becomes "0a".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

std::string HexDigest(std::string_view bytes, const EVP_MD* kind)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr) != 1)
        return std::string();
    return Hex(digest.data(), size);
}
}

std::string HmacSha256Hex(std::string_view key, std::string_view message)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int size = 0;
    // HMAC takes the key length as an int, so a longer key is refused before the cast.
    if (key.size() > INT_MAX
        || !HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()), message.size(),
            digest.data(), &size))
        return std::string();
    return Hex(digest.data(), size);
}

std::string Md5Sum(std::string_view strToEncrypt) { return HexDigest(strToEncrypt, EVP_md5()); }

std::string Sha256Hex(std::string_view bytes) { return HexDigest(bytes, EVP_sha256()); }

std::string String2MD5Hash(std::string_view input)
{
    return Md5Sum(input);
}

}
