/*
 * Measures how far each of the first two touches moved in a frame. Begin, the queries and End must
 * run in that order: a moved touch keeps the position End stored the frame before until End
 * overwrites it, so its delta reads zero afterwards.
 */
#include "core/input/ZRInput.h"
#include <algorithm>

namespace {
int Tracked()
{
    // _lastTouchPosition has two slots, so further touches are ignored.
    return std::min(engine::Input::TouchCount(), 2);
}
}

void ZRInput::Begin()
{
    for (int i = 0; i < Tracked(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (t.phase != engine::TouchPhase::Moved)
            _lastTouchPosition[static_cast<size_t>(i)] = t.position;
    }
}

void ZRInput::End()
{
    for (int i = 0; i < Tracked(); ++i)
        _lastTouchPosition[static_cast<size_t>(i)] = engine::Input::GetTouch(i).position;
}

int ZRInput::GetTouchCount()
{
    return engine::Input::TouchCount();
}

engine::TouchPhase ZRInput::GetTouchPhase(int index)
{
    return engine::Input::GetTouch(index).phase;
}

engine::Vector2 ZRInput::GetTouchPosition(int index)
{
    return engine::Input::GetTouch(index).position;
}

engine::Vector2 ZRInput::GetTouchDeltaPosition(int index)
{
    if (index < 0 || index > 1)
        return {};
    return GetTouchPosition(index) - _lastTouchPosition[static_cast<size_t>(index)];
}
