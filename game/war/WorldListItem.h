#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>

namespace engine {
class UIAtlas;
class UILabel;
class UISprite;
}
namespace ZRClient {
struct ServerVO;
}

// One kingdom on the kingdom list: its name, king, open state and population band, and
// the king's flag, made on first use under the item's "btnWorld". A tap tells the list.
class WorldListItem final : public engine::Cloneable<WorldListItem> {
public:
    static constexpr std::string_view HOLDER = "btnWorld";
    static constexpr std::string_view FLAG_ATLAS = "Atlas/kingflagref";
    // The flag sprites' size in the atlas and on the item.
    static constexpr int FLAG_WIDTH = 80, FLAG_HEIGHT = 54;

    engine::Weak<engine::UILabel> worldName, worldKing, worldState;
    engine::Weak<engine::UISprite> flag;

    // Fills the labels (made when missing); the flag only for a kingdom with a king.
    void SetInfo(const ZRClient::ServerVO& server);
    // Destroys every child of "btnWorld"; the next fill makes them again.
    void Clear();
    // Sends "OnClickItem" up the view tree with this item.
    void OnClick();

    // The atlas of the kingdom flags, one sprite a flag name; registered once as a built-in
    // resource when nothing else has.
    static std::shared_ptr<engine::UIAtlas> FlagAtlas();

    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "WorldListItem"; }
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<engine::SceneObject> Holder() const;
};
