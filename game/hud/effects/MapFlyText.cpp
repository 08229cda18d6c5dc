/*
 * Fills a flying amount with its text and one of two pictures, then restarts the tweens found on
 * the label's object. The end of the flight comes back by method name, through the table that maps
 * "OnTweenFinish" to the handler that destroys the whole object. Each widget is fetched from its
 * weak handle and skipped when it is gone.
 */
#include "game/hud/effects/MapFlyText.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include <string>

const engine::MethodTable& MapFlyText::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MapFlyText>(engine::Component::Methods(), { { "OnTweenFinish", &MapFlyText::OnTweenFinish } });
    return t;
}

void MapFlyText::OnTweenFinish()
{
    if (auto object = ObjectPtr())
        engine::SceneObject::Destroy(object);
}

void MapFlyText::Play(int64_t num, const std::string& s_name, const std::shared_ptr<engine::Texture>& texture)
{
    const auto label = lblNum.Get();
    if (label)
        label->SetText("+" + std::to_string(num));
    const auto icon = sprite.Get();
    const auto picture = item.Get();
    // Both branches set both widgets, so it does not matter which picture the template had active.
    if (s_name.empty()) {
        if (icon)
            icon->Object()->SetActive(false);
        if (picture) {
            picture->Object()->SetActive(true);
            picture->SetMainTexture(texture);
        }
    } else {
        if (icon) {
            icon->Object()->SetActive(true);
            icon->SetSpriteName(s_name);
        }
        if (picture)
            picture->Object()->SetActive(false);
    }
    if (label)
        for (const auto& tween : label->Object()->GetComponents<engine::UITweener>()) {
            // A tween that has already run or stands part way must be rewound, or it would not
            // play from its start.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    if (auto p = panel.Get())
        p->SetDepth(DEPTH);
}
