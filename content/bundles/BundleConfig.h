#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ZR::AssetBundles {

// Where bundles come from and how hard the queue tries. The two paths stay empty until
// AssetBundleProxy::InitServerAddress sets them from the endpoint table.
struct BundleConfig final {
    // Below a server root: the manifest and the bundle files.
    static constexpr std::string_view MANIFEST_PATH = "assets/v1.0/android/version.json";
    static constexpr std::string_view BUNDLE_PATH = "assets/v1.0/android/bundle/";

    inline static std::string BUNDLE_CDN_PATH;
    inline static std::string BUNDLE_SERVER_PATH;
    static constexpr int32_t MAX_DOWNLOAD_THREAD = 1;
    static constexpr int32_t RETRY_COUNT = 1;
};

}
