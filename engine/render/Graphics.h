#pragma once
#include <memory>

namespace engine {

class Material;
class RenderTexture;
class Texture;

// Immediate drawing as far as a headless engine has it.
struct Graphics final {
    // Copies source onto the whole destination (nearest sample), or onto the screen when
    // destination is null (nothing to keep). The material is recorded as the last one used;
    // its shader does no work here.
    static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                     const std::shared_ptr<Material>& material = nullptr, int pass = -1);
    static std::shared_ptr<Material> LastBlitMaterial();
    static int BlitCount();
};

}
