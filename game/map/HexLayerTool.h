#pragma once
#include "engine/Component.h"

// Pre-creates the hex layer's cell views when the map scene starts.
class HexLayerTool final : public engine::Component {
public:
    void Awake() override;
    std::string_view TypeName() const override { return "HexLayerTool"; }
    bool WantsUpdate() const override { return false; }
};
