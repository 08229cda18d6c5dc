#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <memory>

namespace engine {
class Texture;
class UILabel;
class UITexture;
}

// One cell of an item grid: the item's icon on the cell's body, and a description part that
// takes the body's place while shown.
class GridItem : public engine::Cloneable<GridItem> {
public:
    engine::Weak<engine::SceneObject> body;
    // The item id shown.
    int _id { 0 };
    engine::Weak<engine::UITexture> _ico;
    engine::Weak<engine::SceneObject> desc;
    engine::Weak<engine::UILabel> descText;

    // Finds the icon ("ico" under the body) and the description part ("desc" with its label
    // "text", then hidden) while they are not known.
    virtual void initUI(const std::shared_ptr<engine::SceneObject>& parent);
    // The item's description in place of the body.
    virtual void showDesc();
    // Between description and body; nothing without a description part.
    virtual void onItemDesc();

    void setIco(std::shared_ptr<engine::Texture> texture);
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    bool isDescShowed() const;
    void hideDesc();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "GridItem"; }
};
