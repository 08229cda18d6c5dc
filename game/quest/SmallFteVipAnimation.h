#pragma once
#include "engine/Component.h"
#include <string_view>

// The VIP tutorial's star burst: switches its object off 2 s after each time it is shown.
class SmallFteVipAnimation final : public engine::Cloneable<SmallFteVipAnimation> {
public:
    static constexpr float SHOW_SECONDS = 2;
    static constexpr std::string_view FINISHED = "onStarBombFinished";

    void OnEnable() override;
    void onStarBombFinished();

    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "SmallFteVipAnimation"; }
    const engine::MethodTable& Methods() const override;
};
