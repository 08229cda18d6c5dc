/*
 * Runs one toast from fill to removal as a chain of tweens. Show sets the text, picks the sprite
 * or the texture for the icon and starts the slide; the slide's completion starts the delayed
 * fade, and the fade's completion calls Delete. The callbacks hold weak references, so a toast
 * destroyed midway ends the chain instead of being kept alive by it.
 */
#include "ui/toast/ToasterView.h"
#include "core/services/Service.h"
#include "engine/tween/Tweens.h"
#include "ui/toast/IToastItems.h"

namespace {
void SetActive(const engine::Weak<engine::UISprite>& w, bool on)
{
    if (auto s = w.Get(); s && s->Object())
        s->Object()->SetActive(on);
}
void SetActive(const engine::Weak<engine::UITexture>& w, bool on)
{
    if (auto s = w.Get(); s && s->Object())
        s->Object()->SetActive(on);
}
}

void ToasterView::Show(const std::string& msg, const std::string& icon)
{
    auto self = ObjectPtr();
    if (!self)
        return;
    if (auto l = lblMsg.Get())
        l->SetText(msg);
    // A string containing "Textures/Item/" is loaded into the texture; any other is taken as a
    // sprite name. Each branch switches the other widget off.
    if (icon.find("Textures/Item/") != std::string::npos) {
        SetActive(icon_s, false);
        SetActive(icon_t, true);
        if (auto items = Service<IToastItems>::Get()) {
            engine::Weak<engine::UITexture> target = icon_t;
            items->loadItemIconTexture2D(icon, [target](std::shared_ptr<engine::Texture> t) {
                if (auto tex = target.Get())
                    tex->SetMainTexture(std::move(t));
            });
        }
    } else {
        SetActive(icon_s, true);
        if (auto s = icon_s.Get())
            s->SetSpriteName(icon);
        SetActive(icon_t, false);
    }
    engine::Weak<ToasterView> me = std::static_pointer_cast<ToasterView>(shared_from_this());
    engine::Weak<engine::UIPanel> fadePanel = panel;
    engine::Tweens::LocalMove(self, { static_cast<float>(offsetX), SHOW_Y, 0 }, SLIDE_SECONDS)
        ->SetEase(engine::Ease::InOutCirc)
        .OnComplete([me, fadePanel] {
            auto view = me.Get();
            auto p = fadePanel.Get();
            if (!view || !p || !view->ObjectPtr())
                return;
            // With the slide's 0.5 s, the 1.0 s delay and this 0.5 s fade, a toast lasts about 2
            // s.
            auto fade = engine::Tweens::Value(p->Alpha(), 0.5f, FADE_SECONDS, [fadePanel](float a) {
                if (auto panel = fadePanel.Get())
                    panel->SetAlpha(a);
            });
            fade->SetEase(engine::Ease::Linear).SetDelay(HOLD_SECONDS).SetTarget(view.get()).OnComplete([me] {
                if (auto v = me.Get())
                    v->Delete();
            });
        });
}

void ToasterView::Delete()
{
    // A repeated call stops here once the destroy is pending.
    auto self = ObjectPtr();
    if (!self || self->IsDestroyPending())
        return;
    // The fade is targeted at the view, not at its object, so killing by the object alone would
    // miss it.
    engine::Tweens::Kill(static_cast<const void*>(this));
    engine::Tweens::Kill(static_cast<const void*>(self.get()));
    self->SetLocalPosition({ static_cast<float>(offsetX), static_cast<float>(offsetY), 0 });
    if (auto p = panel.Get())
        p->SetAlpha(1);
    engine::SceneObject::Destroy(self);
}
