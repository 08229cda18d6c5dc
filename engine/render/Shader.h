#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ShaderPropertyType { Color, Vector, Float, Int, Texture };

// A shader known by name from the shader table, with the properties its materials
// have (so HasProperty answers as the real shader would) and its default queue.
// Content shaders that the built-in table lacks are registered by the content.
class Shader final {
public:
    struct Property {
        std::string name;
        ShaderPropertyType type;
    };

    // The one shader of that name; null when the table has none.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Adds or replaces a table entry; a shader already handed out keeps its old definition.
    static void Register(const std::string& name, std::vector<Property> properties, int renderQueue = 2000);

    Shader(std::string name, std::vector<Property> properties, int renderQueue);
    const std::string& Name() const { return m_name; }
    const std::vector<Property>& Properties() const { return m_properties; }
    bool HasProperty(const std::string& property) const;
    int RenderQueue() const { return m_queue; }
    int MaximumLOD() const { return m_maximumLod; }
    void SetMaximumLOD(int lod) { m_maximumLod = lod; }

private:
    std::string m_name;
    std::vector<Property> m_properties;
    int m_queue;
    int m_maximumLod { -1 };
};

}
