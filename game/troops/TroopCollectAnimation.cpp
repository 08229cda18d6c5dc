/*
 * Removes the rising icon and count once their animation is over. Start hooks onFinished to
 * whichever tween ends last, and onFinished destroys the whole scene object.
 */
#include "game/troops/TroopCollectAnimation.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

const engine::MethodTable& TroopCollectAnimation::Methods() const
{
    static const engine::MethodTable table =
        engine::MethodTable::Of<TroopCollectAnimation>(Component::Methods(), { { "onFinished", &TroopCollectAnimation::onFinished } });
    return table;
}

void TroopCollectAnimation::Start()
{
    // The later of the two tweens ends the rise.
    auto position = tweenPosition.Get();
    // Delay counts as well as duration: a position tween of 0.2 + 1.0 ends at 1.2, an alpha tween
    // of 0.5 + 0.8 at 1.3, so alpha is chosen. On a tie the position tween stays.
    auto alpha = tweenAlpha.Get();
    std::shared_ptr<engine::UITweener> last = position;
    if (alpha && (!position || alpha->Delay + alpha->Duration > position->Delay + position->Duration))
        last = alpha;
    if (last)
        last->AddOnFinished(shared_from_this(), "onFinished", true);
    else
        onFinished(); // no rise to wait for, and nothing else would remove it
}

void TroopCollectAnimation::onFinished()
{
    if (auto object = ObjectPtr())
        engine::SceneObject::Destroy(object);
}

void TroopCollectAnimation::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(troopTex);
    map.Remap(troopCount);
    map.Remap(tweenPosition);
    map.Remap(tweenAlpha);
}
