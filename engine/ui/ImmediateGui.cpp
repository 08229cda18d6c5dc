/*
 * Keeps the recorded labels in one static list shared by all callers, each stamped with its frame
 * number. Label drops stale ones before appending, and DrawnThisFrame filters again because the
 * frame may have changed since the last Label call.
 */
#include "engine/ui/ImmediateGui.h"
#include "engine/Application.h"
#include <algorithm>

namespace engine {

namespace {
std::vector<ImmediateGui::DrawnLabel>& Drawn()
{
    static std::vector<ImmediateGui::DrawnLabel> drawn;
    return drawn;
}

int64_t Frame()
{
    // With no application the number stays 0, so labels pile up until Clear.
    return Application::Current() ? Time::FrameCount() : 0;
}
}

void ImmediateGui::Label(engine::Rect screenRect, std::string_view text, Color background)
{
    int64_t frame = Frame();
    auto& drawn = Drawn();
    std::erase_if(drawn, [frame](const DrawnLabel& d) { return d.frame != frame; });
    drawn.push_back({ screenRect, std::string(text), background, frame });
}

std::vector<ImmediateGui::DrawnLabel> ImmediateGui::DrawnThisFrame()
{
    int64_t frame = Frame();
    std::vector<DrawnLabel> out;
    for (auto& d : Drawn())
        if (d.frame == frame)
            out.push_back(d);
    return out;
}

void ImmediateGui::Clear()
{
    Drawn().clear();
}

}
