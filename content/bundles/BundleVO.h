#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZR::AssetBundles {

// The bundle manifest, version.json:
//   {"bundles": [{"name", "hash", "size", "sha256", "isVariant", "content": {key: {"name", "type", "deps"}}}]}
// "sha256" (the bundle file's digest, 64 lower-case hex digits) may be absent.
// Bundles and each bundle's content keep the manifest's order, which decides ties.
struct BundleVO {
    struct Asset {
        std::string name; // without its extension: everything from the first "." goes
        std::string type;
        std::vector<std::string> deps;
    };
    struct Bundle {
        std::string name;
        std::string hash;
        int64_t size { 0 };
        bool isVariant { false };
        std::vector<std::pair<std::string, Asset>> content;
        std::string sha256; // empty when the manifest gives none
    };
    std::vector<Bundle> bundles;

    // Nothing (logged) for a text that is no manifest. A bundle or asset whose name or
    // hash could lead a file or resource path out of its folder, or that lacks a field
    // it needs, is logged and left out.
    static std::optional<BundleVO> Parse(std::string_view text);

    // Relative, without "..", backslashes or control characters.
    static bool IsSafeName(std::string_view name);
    // Hexadecimal digits only.
    static bool IsSafeHash(std::string_view hash);
};

}
