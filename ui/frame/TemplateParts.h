#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include <memory>
#include <string>

class ListViewItemMoreLoading;
class ZRListView;
class UIHelpContent;

// The small pieces every built-in template is made of, so that each feature's template
// source states only its own layout.
namespace TemplateParts {

using Obj = std::shared_ptr<engine::SceneObject>;

// A widget of the given size anchored at its top left, on o itself.
void Area(const Obj& o, int width, int height);
// Places a page laid out around its centre where the window shows it: the window puts a
// page's origin at its own top-left corner, from the size in the page's layout marker, so
// each child of the page (and the path of its position tween) moves by half that size.
// Call it once the page is built.
void CentreOnWindow(const Obj& page);
// An empty child at a local position.
Obj Child(const Obj& parent, const std::string& name, engine::Vector3 at = {});
// A label in the templates' common font size that grows with its text.
std::shared_ptr<engine::UILabel> Label(const Obj& parent, const std::string& name, engine::Vector3 at = {});
// A sprite of the given size.
std::shared_ptr<engine::UISprite> Sprite(const Obj& parent, const std::string& name, engine::Vector3 at = {}, int width = 40, int height = 40);
// A square picture of the given side.
std::shared_ptr<engine::UITexture> Picture(const Obj& parent, const std::string& name, engine::Vector3 at, int size);
// A 160 x 60 button calling method on target.
std::shared_ptr<engine::UIButton> Button(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target,
    const std::string& method);
// A progress bar over its foreground sprite of the given size.
std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at, int width, int height = 20);
// A help panel's template, hidden, for a view to copy: title and its background, text,
// and a mask that takes the taps around it.
std::shared_ptr<UIHelpContent> HelpPanel(const Obj& parent);
// A vertical list whose top left stands at at: its rows width wide and rowHeight tall,
// seen through a soft-clipped view viewHeight tall that scrolls it.
std::shared_ptr<ZRListView> ScrollList(const Obj& parent, engine::Vector3 at, float width, float rowHeight, float viewHeight);
// A list's load-more row of width x height, hidden: a tap loads the next page, and with
// loadsInView so does its spinner coming into the list's view.
std::shared_ptr<ListViewItemMoreLoading> LoadMoreRow(const Obj& parent, const std::string& name, float width, float height, bool loadsInView);

} // namespace TemplateParts
