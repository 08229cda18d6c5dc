/*
 * Fills one reward cell and drives its fly-off. initData takes the tweens, switches between the
 * item parts and the resource parts, writes the amount and ends by putting the visible parts back
 * at rest. playAnimation then runs the tweens of those same parts, and OnAnimationFinished reports
 * the cell's index upwards. Which parts move depends on their active flags at the time of the
 * call, so the parts must be switched before the animation is reset or played.
 */
#include "game/quest/TaskRewardItem.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskRewardType.h"
#include <string>

namespace {

constexpr int RESTING_DEPTH = 8, FLYING_DEPTH = 20;

template <typename T>
void SetShown(const engine::Weak<T>& w, bool on)
{
    if (auto p = w.Get())
        if (auto* o = p->Object())
            o->SetActive(on);
}

template <typename T>
bool Shown(const engine::Weak<T>& w)
{
    auto p = w.Get();
    return p && p->Object() && p->Object()->ActiveSelf();
}

// Forces both ends negative instead of flipping the sign, so a repeated call changes nothing: 1
// becomes -1, and -1 stays -1.
void Mirror(engine::TweenScale& tween)
{
    tween.From.x = -std::abs(tween.From.x);
    tween.To.x = -std::abs(tween.To.x);
}

// Fills only the references that are still empty, so a tween assigned beforehand is kept. A part
// without some tween leaves that reference empty, and the users of Tweens check for it.
void Take(const std::shared_ptr<engine::SceneObject>& o, TaskRewardItem::Tweens& t)
{
    if (!o)
        return;
    if (!t.position.Get())
        t.position = o->GetComponent<engine::TweenPosition>();
    if (!t.alpha.Get())
        t.alpha = o->GetComponent<engine::TweenAlpha>();
    if (!t.scale.Get())
        t.scale = o->GetComponent<engine::TweenScale>();
}

template <typename T>
std::shared_ptr<engine::SceneObject> ObjectOf(const engine::Weak<T>& w)
{
    auto p = w.Get();
    return p ? p->ObjectPtr() : nullptr;
}

}

// Runs its work once, whether the engine or initData calls it first; the flag turns later calls
// into no-ops.
void TaskRewardItem::Awake()
{
    if (m_tweensTaken)
        return;
    m_tweensTaken = true;
    Take(ObjectOf(ico), icoTweens);
    Take(ObjectOf(icoRes), icoResTweens);
    Take(ObjectOf(number), numberTweens);
    if (LanguageManager::isGameLangRTL())
        if (auto scale = numberTweens.scale.Get())
            Mirror(*scale);
}

void TaskRewardItem::initData(int32_t amount, int32_t type, int32_t cellIndex, int32_t id)
{
    Awake();
    index = cellIndex;
    // These two kinds show a picture looked up by id; the other kinds show a sprite chosen by the
    // type alone.
    const bool item = type == static_cast<int32_t>(TaskRewardType::ITEM) || type == static_cast<int32_t>(TaskRewardType::ALLIANCE_GIFT);
    if (!item) {
        SetShown(ico, false);
        SetShown(icoBg, false);
        SetShown(quality, false);
        SetShown(icoRes, true);
        SetShown(icoResBg, true);
        if (auto sprite = icoRes.Get()) {
            const std::string_view name = TaskProxy::getRewardIcoString(type);
            sprite->SetSpriteName(std::string(name));
            // The experience sprite points one way; it turns with the reading direction.
            const bool mirror = name == "ico_xp" && LanguageManager::isGameLangRTL();
            // The sign is set both ways because a cell can be filled again: a sprite mirrored for
            // experience must turn back for the next resource.
            auto scale = sprite->Object()->LocalScale();
            scale.x = mirror ? -std::abs(scale.x) : std::abs(scale.x);
            sprite->Object()->SetLocalScale(scale);
            // The tween's ends need the same sign as the sprite, since resetAnimation samples the
            // tween at its start and would otherwise undo the mirroring.
            if (auto tween = icoResTweens.scale.Get()) {
                tween->From.x = mirror ? -std::abs(tween->From.x) : std::abs(tween->From.x);
                tween->To.x = mirror ? -std::abs(tween->To.x) : std::abs(tween->To.x);
            }
        }
    } else {
        SetShown(ico, true);
        SetShown(icoBg, true);
        SetShown(icoRes, false);
        SetShown(icoResBg, false);
        auto items = ItemProxy::Instance();
        auto record = items ? items->getGdsItemRecord(id) : nullptr;
        auto picture = ico.Get();
        // Cleared before the look-up, so a refilled cell does not keep the former item's picture
        // while the new one loads or when no record is found.
        if (picture)
            picture->SetMainTexture(nullptr);
        if (!record || !record->itemGDS()) {
            ZRLog::PrintfWarning("TaskRewardItem: no item " + std::to_string(id));
            SetShown(quality, false);
        } else {
            if (picture)
                items->loadItemIconTexture2D(record->getIcoPath(),
                    [weak = engine::Weak<engine::UITexture>(picture)](std::shared_ptr<engine::Texture> texture) {
                        // The texture may arrive after the widget is gone, so the callback holds
                        // it weakly and then does nothing.
                        if (auto p = weak.Get())
                            p->SetMainTexture(std::move(texture));
                    },
                    this);
            // Only materials and gems get the quality frame; for other items it is hidden, as a
            // refilled cell may still show one.
            const bool tinted = record->IsMaterial() || record->IsGem();
            SetShown(quality, tinted);
            if (auto frame = quality.Get(); frame && tinted) {
                frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*record));
                frame->SetColor(Utils::getQualityColor(record->quality()));
            }
        }
    }
    if (auto label = number.Get())
        label->SetText("+" + ExtraMethods::FormatWithComma(amount));
    // Must come after the parts are switched, since it touches only those that are active.
    resetAnimation();
}

// Hands each active part to f with its own tweens. Hidden parts are skipped, so a resource cell
// moves icoRes and number and leaves ico alone.
template <typename F>
void TaskRewardItem::ForShownParts(F&& f)
{
    if (Shown(ico))
        f(*ico.Get(), icoTweens);
    if (Shown(icoRes))
        f(*icoRes.Get(), icoResTweens);
    if (Shown(number))
        f(*number.Get(), numberTweens);
}

// Stops each tween, applies its starting values and rewinds its factor, so that the next
// playAnimation begins from the start.
void TaskRewardItem::resetAnimation()
{
    ForShownParts([](engine::UIWidget& widget, Tweens& t) {
        widget.SetDepth(RESTING_DEPTH);
        if (auto p = t.position.Get()) {
            p->SetEnabled(false);
            p->Sample(0, false);
            p->SetTweenFactor(0);
        }
        if (auto a = t.alpha.Get()) {
            a->SetEnabled(false);
            a->Sample(0, false);
            a->SetTweenFactor(0);
        }
        if (auto s = t.scale.Get()) {
            s->SetEnabled(false);
            s->Sample(0, false);
            s->SetTweenFactor(0);
        }
    });
}

void TaskRewardItem::playAnimation()
{
    ForShownParts([](engine::UIWidget& widget, Tweens& t) {
        widget.SetDepth(FLYING_DEPTH);
        if (auto p = t.position.Get())
            p->PlayForward();
        if (auto a = t.alpha.Get())
            a->PlayForward();
        if (auto s = t.scale.Get())
            s->PlayForward();
    });
}

void TaskRewardItem::OnAnimationFinished()
{
    if (auto* o = Object())
        o->SendMessageUpwards("taskItemAnimationFinished", index);
}

const engine::MethodTable& TaskRewardItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<TaskRewardItem>(Component::Methods(),
        { { "OnAnimationFinished", &TaskRewardItem::OnAnimationFinished }, { "playAnimation", &TaskRewardItem::playAnimation } });
    return t;
}

void TaskRewardItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(ico);
    map.Remap(icoBg);
    map.Remap(icoRes);
    map.Remap(icoResBg);
    map.Remap(quality);
    map.Remap(number);
    // The tween references need redirecting along with the widgets: Take keeps any reference
    // already set and would not replace one to another object's tween.
    for (Tweens* t : { &icoTweens, &icoResTweens, &numberTweens }) {
        map.Remap(t->position);
        map.Remap(t->alpha);
        map.Remap(t->scale);
    }
}
