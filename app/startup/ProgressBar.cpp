/*
 * Drives the loading bar with two tweens on one slider: a timed opening sweep, then an endless one
 * that shows the latest real progress. Progress that arrives during the sweep waits in
 * waitPercent, and the sweep's end starts the second tween; OnComplete ends it.
 */
#include "app/startup/ProgressBar.h"
#include "content/LanguageManager.h"
#include "core/utils/RoundToInt.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include <cmath>
#include <memory>

namespace {
// A tween of the slider, owned by the slider's object so that it dies with the screen.
std::shared_ptr<engine::TweenerOf<float>> SliderTween(const std::shared_ptr<engine::UISlider>& s, std::function<void(float)> set, float end,
                                                      float seconds)
{
    auto tween = std::make_shared<engine::TweenerOf<float>>([s] { return s->Value(); }, std::move(set), end, seconds, s->ObjectPtr());
    // The target is the key by which OnComplete later finds and kills the tween.
    tween->SetTarget(s.get());
    engine::TweenManager::Instance().Add(tween);
    return tween;
}
}

void ProgressBar::Start()
{
    if (auto z = zhip.Get())
        z->SetActive(LanguageManager::isGameLangChinese());
}

void ProgressBar::StartDummyPercent()
{
    auto s = slider.Get();
    if (!s)
        return;
    s->SetValue(0);
    std::weak_ptr<engine::UISlider> weakSlider = s;
    auto tween = SliderTween(
        s,
        [weakSlider](float v) {
            if (auto bar = weakSlider.lock())
                bar->SetValue(v);
        },
        DUMMY_PERCENT, DUMMY_SECONDS);
    // Held weakly, since the tween may finish after the bar is gone.
    std::weak_ptr<Component> self = weak_from_this();
    tween->SetEase(engine::Ease::OutCirc).SetLoops(1).OnComplete([self] {
        auto me = std::static_pointer_cast<ProgressBar>(self.lock());
        if (!me || me->IsDestroyed())
            return;
        me->dummyComplete = true;
        // NaN means that no progress came in during the sweep; the next SetProgress then starts
        // the second tween itself.
        if (!std::isnan(me->waitPercent))
            me->GoProgress();
    });
}

void ProgressBar::SetProgress(int32_t value)
{
    percent = value;
    // Rounds to whole hundredths: 50 gives 0.19 + 0.62 = 0.81, and 33 gives 0.7454, shown as 0.75.
    nowPercent = static_cast<float>(ZR::RoundToInt((static_cast<float>(value) * 0.01f * REALLY_PERCENT + DUMMY_PERCENT) * 100.0f)) / 100.0f;
    if (!dummyComplete) {
        waitPercent = nowPercent;
        return;
    }
    // One endless tween is enough, as it reads nowPercent at each update; later calls only change
    // that value.
    if (!isStart)
        GoProgress();
}

void ProgressBar::GoProgress()
{
    isStart = true;
    auto s = slider.Get();
    if (!s)
        return;
    std::weak_ptr<Component> self = weak_from_this();
    std::weak_ptr<engine::UISlider> weakSlider = s;
    // Animates nothing of its own: every step shows the latest mapped value.
    auto tween = SliderTween(s, [](float) { }, 1, 1);
    tween->SetEase(engine::Ease::InCirc).SetLoops(-1).OnUpdate([self, weakSlider] {
        auto me = std::static_pointer_cast<ProgressBar>(self.lock());
        auto bar = weakSlider.lock();
        if (me && bar && !me->IsDestroyed())
            bar->SetValue(me->nowPercent);
    });
}

void ProgressBar::OnComplete()
{
    // At 99 or less the tween has to go on, because more progress is expected.
    if (percent <= 99)
        return;
    if (auto s = slider.Get()) {
        // Written directly, because the killed tween will not show the final value any more.
        s->SetValue(nowPercent);
        engine::Tweens::Kill(static_cast<const void*>(s.get()));
    }
}
