#include "game/dragon/SimpleWater.h"
#include "engine/render/Material.h"
#include <string>

void SimpleWater::SetHeight(float height, bool isRightNow, bool tweenAlpha)
{
    (void)isRightNow;
    (void)tweenAlpha;
    waterHeight = height > 0 && height < MIN_SHOWN ? MIN_SHOWN : height;
    if (material)
        material->SetFloat(std::string(WATER_HEIGHT), waterHeight);
}
