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
    // A failed bundle is asked again after this wait, doubled after each failure up to
    // RETRY_WAIT_MAX (1 s, 2 s, 4 s), as the static tables are: a digest refused or a bad
    // redirect answers the same at once, and asking again at once only floods the host.
    static constexpr float RETRY_WAIT = 1; // seconds
    static constexpr float RETRY_WAIT_MAX = 4;
};

}
