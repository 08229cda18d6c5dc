#pragma once
#include "engine/SceneObject.h"
#include <memory>

// The template of a page whose feature comes later: a content that shows nothing, at the
// windows' common size.
void BuildEmptyContent(const std::shared_ptr<engine::SceneObject>& root);
