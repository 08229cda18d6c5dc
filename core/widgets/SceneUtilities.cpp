/*
 * Takes pictures through a camera and offers small lookups for clips and colours. A capture goes
 * through off-screen textures: the camera draws into one, a material may copy it into a second,
 * and the wanted pixels are read back into an ordinary texture. The file variant builds on that
 * result and adds only the PNG write. The camera's target and the active render texture are shared
 * engine state, so a capture resets both to null before it returns the picture.
 */
#include "core/widgets/SceneUtilities.h"
#include "core/logging/ZRLog.h"
#include "core/utils/RoundToInt.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include <cmath>

namespace Utils {

std::shared_ptr<engine::Texture2D> CaptureCameraTexture(engine::Camera& camera, engine::Rect rect, const std::shared_ptr<engine::Material>& material)
{
    // The size is checked after rounding, so a width of 0.4 becomes 0 and is refused.
    const int width = ZR::RoundToInt(rect.width);
    const int height = ZR::RoundToInt(rect.height);
    const int screenW = engine::Camera::ScreenWidth();
    const int screenH = engine::Camera::ScreenHeight();
    if (width <= 0 || height <= 0 || screenW <= 0 || screenH <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > static_cast<float>(screenW)
        || rect.y + rect.height > static_cast<float>(screenH)) {
        ZRLog::PrintfWarning("CaptureCameraTexture: the rect lies outside the screen");
        return nullptr;
    }
    // The target has the size of the whole screen, so that the rect's screen coordinates also hold
    // inside it.
    auto first = std::make_shared<engine::RenderTexture>(screenW, screenH, 0);
    camera.SetTargetTexture(first);
    camera.Render();
    std::shared_ptr<engine::RenderTexture> last = first;
    if (material) {
        last = std::make_shared<engine::RenderTexture>(screenW, screenH, 0);
        engine::Graphics::Blit(first, last, material);
    }
    // ReadPixels reads from the active render texture, so the last one drawn must be made active
    // first.
    engine::RenderTexture::SetActive(last);
    auto shot = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGB24, false);
    shot->ReadPixels(rect, 0, 0);
    shot->Apply();
    camera.SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(nullptr);
    first->Release();
    return shot;
}

std::shared_ptr<engine::Texture2D> CaptureCameraFile(engine::Camera& camera, engine::Rect rect)
{
    auto shot = CaptureCameraTexture(camera, rect);
    if (!shot)
        return nullptr;
    const std::string path = engine::Paths::PersistentDataPath() + "/Screenshot.png";
    // A failed write only logs a warning; the caller still gets the picture.
    if (!engine::Files::WriteAllBytes(path, shot->EncodeToPNG()))
        ZRLog::PrintfWarning("CaptureCameraFile: cannot write " + path);
    return shot;
}

float GetClipLength(const engine::Animator* animator, std::string_view clip)
{
    if (animator == nullptr || clip.empty())
        return 0;
    const auto controller = animator->Controller();
    if (!controller)
        return 0;
    for (const auto& c : controller->AnimationClips())
        if (c.name == clip)
            return c.length;
    return 0;
}

engine::Color HSVToRGB(float h, float s, float v)
{
    // Only the fraction of the hue counts: 1.25 acts as 0.25, giving hh 1.5, sector 1 and f 0.5.
    // With s 0.5 and v 0.95 the result is (0.7125, 0.95, 0.475).
    const float hh = (h - std::floor(h)) * 6.0f;
    // A tiny negative hue can round up to hh 6; the remainder brings it back to sector 0.
    const int sector = static_cast<int>(hh) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0: return { v, t, p, 1 };
    case 1: return { q, v, p, 1 };
    case 2: return { p, v, t, 1 };
    case 3: return { p, q, v, 1 };
    case 4: return { t, p, v, 1 };
    default: return { v, p, q, 1 };
    }
}

engine::Color GetGoldenRatioColor()
{
    const float hue = std::fmod(engine::Random::Value() + GOLDEN_RATIO_CONJUGATE, 1.0f);
    return HSVToRGB(hue, 0.5f, 0.95f);
}

engine::Routine UloadCollectAssets()
{
    co_await engine::WaitSeconds(0.3f);
    engine::Resources::UnloadUnusedAssets();
    co_await engine::WaitSeconds(0.3f);
    // Shared ownership frees memory as it goes: there is no collector to run.
}

}
