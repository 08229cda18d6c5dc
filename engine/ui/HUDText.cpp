/*
 * Shows short messages as label objects parented under the component's own object. Add puts a
 * record at the front of one list, and a layout pass then walks that list from newest to oldest,
 * setting position, scale and alpha and dropping whatever has finished. Update repeats the pass
 * while records remain, and OnDisable destroys the label objects along with their records.
 */
#include "engine/ui/HUDText.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include <algorithm>

namespace engine {

namespace {
double Now()
{
    return Application::Current() ? Time::UnscaledTime() : 0.0;
}

float EndTime(const AnimationCurve& c)
{
    return c.Length() > 0 ? c.Keys().back().time : 0.f;
}
}

std::shared_ptr<Component> HUDText::CloneComponent() const
{
    auto copy = std::make_shared<HUDText>(*this);
    // The copied records point at the source's labels, so keeping them would let two components
    // move and destroy the same objects.
    copy->m_entries.clear();
    return copy;
}

void HUDText::Add(std::string text, Color color, float stayDuration)
{
    SceneObject* o = Object();
    if (!o || !IsActiveAndEnabled())
        return;
    auto child = SceneObject::Create("HUDText", o->shared_from_this());
    child->SetLayer(o->Layer());
    auto label = child->AddComponent<UILabel>();
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    label->SetFont(Font);
    label->SetFontSize(FontSize);
    label->SetEffectStyle(EffectStyle);
    label->SetEffectColor(EffectColor);
    label->SetRawPivot(UIWidget::Pivot::Center);
    label->SetText(std::move(text));
    label->SetColor(color);
    m_entries.insert(m_entries.begin(), Entry { label, Now(), stayDuration < 0 ? 0.f : stayDuration, color });
    Place(Now());
}

std::vector<std::shared_ptr<UILabel>> HUDText::Labels() const
{
    std::vector<std::shared_ptr<UILabel>> out;
    for (auto& e : m_entries)
        out.push_back(e.label);
    return out;
}

void HUDText::Place(double now)
{
    // The scale curve has no say in an entry's life: with the default curves and a stay of 2, an
    // entry goes once its age passes 5.
    float end = std::max(EndTime(OffsetCurve), EndTime(AlphaCurve));
    std::vector<Entry> kept;
    float floor = -1e30f; // the lowest y an older entry may take
    for (auto& e : m_entries) {
        float age = static_cast<float>(now - e.start);
        float t = std::max(0.f, age - e.stay);
        if (t > end || e.label->IsDestroyed()) {
            if (SceneObject* lo = e.label->Object())
                SceneObject::Destroy(lo->shared_from_this());
            continue;
        }
        // If the newer entry sits at y 0 with height 20 and scale 1, this one takes at least 20
        // even where its curve gives 10.
        float y = std::max(OffsetCurve.Evaluate(t), floor);
        float scale = ScaleCurve.Length() > 0 ? ScaleCurve.Evaluate(age) : 1.f;
        if (SceneObject* lo = e.label->Object()) {
            lo->SetLocalPosition({ 0, y, 0 });
            lo->SetLocalScale({ scale, scale, scale });
        }
        e.label->SetAlpha(e.color.a * Mathf::Clamp01(AlphaCurve.Evaluate(t)));
        floor = y + static_cast<float>(e.label->Height()) * scale;
        kept.push_back(e);
    }
    m_entries = std::move(kept);
}

void HUDText::Update()
{
    if (!m_entries.empty())
        Place(Now());
}

void HUDText::OnDisable()
{
    for (auto& e : m_entries)
        if (SceneObject* lo = e.label->Object())
            SceneObject::Destroy(lo->shared_from_this());
    m_entries.clear();
}

}
