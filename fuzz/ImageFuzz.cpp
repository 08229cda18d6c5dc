// Image bytes from outside, as bundle textures and downloaded pictures are loaded: either
// an image of the size it declares, within the limits, or a failure that leaves the
// texture as it was.
#include "fuzz/FuzzTarget.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::Texture2D texture(3, 2, engine::TextureFormat::RGB24);
    if (texture.LoadImage(data, size)) {
        fuzz::Check(texture.Width() > 0 && texture.Height() > 0, "a read image has pixels");
        fuzz::Check(static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()) <= engine::ImageDecoder::MaxPixels, "within the limit");
        fuzz::Check(texture.Pixels32().size() == static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()), "one pixel each");
    } else {
        fuzz::Check(texture.Width() == 3 && texture.Height() == 2, "a failed load leaves the texture");
    }
    return 0;
}
