#pragma once
#include "engine/Math.h"
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Color32 {
    uint8_t r { 0 }, g { 0 }, b { 0 }, a { 255 };
    friend bool operator==(Color32, Color32) = default;
    static Color32 From(Color c);
    Color ToColor() const { return { r / 255.f, g / 255.f, b / 255.f, a / 255.f }; }
};

enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB32 };
enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

// A named texture handle with real pixels (RGBA8, row 0 at the bottom, as the engine
// we stand in for reads them). Released textures keep their name and size but no pixels.
class Texture {
public:
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    TextureWrapMode WrapMode() const { return m_wrap; }
    void SetWrapMode(TextureWrapMode m) { m_wrap = m; }
    engine::FilterMode GetFilterMode() const { return m_filter; }
    void SetFilterMode(engine::FilterMode m) { m_filter = m; }

    // Out of range reads clear black.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    const std::vector<Color32>& Pixels32() const { return m_pixels; }

    // Frees the pixel memory.
    virtual void Release();
    bool IsReleased() const { return m_released; }

protected:
    Texture(int width, int height);
    // Changes the size; pixels become clear. False (size kept) for a size out of range.
    bool Resize(int width, int height);
    // Takes pixels already checked to be width * height.
    void Adopt(int width, int height, std::vector<Color32> pixels);
    void Fill(const engine::Rect& pixelRect, Color32 c);
    std::vector<Color32>& MutablePixels() { return m_pixels; }
    virtual Color32 Stored(Color32 c) const { return c; }
    friend struct Graphics;

private:
    std::string m_name;
    int m_width { 0 };
    int m_height { 0 };
    TextureWrapMode m_wrap { TextureWrapMode::Repeat };
    engine::FilterMode m_filter { engine::FilterMode::Bilinear };
    std::vector<Color32> m_pixels;
    bool m_released { false };
};

// A texture made at run time or loaded from an image.
class Texture2D final : public Texture {
public:
    // Sides from 0 to MaxSide; a size out of range gives an empty texture and an error.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    Texture2D(const Texture2D&) = default;
    static constexpr int MaxSide = 8192;

    // A PNG file at its real size; null (and an error) when unreadable.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::filesystem::path& path);

    TextureFormat Format() const { return m_format; }
    bool MipChain() const { return m_mipChain; }

    void SetPixel(int x, int y, Color c);
    void SetPixel32(int x, int y, Color32 c);
    void SetPixels32(const std::vector<Color32>& pixels); // ignored unless width*height long
    // Copies a rectangle of the active render texture (or a black screen when none) to
    // (destX, destY). Parts outside either are skipped.
    void ReadPixels(engine::Rect source, int destX, int destY);
    // Uploads to the (absent) GPU: counted, so tests see it was called.
    void Apply(bool updateMipmaps = true);
    int ApplyCount() const { return m_applyCount; }

    // PNG bytes of the texture (3 channels for RGB24 and 4 otherwise); empty when released or empty.
    std::vector<uint8_t> EncodeToPNG() const;
    // Replaces the texture by the PNG image at its real size (see ImageDecoder for the
    // limits). False (texture unchanged, one error logged) for bytes that are no readable PNG.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    bool LoadImage(const uint8_t* data, size_t size);

private:
    Color32 Stored(Color32 c) const override;
    TextureFormat m_format;
    bool m_mipChain;
    int m_applyCount { 0 };
};

}
