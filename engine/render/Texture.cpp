/*
 * Keeps texture pixels in one row-major vector in main memory, with bounds checks on single reads
 * and writes. Colours written by Fill, the pixel setters and LoadImage go through the virtual
 * Stored first, so the vector holds what the format can express. Release empties the vector but
 * leaves the size alone, so pixel access has to test the released flag before it indexes. Decoding
 * a PNG replaces size and pixels together through Adopt, and encoding reads them back with the
 * rows flipped.
 */
#include "engine/render/Texture.h"
#include "engine/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/RenderTexture.h"
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

namespace {
// Rounds to the nearest step instead of truncating: 0.5 * 255 = 127.5 becomes 128. The clamp comes
// first so that the result fits a byte.
uint8_t ToByte(float v)
{
    v = Mathf::Clamp01(v);
    return static_cast<uint8_t>(std::lround(v * 255.f));
}

// A pixel coordinate from a float that may be anything.
int PixelOf(float v)
{
    // Casting a float outside int's range is undefined, hence the clamp. The 1e9 limit also leaves
    // room to add a pixel offset afterwards without overflow.
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e9f, 1e9f)) : 0;
}

bool SizeInRange(int width, int height)
{
    return width >= 0 && height >= 0 && width <= Texture2D::MaxSide && height <= Texture2D::MaxSide;
}
}

Color32 Color32::From(Color c) { return { ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a) }; }

Texture::Texture(int width, int height)
{
    // When the size is refused the members keep their defaults, which leaves a valid 0x0 texture.
    if (!Resize(width, height))
        Log::Error("Texture: size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
}

bool Texture::Resize(int width, int height)
{
    if (!SizeInRange(width, height))
        return false;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32 { 0, 0, 0, 0 });
    // Resizing gives a released texture pixels again, so it becomes usable once more.
    m_released = false;
    return true;
}

Color32 Texture::GetPixel32(int x, int y) const
{
    if (m_released || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return { 0, 0, 0, 0 };
    // Rows are stored one after another: in a texture 4 wide, pixel (1, 2) is element 2 * 4 + 1 =
    // 9.
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

// Stores the pixels as given, without calling Stored, so the caller must have converted them to
// the format already. It also brings a released texture back into use.
void Texture::Adopt(int width, int height, std::vector<Color32> pixels)
{
    m_width = width;
    m_height = height;
    m_pixels = std::move(pixels);
    m_released = false;
}

void Texture::Fill(const engine::Rect& r, Color32 c)
{
    if (m_released)
        return;
    c = Stored(c);
    // Rounds outwards so that a partly covered pixel is filled too: x = 1.2 with width 2 gives x0
    // = 1 and x1 = 4, which fills columns 1 to 3. The end is exclusive, and clipping to the
    // texture keeps the index in range.
    int x0 = std::max(0, PixelOf(std::floor(r.x)));
    int y0 = std::max(0, PixelOf(std::floor(r.y)));
    int x1 = std::min(m_width, PixelOf(std::ceil(r.x + r.width)));
    int y1 = std::min(m_height, PixelOf(std::ceil(r.y + r.height)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = c;
}

void Texture::Release()
{
    m_pixels.clear();
    // clear() alone keeps the capacity; this asks the vector to give the memory back.
    m_pixels.shrink_to_fit();
    m_released = true;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height)
    , m_format(format)
    , m_mipChain(mipChain)
{
    // A new texture reads opaque where the format has no alpha.
    if (format == TextureFormat::RGB24)
        for (auto& p : MutablePixels())
            p.a = 255;
}

// RGB24 has no alpha, so it reads as opaque, and Alpha8 keeps only alpha, so its colour reads as
// white. RGBA32 and ARGB32 share one layout in memory here and pass unchanged.
Color32 Texture2D::Stored(Color32 c) const
{
    if (m_format == TextureFormat::RGB24)
        c.a = 255;
    else if (m_format == TextureFormat::Alpha8)
        c.r = c.g = c.b = 255;
    return c;
}

void Texture2D::SetPixel32(int x, int y, Color32 c)
{
    if (IsReleased() || x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    MutablePixels()[static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)] = Stored(c);
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

void Texture2D::SetPixels32(const std::vector<Color32>& pixels)
{
    // The released test is needed beside the length test, because a released texture has an empty
    // vector that an empty argument would match.
    if (IsReleased() || pixels.size() != MutablePixels().size()) {
        Log::Error("Texture2D.SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " + std::to_string(Width()) + "x"
                   + std::to_string(Height()) + " texture");
        return;
    }
    auto& mine = MutablePixels();
    for (size_t i = 0; i < pixels.size(); ++i)
        mine[i] = Stored(pixels[i]);
}

void Texture2D::ReadPixels(engine::Rect source, int destX, int destY)
{
    auto active = RenderTexture::Active();
    int sx = PixelOf(std::floor(source.x));
    int sy = PixelOf(std::floor(source.y));
    // Only the part that lands inside this texture is walked, whatever the rectangle says.
    auto span = [](float extent, int dest, int size, int& from, int& to) {
        // A negative or non-finite extent counts as zero pixels, so nothing is copied along that
        // axis.
        long long n = std::isfinite(extent) ? std::llround(std::clamp(extent, 0.f, 1e9f)) : 0;
        // Worked out in long long because negating the smallest int would overflow.
        long long lo = std::max<long long>(0, -static_cast<long long>(dest));
        long long hi = std::min<long long>(n, static_cast<long long>(size) - dest);
        from = static_cast<int>(std::min<long long>(lo, size));
        to = static_cast<int>(std::clamp<long long>(hi, 0, size));
    };
    int x0, x1, y0, y1;
    span(source.width, destX, Width(), x0, x1);
    span(source.height, destY, Height(), y0, y1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // The headless screen is black.
            Color32 c = active ? active->GetPixel32(sx + x, sy + y) : Color32 { 0, 0, 0, 255 };
            SetPixel32(destX + x, destY + y, c);
        }
}

void Texture2D::Apply(bool) { ++m_applyCount; }

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    std::vector<uint8_t> out;
    if (IsReleased() || Width() == 0 || Height() == 0)
        return out;
    int channels = m_format == TextureFormat::RGB24 ? 3 : 4;
    std::vector<uint8_t> rows(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * static_cast<size_t>(channels));
    size_t i = 0;
    // PNG rows run top-down; ours bottom-up.
    for (int y = Height() - 1; y >= 0; --y)
        for (int x = 0; x < Width(); ++x) {
            Color32 c = GetPixel32(x, y);
            rows[i++] = c.r;
            rows[i++] = c.g;
            rows[i++] = c.b;
            if (channels == 4)
                rows[i++] = c.a;
        }
    // Appends each block the encoder hands over, so the result does not depend on how many calls
    // it makes.
    auto sink = [](void* context, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(context);
        auto* p = static_cast<const uint8_t*>(data);
        v->insert(v->end(), p, p + size);
    };
    // The stride is Width() * channels because the rows are packed without padding. A failed write
    // drops partial output, so callers need only test for an empty result.
    if (!stbi_write_png_to_func(sink, &out, Width(), Height(), channels, rows.data(), Width() * channels))
        out.clear();
    return out;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) { return LoadImage(bytes.data(), bytes.size()); }

bool Texture2D::LoadImage(const uint8_t* data, size_t size)
{
    std::string error;
    // Decoding goes into a separate image, and no member changes until it has succeeded. That is
    // what keeps the old texture intact on failure.
    auto image = ImageDecoder::Decode(data, size, error);
    if (!image) {
        Log::Error("Texture2D.LoadImage: " + error);
        return false;
    }
    // An image with alpha needs a format that keeps it.
    if (image->hasAlpha && m_format == TextureFormat::RGB24)
        m_format = TextureFormat::RGBA32;
    // Must follow the format change: under RGB24, Stored would overwrite the decoded alpha with
    // 255.
    for (auto& p : image->pixels)
        p = Stored(p);
    Adopt(image->width, image->height, std::move(image->pixels));
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Texture2D: cannot open " + path.string());
        return nullptr;
    }
    // The extra parentheses around the first argument stop this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size starts at 0x0 because LoadImage replaces it with the image's own.
    auto texture = std::make_shared<Texture2D>(0, 0, TextureFormat::RGBA32);
    if (!texture->LoadImage(bytes))
        return nullptr;
    // The name is the file name without folder or extension, so "ui/coin.png" gives "coin".
    texture->SetName(path.stem().string());
    return texture;
}

}
