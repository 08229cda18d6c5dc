#pragma once
#include <string_view>

namespace engine {

// The easing curves of the tween library: progress 0..1 in, eased progress out (0 at 0,
// 1 at 1; back and elastic overshoot between).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

namespace Eases {
float Evaluate(Ease ease, float t);
// "Linear", "InOutCirc", ... as the enum reads.
std::string_view Name(Ease ease);
}

}
