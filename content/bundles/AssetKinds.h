#pragma once
#include "content/bundles/AssetObject.h"
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ZR::AssetBundles {

// An asset of a kind we do not know: its bytes as stored.
struct RawAsset final {
    std::string name;
    std::vector<uint8_t> bytes;
};

// The asset kinds that manifests and bundle files name by the engine's type names, and
// how each is made from a bundle entry's bytes or found among the built-in resources:
//   Texture2D           engine::Texture2D          a PNG image
//   AudioClip           engine::AudioClip          the length in seconds, as decimal text
//   AnimationClip       engine::AnimationClip      the length in seconds, as decimal text
//   GameObject          engine::Template           child paths of the template, one a line
//   AnimatorController  engine::AnimatorController clip names, one a line
//   Material            engine::Material           the shader name
// Any other type name is a generic engine object (EngineObject), stored as a RawAsset.
class AssetKinds final {
public:
    struct Kind {
        std::string_view typeName;
        std::type_index type;
        AssetObject (*decode)(const std::string& name, std::span<const uint8_t> bytes);
        AssetObject (*loadBuiltIn)(const std::string& path);
    };

    static std::span<const Kind> Known();
    static const Kind* Find(std::string_view typeName);
    static const Kind* Find(std::type_index type);
    // The engine type of a type name; EngineObject for a name that is no known kind.
    static std::type_index TypeOf(std::string_view typeName);
    // An entry stored under a type name; nothing when its bytes are unreadable.
    static AssetObject Decode(std::string_view typeName, const std::string& name, std::span<const uint8_t> bytes);
    // The built-in resource at path as the type asks; for EngineObject the first kind
    // that has one, else the bytes of the file there.
    static AssetObject LoadBuiltIn(const std::string& path, std::type_index type);
};

}
