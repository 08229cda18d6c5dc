#pragma once
#include "engine/SceneObject.h"
#include <string_view>

// The private conversation's content. Tooltip menus of its rows draw above its list by
// moving under it while they are open.
class PrivateTemplate final : public engine::Cloneable<PrivateTemplate> {
public:
    std::string_view TypeName() const override { return "PrivateTemplate"; }
    bool WantsUpdate() const override { return false; }
};
