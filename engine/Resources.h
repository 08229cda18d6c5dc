#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class SceneObject;
struct Template;

// Built-in resources by path: object templates (C++ builders), text and byte assets
// from the assets folder, and typed assets (textures, sounds, fonts, data assets)
// registered directly or made by a loader for their type. A missing path is null.
class Resources final {
public:
    using Builder = std::function<void(const std::shared_ptr<SceneObject>& root)>;

    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    static void RegisterTemplate(const std::string& path, Builder build);
    static std::shared_ptr<Template> LoadTemplate(const std::string& path);

    // assets/<path> as is, or with one of .txt .json .csv .bytes .xml added.
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);

    template <typename T>
    static void Register(const std::string& path, std::shared_ptr<T> asset)
    {
        RegisterAny(typeid(T), path, std::static_pointer_cast<void>(std::move(asset)));
    }
    // A loader makes assets of one type on demand (for example textures from image files).
    template <typename T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader)
    {
        RegisterLoaderAny(typeid(T), [loader = std::move(loader)](const std::string& p) { return std::static_pointer_cast<void>(loader(p)); });
    }
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path)
    {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
    }

    static void UnloadUnusedAssets();
    static int UnloadCount();
    // Forgets every registration (tests).
    static void Clear();

private:
    static void RegisterAny(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
    static void RegisterLoaderAny(std::type_index type, std::function<std::shared_ptr<void>(const std::string&)> loader);
    static std::shared_ptr<void> LoadAny(std::type_index type, const std::string& path);
};

}
