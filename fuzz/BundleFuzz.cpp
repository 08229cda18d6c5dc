// A downloaded content bundle: the container opened and every asset in it decoded
// (textures, sounds, animations, templates, controllers, materials). Text that is no
// container is read as the bundle manifest, the other file the bundle system downloads.
#include "fuzz/FuzzTarget.h"
#include "content/bundles/AssetBundle.h"
#include "content/bundles/BundleVO.h"
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ZR::AssetBundles;
    const std::span<const uint8_t> bytes(data, size);
    if (size < 4 || fuzz::Text(data, 4) != "ZRAB") {
        (void)BundleVO::Parse(fuzz::Text(data, size));
        return 0;
    }
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(bytes, &error);
    if (!bundle) {
        fuzz::Check(!error.empty(), "a refused bundle says why");
        return 0;
    }
    (void)bundle->MainAsset();
    for (const auto& name : bundle->GetAllAssetNames()) {
        auto first = bundle->LoadAsset(name, typeid(EngineObject));
        auto again = bundle->LoadAsset(name, typeid(EngineObject));
        fuzz::Check(first.object == again.object, "an asset is decoded once");
    }
    bundle->Unload();
    return 0;
}
