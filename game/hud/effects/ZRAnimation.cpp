#include "game/hud/effects/ZRAnimation.h"
#include "engine/LevelTime.h"
#include "engine/ReferenceMap.h"
#include <algorithm>
#include <cmath>

const engine::MethodTable& ZRAnimation::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<ZRAnimation>(Component::Methods(), { { "OnClick", &ZRAnimation::OnClick } });
    return table;
}

void ZRAnimation::RemapReferences(const engine::ReferenceMap& map) { map.Remap(spriteRender); }

void ZRAnimation::Start() { frameCount = static_cast<int32_t>(frames.size()); }

void ZRAnimation::Update()
{
    // A count the frames no longer match is read as what is there.
    const int32_t count = std::min(frameCount, static_cast<int32_t>(frames.size()));
    if (count < 1)
        return;
    if (index < 0 || index >= count)
        index = 0;
    if (auto renderer = spriteRender.Get())
        renderer->SetSprite(frames[static_cast<size_t>(index)]);
    // The integer part of time x rate, modulo the count; a rate of 0 or below stays on the first.
    const double at = static_cast<double>(engine::Time::TimeSinceLevelLoad()) * framesPerSecond;
    index = framesPerSecond > 0 && std::isfinite(at) && at >= 0 ? static_cast<int32_t>(std::floor(std::fmod(at, count))) : 0;
}

void ZRAnimation::OnClick()
{
    if (!clickHandler.Empty())
        clickHandler.Raise(*this, std::any {});
}
