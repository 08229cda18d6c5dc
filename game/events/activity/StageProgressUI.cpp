/*
 * Lays out the marks of a staged bar and animates its fill. InitProgress places the marks first
 * and then calls Fill; both scale a fraction by Height, so marks and fill share one length.
 * Between calls the marks live on as children of m_body, found again by their index as name.
 */
#include "game/events/activity/StageProgressUI.h"
#include "core/reward/StageProgress.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/RoundToInt.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenWidth.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/events/activity/ACTIVITY_STAGE.h"
#include "game/events/activity/StageProgressTagUI.h"
#include <string>

void StageProgressUI::InitProgress(const std::vector<int32_t>& Segments, int32_t point)
{
    if (movement != GMovement::Horizontal && movement != GMovement::Vertical)
        return;
    auto body = m_body.Get();
    auto tag = stageTag.Get();
    // A missing body or template skips the marks, but the fill is still updated.
    if (body && tag)
        LayOutMarks(*body, *tag, Segments);
    Fill(Segments, point);
}

void StageProgressUI::LayOutMarks(engine::SceneObject& body, const engine::SceneObject& tag, const std::vector<int32_t>& Segments)
{
    const int n = static_cast<int>(Segments.size());
    const int m = body.ChildCount();
    // The child count stands for the number of marks, so the body must hold nothing else. Going
    // from 3 marks to 5 makes "3" and "4"; going from 5 to 3 destroys "4" and "3" below.
    for (int i = m; i < n; ++i) {
        auto mark = engine::SceneObject::Instantiate(tag, body.shared_from_this());
        if (!mark)
            continue;
        ExtraMethods::Reset(mark.get());
        mark->SetActive(true);
        mark->SetName(std::to_string(i));
    }
    for (int i = m - 1; i >= n; --i)
        if (auto mark = body.Find(std::to_string(i)))
            engine::SceneObject::DestroyImmediate(mark);

    const auto positions = ACTIVITY_STAGE::GetSegments(n);
    const auto origin = tag.LocalPosition();
    for (int j = 0; j < n; ++j) {
        auto mark = body.Find(std::to_string(j));
        if (!mark)
            continue;
        // Every count has a place for each mark; the guard only keeps the index in range.
        const float fraction = static_cast<size_t>(j) < positions.size() ? positions[static_cast<size_t>(j)] : positions.back();
        // Origin and offset are rounded separately to keep marks on whole units: origin 10,
        // fraction 0.5 and Height 300 give 10 + 150 = 160.
        const int32_t x = ZR::RoundToInt(origin.x) + ZR::RoundToInt(fraction * static_cast<float>(Height));
        mark->SetLocalPosition({ static_cast<float>(x), origin.y, origin.z });
        const int32_t threshold = Segments[static_cast<size_t>(j)];
        // A mark without a linked lblPoint gets its threshold through a label found among its
        // children.
        if (auto tagUI = mark->GetComponent<StageProgressTagUI>(); tagUI && tagUI->lblPoint)
            tagUI->SetPoint(threshold);
        else if (auto label = mark->GetComponentInChildren<engine::UILabel>(true))
            label->SetText(ExtraMethods::FormatWithComma(threshold));
    }
}

void StageProgressUI::Fill(const std::vector<int32_t>& Segments, int32_t point)
{
    auto fill = mFG.Get();
    auto* object = fill ? fill->Object() : nullptr;
    if (!object)
        return;
    // An empty fill is hidden rather than drawn at width 0; a later call with points activates it
    // again.
    if (point == 0 || Segments.empty()) {
        object->SetActive(false);
        return;
    }
    const float f = Utils::calculateStage(Segments, point);
    object->SetActive(true);
    // Restarting from 0 makes the fill grow from empty on each call, not from its previous width.
    fill->SetWidth(0);
    auto tween = engine::TweenWidth::Begin(object->shared_from_this(), FILL_SECONDS, ZR::RoundToInt(f * static_cast<float>(Height)));
    if (!tween)
        return;
    tween->TweenMethod = engine::UITweener::Method::Linear;
    tween->TweenStyle = engine::UITweener::Style::Once;
}

void StageProgressUI::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(stageTag);
    map.Remap(mFG);
    map.Remap(m_body);
}
