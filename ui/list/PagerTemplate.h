#pragma once
#include "engine/SceneObject.h"
#include <memory>

class PagedListView;

// A pager's parts in a built-in template: the points' parent at points, the template point
// (a 20 x 20 sprite with its "off" and "on" lights) under pointHolder, and an arrow either
// side at plus and minus arrowX, height arrowY, swaying 10 outwards. Returns the template point.
namespace PagerTemplate {

std::shared_ptr<engine::SceneObject> Build(const std::shared_ptr<PagedListView>& view, const std::shared_ptr<engine::SceneObject>& root,
    const std::shared_ptr<engine::SceneObject>& pointHolder, engine::Vector3 points, float arrowX, float arrowY = 0);

}
