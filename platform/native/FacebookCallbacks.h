#pragma once
#include "engine/Component.h"

// Starts the Facebook SDK when it is created, and reports the app's activation.
class FacebookCallbacks final : public engine::Component {
public:
    void Awake() override;
    static void InitCallback();

    std::string_view TypeName() const override { return "FacebookCallbacks"; }
    bool WantsUpdate() const override { return false; }
};
