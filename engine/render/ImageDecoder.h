#pragma once
#include "engine/render/Texture.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Image bytes from outside (bundle textures, downloaded pictures) become pixels here and
// nowhere else. Only PNG is read, the one format the content ships, recognised by its
// signature and read by libpng, made for untrusted input; the size an image declares is
// checked before anything is allocated for it. (The single-header decoder read past its
// buffers on PGM, PNG and JPEG alike.)
class ImageDecoder final {
public:
    struct Image {
        int width { 0 };
        int height { 0 };
        bool hasAlpha { false };
        std::vector<Color32> pixels; // width * height, row 0 at the bottom
    };

    // The largest image read: a side of Texture2D::MaxSide, and 4096 x 4096 pixels in all.
    static constexpr size_t MaxPixels = size_t { 4096 } * 4096;

    // The image, or nothing with the reason in error.
    static std::optional<Image> Decode(const uint8_t* data, size_t size, std::string& error);
};

}
