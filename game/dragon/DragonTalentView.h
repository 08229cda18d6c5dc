#pragma once
#include "ui/frame/ZRContent.h"
#include <string_view>

// The dragon talent page, the buff dialog's second tab. The dialog only places and
// destroys it; the talents themselves come with the dragon dialogs.
class DragonTalentView final : public engine::Cloneable<DragonTalentView, ZRContent> {
public:
    std::string_view TypeName() const override { return "DragonTalentView"; }
    bool WantsUpdate() const override { return false; }
};
