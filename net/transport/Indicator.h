#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class BoxCollider;
class UISprite;
class UIWidget;
}

// The busy indicator template's parts; no behaviour of its own.
class Indicator final : public engine::Component {
public:
    static constexpr std::string_view PATH = "Prefabs/UI/Indicator/netIndicator";
    // The template's collider size, kept by the BUTTON kind.
    static constexpr float TEMPLATE_SIZE = 60;

    // Registers the template's builder under PATH unless a template is there already.
    static void EnsureTemplate();

    engine::Weak<engine::UISprite> circle; // the spinner
    engine::Weak<engine::UISprite> net;    // the network picture
    engine::Weak<engine::UIWidget> mask;   // the dark mask
    engine::Weak<engine::BoxCollider> indiCollider;

    std::string_view TypeName() const override { return "Indicator"; }
    bool WantsUpdate() const override { return false; }
};
