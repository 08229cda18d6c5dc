/*
 * Shake starts a delayed rotation tween whose completion handler calls Shake again, while Update
 * levels the object during each delay.
 */
#include "ui/widgets/TweenShake.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"

void TweenShake::Shake()
{
    auto o = ObjectPtr();
    if (!o)
        return;
    m_shake = engine::Tweens::ShakeRotation(o, { 0, 0, AMOUNT }, TIME);
    // The handler holds a weak pointer, so a waiting tween does not keep this component alive.
    std::weak_ptr<TweenShake> self = std::static_pointer_cast<TweenShake>(shared_from_this());
    m_shake->SetDelay(delay).OnComplete([self] {
        if (auto shake = self.lock(); shake && !shake->IsDestroyed())
            shake->Shake();
    });
}

void TweenShake::Update()
{
    auto* o = Object();
    if (o && m_shake && m_shake->IsActive() && !m_shake->IsRunning())
        o->SetLocalRotation(engine::Quaternion::Identity());
}
