// The native picker's Base64 text of a photo: either the picture it holds, within the
// image limits, or the unloaded 4 x 4 texture; never a crash.
#include "fuzz/FuzzTarget.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"
#include "platform/native/UploadSystem.h"
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(fuzz::Text(data, size));
    auto tex = UploadSystem::Base64StringToTexture2D(text);
    fuzz::Check(tex != nullptr, "always a texture");
    const size_t pixels = static_cast<size_t>(tex->Width()) * static_cast<size_t>(tex->Height());
    fuzz::Check(pixels <= engine::ImageDecoder::MaxPixels, "within the limit");
    fuzz::Check(tex->Pixels32().size() == pixels, "one pixel each");
    return 0;
}
