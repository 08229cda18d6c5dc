#include "engine/render/ImageDecoder.h"
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace engine {

namespace {
constexpr std::array<uint8_t, 8> kPngSignature { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };

bool IsPng(const uint8_t* data, size_t size)
{
    return size >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), data);
}

// The declared size, before any pixel memory exists for it.
bool SizeAllowed(const char* format, long long width, long long height, std::string& error)
{
    if (width > 0 && height > 0 && width <= Texture2D::MaxSide && height <= Texture2D::MaxSide
        && static_cast<size_t>(width) * static_cast<size_t>(height) <= ImageDecoder::MaxPixels)
        return true;
    error = std::string(format) + " of " + std::to_string(width) + "x" + std::to_string(height) + " is empty or larger than allowed ("
        + std::to_string(Texture2D::MaxSide) + " a side, " + std::to_string(ImageDecoder::MaxPixels) + " pixels)";
    return false;
}

// libpng reports errors by a long jump back into the function that set it up. The
// functions below that set one up hold nothing that needs a destructor, and no C++ frame
// with one lies between them and libpng.
struct PngInput {
    const uint8_t* data;
    size_t size;
    size_t at;
    char error[160];
    char warning[160];
};

void PngRead(png_structp png, png_bytep out, size_t length)
{
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (length > in->size - in->at)
        png_error(png, "the data ends inside a chunk");
    std::memcpy(out, in->data + in->at, length);
    in->at += length;
}

void PngError(png_structp png, png_const_charp message)
{
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(in->error, sizeof in->error, "%s", message ? message : "error");
    png_longjmp(png, 1);
}

// The last warning often says why an error follows ("Image width exceeds user limit").
void PngWarning(png_structp png, png_const_charp message)
{
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(in->warning, sizeof in->warning, "%s", message ? message : "warning");
}

std::string PngProblem(const PngInput& in)
{
    std::string text = "unreadable PNG: ";
    text += in.error[0] ? in.error : "unexpected row layout";
    if (in.warning[0])
        text += std::string(" (") + in.warning + ")";
    return text;
}

// Reads the header and sets the output to 8-bit RGBA; false on a bad header.
bool PngHeader(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height, bool& hasAlpha)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Channels as stored, 16 bits cut to 8, no gamma: what the engine's textures read.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!hasAlpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == static_cast<size_t>(width) * 4;
}

bool PngRows(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    return true;
}

std::optional<ImageDecoder::Image> DecodePng(const uint8_t* data, size_t size, std::string& error)
{
    PngInput in { data, size, 0, "", "" };
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    struct Release {
        png_structp& png;
        png_infop& info;
        ~Release() { png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr); }
    } release { png, info };
    if (!png || !info) {
        error = "no memory to read a PNG";
        return std::nullopt;
    }
    png_set_read_fn(png, &in, PngRead);
    // Limits on what a file may declare, checked by libpng before it allocates.
    png_set_user_limits(png, Texture2D::MaxSide, Texture2D::MaxSide);
    png_set_chunk_cache_max(png, 128);
    png_set_chunk_malloc_max(png, 1 << 20);

    png_uint_32 width = 0, height = 0;
    bool hasAlpha = false;
    if (!PngHeader(png, info, width, height, hasAlpha)) {
        error = PngProblem(in);
        return std::nullopt;
    }
    if (!SizeAllowed("PNG", width, height, error))
        return std::nullopt;
    ImageDecoder::Image out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.hasAlpha = hasAlpha;
    static_assert(sizeof(Color32) == 4, "pixels are read straight into Color32");
    out.pixels.resize(static_cast<size_t>(width) * height);
    // The file's top row goes last: textures keep row 0 at the bottom.
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(out.pixels.data() + static_cast<size_t>(height - 1 - y) * width);
    if (!PngRows(png, rows.data())) {
        error = PngProblem(in);
        return std::nullopt;
    }
    return out;
}

}

std::optional<ImageDecoder::Image> ImageDecoder::Decode(const uint8_t* data, size_t size, std::string& error)
{
    if (!data || size == 0) {
        error = "no image bytes";
        return std::nullopt;
    }
    if (IsPng(data, size))
        return DecodePng(data, size, error);
    error = "not a PNG image (" + std::to_string(size) + " bytes)";
    return std::nullopt;
}

}
