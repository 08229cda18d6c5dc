#pragma once
#include "engine/Math.h"
#include "engine/Routine.h"
#include <memory>
#include <string_view>

namespace engine {
class Animator;
class Camera;
class Material;
class Texture2D;
}

// Screen captures, clip lengths, random pleasant colours and the asset clean-up.
namespace Utils {

// Renders camera once into a screen-sized texture (through material when given) and
// returns the rect's pixels as an RGB24 texture. Null for a rect outside the screen.
std::shared_ptr<engine::Texture2D> CaptureCameraTexture(engine::Camera& camera, engine::Rect rect, const std::shared_ptr<engine::Material>& material = nullptr);
// The same, also written as PNG to "Screenshot.png" in the persistent data folder.
std::shared_ptr<engine::Texture2D> CaptureCameraFile(engine::Camera& camera, engine::Rect rect);
// The length of the animator controller's first clip of that name; 0 when any is missing.
float GetClipLength(const engine::Animator* animator, std::string_view clip);
// Hue (random + 0.618034) mod 1, saturation 0.5, value 0.95.
engine::Color GetGoldenRatioColor();
inline constexpr float GOLDEN_RATIO_CONJUGATE = 0.618034f;
// Colour from hue, saturation and value, each 0 to 1 (alpha 1).
engine::Color HSVToRGB(float h, float s, float v);
// Waits 0.3 s, unloads unused assets, waits 0.3 s more (memory is freed as it goes).
engine::Routine UloadCollectAssets();

}
