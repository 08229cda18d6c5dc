/*
 * Copies textures pixel by pixel on the CPU and remembers the last material and the number of
 * blits. That record is one process-wide object, which Blit writes and the two getters read.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
struct BlitRecord {
    // Shared ownership keeps the last material alive until another Blit replaces it.
    std::shared_ptr<Material> material;
    int count { 0 };
};
BlitRecord& Record()
{
    static BlitRecord r;
    return r;
}
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const std::shared_ptr<Material>& material, int)
{
    auto& r = Record();
    // Recorded before the early return, so blits to the screen or to a released target count too.
    r.material = material;
    ++r.count;
    if (!destination || destination->IsReleased())
        return;
    int w = destination->Width(), h = destination->Height();
    auto& out = destination->MutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c { 0, 0, 0, 0 };
            // Scales by integer division: from width 4 to width 8, x = 5 reads column 5 * 4 / 8 =
            // 2. A null or empty source leaves the pixel at zero in all channels.
            if (source && source->Width() > 0 && source->Height() > 0)
                c = source->GetPixel32(x * source->Width() / w, y * source->Height() / h);
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = c;
        }
}

std::shared_ptr<Material> Graphics::LastBlitMaterial() { return Record().material; }
int Graphics::BlitCount() { return Record().count; }

}
