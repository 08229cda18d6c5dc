#pragma once
#include "content/GDSManager.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}
class ZRListViewShadow;

// The scroll area of the research and skill tree templates: clipped, scrolling sideways,
// with a shadow at each edge; the nodes go under treeRoot, one icon in from the left edge,
// four a column within the area's height (it scrolls only sideways).
namespace TreeTemplate {

inline constexpr int NODES_A_COLUMN = 4;
inline constexpr float NODE_SPACING_X = 200;
inline constexpr float NODE_SPACING_Y = 115;
// The first row's centre below the area's top: its grade badge just inside.
inline constexpr float FIRST_ROW_Y = 70;

struct Area {
    std::shared_ptr<engine::SceneObject> content, treeRoot;
    std::shared_ptr<ZRListViewShadow> shadow;
};

Area Build(const std::shared_ptr<engine::SceneObject>& root, int iconSize);

// Where the index-th node stands under treeRoot: down a column, then the next column.
engine::Vector3 NodeAt(int index);

// A tree page on root: the scroll area, the nodes placeNodes(treeRoot) puts in it, then
// the view and its mediator.
template <typename View, typename PlaceNodes>
void Page(const std::shared_ptr<engine::SceneObject>& root, int iconSize, PlaceNodes&& placeNodes)
{
    auto view = std::make_shared<View>();
    const auto area = Build(root, iconSize);
    view->content = area.content;
    view->treeRoot = area.treeRoot;
    view->shadow = area.shadow;
    placeNodes(area.treeRoot);
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// place(id, at) for each row of the table whose TYPE is kind, in table order, each at the
// next node's place.
template <typename Table, typename Place>
void PlaceRows(Table& (GDSManager::*table)(), int32_t kind, Place&& place)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return;
    int index = 0;
    try {
        for (const auto& [id, row] : ((*gds).*table)()) {
            if (!row || row->TYPE != kind)
                continue;
            place(id, NodeAt(index++));
        }
    } catch (const std::exception&) {
        // A table that does not load draws an empty tree.
    }
}

// The face of a node: its icon over a background, the grade badge at the icon's top left
// and the level under it over a background.
struct Face {
    std::shared_ptr<engine::UITexture> ico;
    std::shared_ptr<engine::UISprite> grade;
    std::shared_ptr<engine::UILabel> level;
};
Face BuildFace(const std::shared_ptr<engine::SceneObject>& o, int iconSize);

// Attaches node to o behind a tap the icon's size that calls method on it.
void AttachTapped(const std::shared_ptr<engine::SceneObject>& o, int iconSize, const std::shared_ptr<engine::Component>& node, const std::string& method);

}
