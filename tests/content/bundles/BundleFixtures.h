/*
 * Defines the test bundles once and derives from them both the packed files and the manifest text,
 * so the two agree. FixtureBundles gives the contents, BundleBytes packs one bundle,
 * FixtureManifest adds size and digests computed from the packed bytes, and ManifestJson writes
 * the result as text. A test can alter the entries between the last two steps to make the manifest
 * disagree with what the server holds. Nothing is kept between calls: each one builds its data
 * again.
 */
#pragma once
#include "core/text/Digest.h"
#include "tests/support/SourcePaths.h"
#include "content/bundles/AssetBundle.h"
#include "engine/render/Texture.h"
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The small content bundles the devserver serves under assets/v1.0/android/, and the
// manifest describing them. The bundle files are built from these definitions; run
// content_tests with ZR_WRITE_BUNDLE_FIXTURES=1 to write them again after a change.
namespace bundletest {

// The key is what callers ask for, and deps holds keys of other assets, not bundle names. Only
// key, type and data go into the packed file; file and deps appear in the manifest alone.
struct FixtureAsset {
    std::string key;
    std::string file; // the manifest's asset name, with its extension
    std::string type;
    std::vector<std::string> deps;
    std::vector<uint8_t> data;
};

struct FixtureBundle {
    std::string name;
    bool isVariant { false };
    std::vector<FixtureAsset> assets;
};

// A manifest entry as a test may bend it (a wrong size, a missing file).
struct ManifestBundle {
    std::string name;
    std::string hash;
    // Length of the packed file in bytes.
    int64_t size { 0 };
    bool isVariant { false };
    std::vector<FixtureAsset> assets;
    std::string sha256; // empty: the manifest gives none
};

// Lies below the same world folder that the test environment hands to the devserver.
inline std::filesystem::path WorldAssets()
{
    return std::filesystem::path(ZR_DEVSERVER_WORLD) / "http" / "assets" / "v1.0" / "android";
}

inline std::vector<uint8_t> Text(const std::string& s) { return { s.begin(), s.end() }; }

// A picture of one colour. The tests recognise a decoded picture by its size, so the fixtures
// differ in width.
inline std::vector<uint8_t> Png(int width, int height, engine::Color32 colour)
{
    engine::Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel32(x, y, colour);
    return texture.EncodeToPNG();
}

// The order matters: tests pick bundles by index, such as 0 for ui/common and 3 for the variant.
// They also check the widths 2 and 4 of gold and food.
inline std::vector<FixtureBundle> FixtureBundles()
{
    return {
        { "ui/common", false, {
            { "ui/icons/gold", "ui/icons/gold.png", "Texture2D", {}, Png(2, 2, { 255, 200, 0, 255 }) },
            { "ui/icons/food", "ui/icons/food.png", "Texture2D", {}, Png(4, 2, { 0, 160, 40, 255 }) },
            { "ui/materials/gray", "ui/materials/gray.mat", "Material", {}, Text("Unlit/Transparent Colored (Gray)") },
        } },
        { "prefabs/city/farm", false, {
            { "prefabs/city/farm", "prefabs/city/farm.prefab", "GameObject", { "ui/icons/food" }, Text("roof\nroof/smoke\nsign\n") },
        } },
        { "sounds/effects", false, {
            { "Sounds/sfx_jackpot", "Sounds/sfx_jackpot.ogg", "AudioClip", {}, Text("1.5") },
            { "Sounds/sfx_spin", "Sounds/sfx_spin.ogg", "AudioClip", {}, Text("0.5") },
        } },
        { "variants/hd/badge", true, {
            { "variants/badge", "variants/badge.prefab", "GameObject", {}, Text("frame\n") },
            { "variants/badge_tex", "variants/badge_tex.png", "Texture2D", {}, Png(3, 3, { 90, 90, 255, 255 }) },
        } },
    };
}

inline std::vector<uint8_t> BundleBytes(const FixtureBundle& bundle)
{
    std::vector<ZR::AssetBundles::AssetBundle::Entry> entries;
    for (const auto& asset : bundle.assets)
        entries.push_back({ asset.key, asset.type, asset.data });
    return ZR::AssetBundles::AssetBundle::Pack(entries);
}

// The build identity the bundle tool writes: FNV-1a 64 of the file, in hex.
inline std::string HashOf(const std::vector<uint8_t>& bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits and the closing zero. Padding keeps leading zeros, so the text has the
    // same length for every value.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

inline std::vector<ManifestBundle> FixtureManifest()
{
    std::vector<ManifestBundle> out;
    for (const auto& bundle : FixtureBundles()) {
        auto bytes = BundleBytes(bundle);
        // A view into bytes, not a copy, so it may only be used while bytes lives in this pass of
        // the loop.
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        out.push_back({ bundle.name, HashOf(bytes), static_cast<int64_t>(bytes.size()), bundle.isVariant, bundle.assets, Utils::Sha256Hex(text) });
    }
    return out;
}

// Adds the quotes and escapes nothing, so the text must not contain quotes or backslashes.
inline std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Separators are written before each element except the first, so no list ends in a comma. The
// farm's asset, for example, becomes
// "prefabs/city/farm":{"name":"prefabs/city/farm.prefab","type":"GameObject","deps":["ui/icons/food"]}.
inline std::string ManifestJson(const std::vector<ManifestBundle>& bundles)
{
    std::string out = "{\"bundles\":[";
    for (size_t i = 0; i < bundles.size(); ++i) {
        const auto& b = bundles[i];
        // The std::string around the name label is needed because two character pointers cannot be
        // joined with +. An empty sha256 leaves the whole field out.
        out += (i ? ",\n" : "\n") + std::string("{\"name\":") + Quoted(b.name) + ",\"hash\":" + Quoted(b.hash) + ",\"size\":" + std::to_string(b.size)
            + (b.sha256.empty() ? std::string() : ",\"sha256\":" + Quoted(b.sha256)) + ",\"isVariant\":" + (b.isVariant ? "true" : "false") + ",\"content\":{";
        for (size_t j = 0; j < b.assets.size(); ++j) {
            const auto& a = b.assets[j];
            out += (j ? "," : "") + Quoted(a.key) + ":{\"name\":" + Quoted(a.file) + ",\"type\":" + Quoted(a.type) + ",\"deps\":[";
            for (size_t k = 0; k < a.deps.size(); ++k)
                out += (k ? "," : "") + Quoted(a.deps[k]);
            out += "]}";
        }
        out += "}}";
    }
    return out + "\n]}\n";
}

}
