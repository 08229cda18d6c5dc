#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;

// One sprite of an atlas, in atlas pixels. Borders make a sliced sprite's fixed edges;
// padding is empty space around the trimmed pixels.
struct UISpriteData {
    std::string name;
    int x { 0 }, y { 0 }, width { 0 }, height { 0 };
    int borderLeft { 0 }, borderRight { 0 }, borderTop { 0 }, borderBottom { 0 };
    int paddingLeft { 0 }, paddingRight { 0 }, paddingTop { 0 }, paddingBottom { 0 };
    bool HasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
    bool HasPadding() const { return (paddingLeft | paddingRight | paddingTop | paddingBottom) != 0; }
};

// A named sheet of sprites ("Atlas/kingflagref"); sprites are looked up by name.
class UIAtlas final {
public:
    explicit UIAtlas(std::string name) : m_name(std::move(name)) { }

    const std::string& Name() const { return m_name; }
    // A sprite of the same name is replaced.
    void AddSprite(UISpriteData sprite);
    bool RemoveSprite(std::string_view name);
    // Null when the atlas has no such sprite.
    const UISpriteData* GetSprite(std::string_view name) const;
    const std::vector<UISpriteData>& Sprites() const { return m_sprites; }
    std::vector<std::string> GetListOfSprites() const;

    std::shared_ptr<Material> SpriteMaterial() const { return m_material; }
    void SetSpriteMaterial(std::shared_ptr<Material> m) { m_material = std::move(m); }

private:
    std::string m_name;
    std::vector<UISpriteData> m_sprites;
    std::shared_ptr<Material> m_material;
};

}
