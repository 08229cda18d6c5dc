#pragma once
#include "engine/Component.h"
#include <string>

// The kingdom-transfer overlay of the screen layer (the world map's transfer picture
// implements it).
class ITransferOverlay : public engine::Component {
public:
    virtual void Show(const std::string& tips) = 0;
    virtual void Hide() = 0;
};
