#include "game/events/activity/ActivityRows.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/events/activity/ActivityVO.h"
#include <charconv>
#include <string>

namespace ActivityRows {

std::vector<std::shared_ptr<engine::SceneObject>> ByIndex(engine::SceneObject& parent, const engine::SceneObject* tmpl, size_t count, bool reset, float scale)
{
    for (size_t i = 0; i < count; ++i) {
        if (parent.Find(std::to_string(i)) || !tmpl)
            continue;
        auto row = engine::SceneObject::Instantiate(*tmpl, parent.shared_from_this());
        if (!row)
            continue;
        if (reset)
            ExtraMethods::Reset(row.get());
        row->SetLocalScale({ scale, scale, scale });
        row->SetName(std::to_string(i));
        row->SetActive(true);
    }
    for (int i = parent.ChildCount() - 1; i >= static_cast<int>(count); --i)
        if (auto row = parent.Find(std::to_string(i)))
            engine::SceneObject::DestroyImmediate(row);
    std::vector<std::shared_ptr<engine::SceneObject>> rows;
    rows.reserve(count);
    for (size_t i = 0; i < count; ++i)
        rows.push_back(parent.Find(std::to_string(i)));
    return rows;
}

engine::Color Hex(std::string_view rgb)
{
    unsigned value = 0;
    if (rgb.size() < 6)
        return engine::Color::White();
    const auto* begin = rgb.data();
    const auto [end, error] = std::from_chars(begin, begin + 6, value, 16);
    if (error != std::errc() || end != begin + 6)
        return engine::Color::White();
    return Rgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

bool ItemOf(const std::vector<int32_t>& reward, ItemCount& out)
{
    if (reward.size() < 3)
        return false;
    out = { reward[1], reward[2] };
    return true;
}

void Countdown(engine::UILabel& label, const ZRClient::ActivityVO& activity, std::string_view runningColour)
{
    if (!label.Object() || !label.Object()->ActiveInHierarchy())
        return;
    if (activity.start_left_time() >= 1) {
        label.SetText(ZR::Translate("event.start.time") + ": " + Formatter::FormatTime(activity.start_left_time(), false));
        label.SetColor(Hex("66FF71"));
    } else if (activity.end_left_time() < 1) {
        if (activity.end_show_time() < 1)
            return;
        label.SetText(ZR::Translate("common.expired"));
        label.SetColor(Hex("999999"));
    } else {
        label.SetText(ZR::Translate("event.active.time") + ": " + Formatter::FormatTime(activity.end_left_time(), false));
        label.SetColor(Hex(runningColour));
    }
}

} // namespace ActivityRows
