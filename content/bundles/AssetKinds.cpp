/*
 * Turns stored bytes or built-in resources into typed assets through one table, whose rows tie a
 * type name and an engine type to a decoder and a built-in loader. Decode picks the row by name
 * and LoadBuiltIn by type; what has no row is handled as raw bytes or as nothing. The decoders
 * share the small text helpers at the top and report unreadable bytes as an empty AssetObject.
 */
#include "content/bundles/AssetKinds.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace ZR::AssetBundles {

namespace {
// The view borrows the bytes, so it must not outlive them.
std::string_view Text(std::span<const uint8_t> bytes)
{
    return { reinterpret_cast<const char*>(bytes.data()), bytes.size() };
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Trimming also drops the CR of CR LF line ends, and blank lines are left out: "a\r\n\n b" gives
// "a" and "b". The strings are copies and may outlive the bytes.
std::vector<std::string> Lines(std::span<const uint8_t> bytes)
{
    std::vector<std::string> out;
    std::string_view rest = Text(bytes);
    while (!rest.empty()) {
        auto end = rest.find('\n');
        auto line = Trim(rest.substr(0, end));
        if (!line.empty())
            out.emplace_back(line);
        // A last line without a line feed has no end position; emptying the rest is what stops the
        // loop there.
        rest = end == std::string_view::npos ? std::string_view {} : rest.substr(end + 1);
    }
    return out;
}

std::optional<float> Seconds(std::span<const uint8_t> bytes)
{
    auto text = Trim(Text(bytes));
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "2.5\n" gives 2.5 after trimming, while "2.5s", "-1" and
    // an empty text give nothing. from_chars also accepts "inf" and "nan", hence the finite check.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// Engine objects are named after the last part of their path.
std::string ShortName(const std::string& path)
{
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

AssetObject DecodeTexture(const std::string& name, std::span<const uint8_t> bytes)
{
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    if (!texture->LoadImage(bytes.data(), bytes.size()))
        return {};
    texture->SetName(ShortName(name));
    return AssetObject::Of(texture);
}

AssetObject DecodeAudio(const std::string& name, std::span<const uint8_t> bytes)
{
    auto length = Seconds(bytes);
    // This tests whether a length was read, not its value, so a clip of 0 seconds is valid.
    return length ? AssetObject::Of(std::make_shared<engine::AudioClip>(ShortName(name), *length)) : AssetObject {};
}

AssetObject DecodeAnimation(const std::string& name, std::span<const uint8_t> bytes)
{
    auto length = Seconds(bytes);
    if (!length)
        return {};
    return AssetObject::Of(std::make_shared<engine::AnimationClip>(engine::AnimationClip { ShortName(name), *length, false }));
}

// Decoding creates no scene objects; it only stores a function that adds the children to a given
// root. That function keeps its own copy of the paths, since it may run after the bytes are gone.
AssetObject DecodeTemplate(const std::string& name, std::span<const uint8_t> bytes)
{
    auto paths = Lines(bytes);
    auto build = [paths](const std::shared_ptr<engine::SceneObject>& root) {
        for (const auto& path : paths) {
            auto parent = root;
            std::string_view rest = path;
            while (!rest.empty() && parent) {
                auto slash = rest.find('/');
                std::string part(rest.substr(0, slash));
                rest = slash == std::string_view::npos ? std::string_view {} : rest.substr(slash + 1);
                // Empty parts are skipped, so "a//b" builds the same as "a/b".
                if (part.empty())
                    continue;
                // Looking before creating lets paths share parents: "a/b" creates a and b, then
                // "a/c" finds a and adds only c.
                auto child = parent->Find(part);
                parent = child ? child : engine::SceneObject::Create(part, parent);
            }
        }
    };
    return AssetObject::Of(std::make_shared<engine::Template>(engine::Template { ShortName(name), build }));
}

AssetObject DecodeController(const std::string& name, std::span<const uint8_t> bytes)
{
    auto controller = std::make_shared<engine::AnimatorController>(ShortName(name));
    // The entry holds names only, so the clips get length 0; an empty entry gives a controller to
    // which no clips were added.
    for (auto& clip : Lines(bytes))
        controller->AddClip(engine::AnimationClip { clip, 0, false });
    return AssetObject::Of(controller);
}

AssetObject DecodeMaterial(const std::string& name, std::span<const uint8_t> bytes)
{
    // Trimmed so that a line break at the end of the entry does not become part of the shader
    // name.
    auto material = engine::Material::Create(std::string(Trim(Text(bytes))));
    if (!material)
        return {};
    material->SetName(ShortName(name));
    return AssetObject::Of(material);
}

AssetObject DecodeRaw(const std::string& name, std::span<const uint8_t> bytes)
{
    return AssetObject::Of(std::make_shared<RawAsset>(RawAsset { ShortName(name), { bytes.begin(), bytes.end() } }));
}

template <typename T>
AssetObject BuiltIn(const std::string& path)
{
    return AssetObject::Of(engine::Resources::Load<T>(path));
}

AssetObject BuiltInTemplate(const std::string& path)
{
    return AssetObject::Of(engine::Resources::LoadTemplate(path));
}

// Row order is also precedence: LoadBuiltIn for EngineObject returns the first hit, so a texture
// wins over a material at the same path. A new kind needs a row here and a larger array size.
const std::array<AssetKinds::Kind, 6> kKinds { {
    { "Texture2D", typeid(engine::Texture2D), &DecodeTexture, &BuiltIn<engine::Texture2D> },
    { "AudioClip", typeid(engine::AudioClip), &DecodeAudio, &BuiltIn<engine::AudioClip> },
    { "AnimationClip", typeid(engine::AnimationClip), &DecodeAnimation, &BuiltIn<engine::AnimationClip> },
    { "GameObject", typeid(engine::Template), &DecodeTemplate, &BuiltInTemplate },
    { "AnimatorController", typeid(engine::AnimatorController), &DecodeController, &BuiltIn<engine::AnimatorController> },
    { "Material", typeid(engine::Material), &DecodeMaterial, &BuiltIn<engine::Material> },
} };
}

std::span<const AssetKinds::Kind> AssetKinds::Known() { return kKinds; }

const AssetKinds::Kind* AssetKinds::Find(std::string_view typeName)
{
    // The match is exact and case-sensitive; the pointer leads into the static table, so callers
    // do not own it.
    for (const auto& kind : kKinds)
        if (kind.typeName == typeName)
            return &kind;
    return nullptr;
}

const AssetKinds::Kind* AssetKinds::Find(std::type_index type)
{
    for (const auto& kind : kKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

std::type_index AssetKinds::TypeOf(std::string_view typeName)
{
    const Kind* kind = Find(typeName);
    return kind ? kind->type : std::type_index(typeid(EngineObject));
}

AssetObject AssetKinds::Decode(std::string_view typeName, const std::string& name, std::span<const uint8_t> bytes)
{
    const Kind* kind = Find(typeName);
    // An unknown type name is no failure: its bytes come back as a RawAsset, even when there are
    // none.
    return kind ? kind->decode(name, bytes) : DecodeRaw(name, bytes);
}

AssetObject AssetKinds::LoadBuiltIn(const std::string& path, std::type_index type)
{
    // A type with a row gets that row's answer, even an empty one, and does not fall back to raw
    // bytes.
    if (const Kind* kind = Find(type))
        return kind->loadBuiltIn(path);
    if (type == typeid(RawAsset) || type == typeid(EngineObject)) {
        // RawAsset skips the typed loaders and goes straight to the bytes; EngineObject reaches
        // the bytes only when no row finds anything.
        if (type == typeid(EngineObject))
            for (const auto& kind : kKinds)
                if (auto found = kind.loadBuiltIn(path))
                    return found;
        if (auto bytes = engine::Resources::LoadBytes(path))
            return DecodeRaw(path, *bytes);
    }
    return {};
}

}
