#include "core/scene/Cloud.h"
#include "engine/tween/Tweens.h"
#include <array>

void Cloud::Awake()
{
    tweenChain = engine::Tweens::NewSequence();
    const std::array pieces { leftTopTween.Get(), leftBottomTween.Get(), rightTopTween.Get(), rightBottomTween.Get() };
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i])
            continue;
        auto move = engine::Tweens::LocalMove(pieces[i], engine::Vector3 { 0, 0, 0 }, time);
        move->SetEase(config.ease);
        tweenChain->Insert(PIECE_STARTS[i], move);
    }
    std::weak_ptr<engine::Component> self = weak_from_this();
    // The library reports the end of a forward run only; both ends are read here.
    tweenChain->SetAutoKill(false).SetTarget(this).OnUpdate([self] {
        if (auto me = std::static_pointer_cast<Cloud>(self.lock()); me && !me->IsDestroyed())
            me->OnChainStep();
    });
    tweenChain->Pause();
}

void Cloud::OnDestroy()
{
    if (tweenChain)
        tweenChain->Kill();
    tweenChain.reset();
}

void Cloud::Show(std::function<void()> callBack)
{
    if (this->callBack)
        return;
    isInit = false;
    this->callBack = std::move(callBack);
    if (!isPlaying)
        Play(true);
    else
        willShow = true;
}

void Cloud::Hide()
{
    if (isInit)
        return;
    // A show queued behind the opening run is called off. The callback of a closing run
    // is not waiting but due: it still runs when the clouds have closed.
    if (willShow) {
        willShow = false;
        callBack = nullptr;
    }
    if (!isPlaying)
        Play(false);
    else
        willHide = true;
}

void Cloud::Play(bool forward)
{
    if (!tweenChain)
        return;
    isPlaying = true;
    // Already at that end (no pieces, or asked again from the callback): nothing to play.
    if (forward ? tweenChain->Elapsed() >= tweenChain->Duration() : tweenChain->Elapsed() <= 0) {
        OnChainComplete(!forward);
        return;
    }
    if (forward)
        tweenChain->PlayForward();
    else
        tweenChain->PlayBackwards();
}

void Cloud::OnChainStep()
{
    if (!isPlaying || !tweenChain)
        return;
    const bool backwards = tweenChain->IsBackwards();
    if (backwards ? tweenChain->Elapsed() <= 0 : tweenChain->Elapsed() >= tweenChain->Duration())
        OnChainComplete(backwards);
}

void Cloud::OnChainComplete(bool backwards)
{
    isPlaying = false;
    if (!backwards) {
        auto done = std::move(callBack);
        callBack = nullptr;
        if (done)
            done();
        if (willHide) {
            willHide = false;
            Play(false);
        }
    } else if (willShow) {
        willShow = false;
        Play(true);
    }
}
