#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/tween/Ease.h"
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Sequence;
}

// The cloud cover: four pieces that close over the screen (played forward) and move out
// again (played backwards) on one paused time line. Requests that arrive while it moves
// are remembered and played once the current run ends. The pieces are set before the
// object first becomes active, when the time line is built.
class Cloud final : public engine::Component {
public:
    // Where each piece starts on the time line, in the order of the fields below.
    static constexpr float PIECE_STARTS[4] { 0.f, 0.1f, 0.15f, 0.2f };

    struct TweenConfig {
        engine::Ease ease { engine::Ease::OutQuad };
    };

    engine::Weak<engine::SceneObject> leftTopTween;
    engine::Weak<engine::SceneObject> leftBottomTween;
    engine::Weak<engine::SceneObject> rightTopTween;
    engine::Weak<engine::SceneObject> rightBottomTween;
    // Seconds each piece takes to reach the centre.
    float time { 0.5f };
    bool isInit { true };
    bool isPlaying { false };
    bool willShow { false };
    bool willHide { false };
    std::function<void()> callBack;
    std::shared_ptr<engine::Sequence> tweenChain;
    TweenConfig config;

    // Closes the clouds, then calls callBack once. Ignored while an earlier callback waits.
    void Show(std::function<void()> callBack);
    // Opens the clouds; ignored before the first Show.
    void Hide();

    std::string_view TypeName() const override { return "Cloud"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(bool forward);
    void OnChainStep();
    void OnChainComplete(bool backwards);
};
