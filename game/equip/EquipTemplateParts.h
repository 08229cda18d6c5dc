#pragma once
#include "engine/SceneObject.h"
#include <memory>

// What the equipment templates share beyond the common parts.
namespace EquipTemplateParts {

// A list row drawn around its middle, moved onto the list's placing by its top-left
// corner, with its collider over the row and under the row's own buttons. Call it once
// the row is built.
void RowFromTopLeft(const std::shared_ptr<engine::SceneObject>& row, float width, float height);

}
