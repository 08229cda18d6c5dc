#pragma once
#include "engine/SceneObject.h"
#include <optional>
#include <string>

// One page of a page container. A page without id (or title) has none at all, which is
// not the same as an empty text. The content object is not owned by the page.
struct ZRPageView final {
    std::optional<std::string> id;
    std::optional<std::string> title;
    engine::Weak<engine::SceneObject> content;
};
