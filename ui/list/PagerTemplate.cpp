/*
 * Builds a pager's scene objects in code and stores them in the view's fields, where PagedListView
 * looks them up. Build makes the points' parent and the template point, then calls Arrow once for
 * each side.
 */
#include "ui/list/PagerTemplate.h"
#include "engine/tween/TweenPosition.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/PagedListView.h"
#include <string>

namespace PagerTemplate {

using TemplateParts::Obj;

namespace {

// method is a name, which has to match an entry in the view's Methods table; field receives the
// new arrow.
void Arrow(const Obj& root, const std::string& name, float x, float y, const std::shared_ptr<PagedListView>& view, const std::string& method,
    engine::Weak<engine::SceneObject>& field)
{
    auto arrow = TemplateParts::Button(root, name, { x, y, 0 }, view, method)->ObjectPtr();
    auto sway = arrow->AddComponent<engine::TweenPosition>();
    sway->From = { x, y, 0 };
    // The sign of x picks the direction: an arrow at -300 sways to -310, one at 300 to 310.
    sway->To = { x + (x < 0 ? -10.f : 10.f), y, 0 };
    field = arrow;
}

}

Obj Build(const std::shared_ptr<PagedListView>& view, const Obj& root, const Obj& pointHolder, engine::Vector3 points, float arrowX, float arrowY)
{
    view->pagePointsParent = TemplateParts::Child(root, "pagePointsParent", points);
    auto point = TemplateParts::Sprite(pointHolder, "pagePointTemp", {}, 20, 20)->ObjectPtr();
    // The children's names matter: initPagePoints and Point find the lights as "off" and "on".
    TemplateParts::Sprite(point, "off")->SetSpriteName("common_lightoff");
    TemplateParts::Sprite(point, "on")->SetSpriteName("common_lighton");
    view->pagePointTemp = point;
    Arrow(root, "leftArrow", -arrowX, arrowY, view, "OnClickLeftArrow", view->leftArrow);
    Arrow(root, "rightArrow", arrowX, arrowY, view, "OnClickRightArrow", view->rightArrow);
    return point;
}

}
