#pragma once
#include "game/city/BaseBuilding.h"
#include <string_view>

// A building outside the numbered slots; a tap opens its dialog. The tap highlight and
// the camera move before the dialog come with the city's special buildings.
class SpecialBuilding : public engine::Cloneable<SpecialBuilding, BaseBuilding> {
public:
    virtual void OpenDialog() { }
    void RemoveHightLight() { }

    std::string_view TypeName() const override { return "SpecialBuilding"; }
};
