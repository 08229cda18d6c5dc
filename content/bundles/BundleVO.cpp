/*
 * Turns the manifest text into a BundleVO. Parse hands each element of the "bundles" list to
 * ReadBundle, which hands each entry of "content" to ReadAsset. Both return nothing for an element
 * they refuse, so a bad entry costs only itself and the rest of the manifest stays usable. Names
 * and hashes go through IsSafeName and IsSafeHash here, before other code builds paths from them;
 * CacheManager applies the same checks to its file names.
 */
#include "content/bundles/BundleVO.h"
#include "core/json/JsonUtil.h"
#include "core/logging/ZRLog.h"
#include <algorithm>
#include <boost/json.hpp>

namespace ZR::AssetBundles {

namespace {
std::optional<std::string> StringField(const boost::json::object& o, std::string_view key)
{
    const auto* v = o.if_contains(key);
    if (!v || !v->is_string())
        return std::nullopt;
    return std::string(v->get_string());
}

std::optional<BundleVO::Asset> ReadAsset(const std::string& bundle, const std::string& key, const boost::json::value& v)
{
    if (!BundleVO::IsSafeName(key)) {
        ZRLog::PrintfError("[Bundle manifest] unsafe asset key skipped in " + bundle + ": " + key);
        return std::nullopt;
    }
    const auto* o = v.if_object();
    auto name = o ? StringField(*o, "name") : std::nullopt;
    if (!name) {
        ZRLog::PrintfError("[Bundle manifest] asset without a name skipped in " + bundle + ": " + key);
        return std::nullopt;
    }
    BundleVO::Asset asset;
    // Without a dot, find gives npos and substr keeps the whole name. "ui/icon.png" becomes
    // "ui/icon", but "v1.2/icon" becomes "v1".
    asset.name = name->substr(0, name->find('.'));
    // Checked after the cut, because the cut can leave nothing: ".png" becomes an empty name,
    // which is refused.
    if (!BundleVO::IsSafeName(asset.name)) {
        ZRLog::PrintfError("[Bundle manifest] unsafe asset name skipped in " + bundle + ": " + *name);
        return std::nullopt;
    }
    asset.type = StringField(*o, "type").value_or("");
    // A dependency that is no string or has a refused name is dropped without a log line; the
    // asset stays.
    if (const auto* deps = o->if_contains("deps"); deps && deps->is_array())
        for (const auto& dep : deps->get_array())
            if (dep.is_string() && BundleVO::IsSafeName(dep.get_string()))
                asset.deps.emplace_back(dep.get_string());
    return asset;
}

std::optional<BundleVO::Bundle> ReadBundle(size_t index, const boost::json::value& v)
{
    const auto* o = v.if_object();
    auto name = o ? StringField(*o, "name") : std::nullopt;
    auto hash = o ? StringField(*o, "hash") : std::nullopt;
    const auto* size = o ? o->if_contains("size") : nullptr;
    const std::string where = name ? *name : "#" + std::to_string(index);
    if (!name || !hash || !size || !size->is_number()) {
        ZRLog::PrintfError("[Bundle manifest] bundle without name, hash or size skipped: " + where);
        return std::nullopt;
    }
    if (!BundleVO::IsSafeName(*name) || !BundleVO::IsSafeHash(*hash)) {
        ZRLog::PrintfError("[Bundle manifest] unsafe bundle name or hash skipped: " + where);
        return std::nullopt;
    }
    boost::system::error_code ec;
    // With ec, a number that int64_t cannot hold exactly, such as 1.5, is reported here instead of
    // thrown.
    int64_t bytes = size->to_number<int64_t>(ec);
    if (ec || bytes < 0) {
        ZRLog::PrintfError("[Bundle manifest] bad size skipped: " + where);
        return std::nullopt;
    }
    // Filled by position, so the order must follow the members of BundleVO::Bundle.
    BundleVO::Bundle bundle { *name, *hash, bytes, false, {}, {} };
    if (auto digest = StringField(*o, "sha256")) {
        // LoadManager compares digests as text, so only one spelling is accepted. A refused digest
        // does not cost the bundle: sha256 stays empty and only the length is compared.
        const bool hex = digest->size() == 64
            && std::all_of(digest->begin(), digest->end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
        if (hex)
            bundle.sha256 = std::move(*digest);
        else
            ZRLog::PrintfError("[Bundle manifest] a digest that is no SHA-256 in hex ignored: " + where);
    }
    if (const auto* variant = o->if_contains("isVariant"); variant && variant->is_bool())
        bundle.isVariant = variant->get_bool();
    if (const auto* content = o->if_contains("content"); content && content->is_object()) {
        for (const auto& entry : content->get_object()) {
            std::string key(entry.key());
            if (auto asset = ReadAsset(bundle.name, key, entry.value()))
                bundle.content.emplace_back(std::move(key), std::move(*asset));
        }
    }
    return bundle;
}
}

bool BundleVO::IsSafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/')
        return false;
    // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
    // and pass for control characters.
    for (char c : name)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    size_t start = 0;
    // Only a whole segment equal to ".." is refused: "a/../b" fails, "a..b" passes. For "a/" start
    // reaches size(), where substr still gives a valid empty segment.
    while (start <= name.size()) {
        auto end = name.find('/', start);
        if (name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) == "..")
            return false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return true;
}

bool BundleVO::IsSafeHash(std::string_view hash)
{
    if (hash.empty())
        return false;
    for (char c : hash)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

std::optional<BundleVO> BundleVO::Parse(std::string_view text)
{
    auto value = JsonUtil::Parse(text, "bundle manifest");
    if (!value)
        return std::nullopt;
    const auto* root = value->if_object();
    const auto* list = root ? root->if_contains("bundles") : nullptr;
    if (!list || !list->is_array()) {
        ZRLog::PrintfError("[Bundle manifest] no \"bundles\" list");
        return std::nullopt;
    }
    BundleVO vo;
    const auto& array = list->get_array();
    for (size_t i = 0; i < array.size(); ++i)
        if (auto bundle = ReadBundle(i, array[i]))
            vo.bundles.push_back(std::move(*bundle));
    return vo;
}

}
