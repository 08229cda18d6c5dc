/*
 * Checks textures from end to end: camera capture, reading pixels back, PNG encoding and decoding,
 * blits and temporary targets. The helpers build image files in memory, chunk by chunk, so that a
 * test can pair a valid header with missing or wrong data. Pixel (0, 0) is the bottom left of a
 * texture, while the rows of a PNG run from the top, so loading and saving both turn the rows
 * over. Reading pixels takes them from the active render target, which is shared state that the
 * tests set before and put back afterwards.
 */
#include "tests/support/LogCapture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>
#include <zlib.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

using namespace engine;

namespace {
// Gives a path in a directory named after the process, so test runs at the same time do not meet.
// The directory is created here, as opening a file for writing does not create one.
std::filesystem::path TempFile(const std::string& name)
{
    auto dir = std::filesystem::temp_directory_path() / ("zr_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // Binary mode keeps bytes that look like line ends from being changed on platforms that
    // translate them.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends the highest byte first, the order PNG uses for its numbers: 0x01020304 becomes 1, 2, 3,
// 4.
void Append32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

// A PNG written chunk by chunk, so that tests can make any of them wrong.
class PngBuilder {
public:
    // Writes the 13 bytes of the header chunk: width, height, bit depth, colour type, then zeros
    // for the compression method, filter method and no interlacing. The depth comes before the
    // colour type in the file, the reverse of the parameters. No value is checked, so a test can
    // ask for sizes that a reader must refuse.
    PngBuilder(uint32_t width, uint32_t height, uint8_t colorType, uint8_t depth = 8)
    {
        std::vector<uint8_t> ihdr;
        Append32(ihdr, width);
        Append32(ihdr, height);
        ihdr.insert(ihdr.end(), { depth, colorType, 0, 0, 0 });
        Chunk("IHDR", ihdr);
    }
    // A chunk is its length, its type, its data and a checksum. The length counts the data alone,
    // while the checksum covers type and data, which is why the two are joined first. Returning
    // the builder lets calls be chained.
    PngBuilder& Chunk(std::string_view type, const std::vector<uint8_t>& data)
    {
        Append32(m_bytes, static_cast<uint32_t>(data.size()));
        std::vector<uint8_t> typed(type.begin(), type.end());
        typed.insert(typed.end(), data.begin(), data.end());
        m_bytes.insert(m_bytes.end(), typed.begin(), typed.end());
        Append32(m_bytes, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
        return *this;
    }
    // Rows top first, each without its filter byte.
    PngBuilder& Pixels(const std::vector<std::vector<uint8_t>>& rows)
    {
        std::vector<uint8_t> raw;
        for (const auto& row : rows) {
            // Each row starts with its filter type; 0 means that the bytes are stored as they are.
            raw.push_back(0);
            raw.insert(raw.end(), row.begin(), row.end());
        }
        // The most that the compressed rows can need. The call below gets this as the room
        // available and puts the length really used in its place, and the buffer is then cut to
        // it.
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        std::vector<uint8_t> packed(size);
        compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
        packed.resize(size);
        return Chunk("IDAT", packed);
    }
    // Closes the file and returns a copy of the bytes. It belongs at the end of a chain, as each
    // call adds another end chunk.
    std::vector<uint8_t> End()
    {
        Chunk("IEND", {});
        return m_bytes;
    }

private:
    // The signature that starts a PNG. It is in place before the constructor's body runs, so the
    // header chunk comes right after it.
    std::vector<uint8_t> m_bytes { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
};

const std::vector<uint8_t> kPalette { 255, 0, 0, 0, 255, 0, 0, 0, 255 }; // red, green, blue

// Encodes one plain colour as a JPEG in memory, with three bytes a pixel and quality 95.
std::vector<uint8_t> Jpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
    std::vector<uint8_t> rgb;
    for (int i = 0; i < width * height; ++i)
        rgb.insert(rgb.end(), { r, g, b });
    std::vector<uint8_t> out;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // vector through the context argument. Output may arrive in several pieces, so each is added
    // at the end.
    auto sink = [](void* context, void* data, int size) {
        auto* p = static_cast<const uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), p, p + size);
    };
    stbi_write_jpg_to_func(sink, &out, width, height, 3, rgb.data(), 95);
    return out;
}
}

TEST(RenderTexture, CameraCaptureBecomesAPngOfTheRightSize)
{
    Application app { Clock::Mode::Manual };
    auto eye = SceneObject::Create("eye");
    auto cam = eye->AddComponent<Camera>();
    // Nothing else is in the scene, so the whole frame is this red and each pixel read from it can
    // be predicted.
    cam->SetBackgroundColor({ 1, 0, 0, 1 });
    auto target = std::make_shared<RenderTexture>(96, 40, 24);
    cam->SetTargetTexture(target);
    int postRenders = 0;
    cam->OnPostRender = [&](Camera&) { ++postRenders; };
    cam->Render();
    EXPECT_EQ(postRenders, 1);

    // Read the middle of the frame into an RGB texture, as a screenshot does.
    auto previous = RenderTexture::Active();
    // ReadPixels copies from the active target, so it has to be set first. The previous one is put
    // back after the read.
    RenderTexture::SetActive(target);
    Texture2D shot(64, 32, TextureFormat::RGB24);
    // Takes the middle of the 96 x 40 frame: (96 - 64) / 2 = 16 from the left and (40 - 32) / 2 =
    // 4 from the bottom.
    shot.ReadPixels({ 16, 4, 64, 32 }, 0, 0);
    shot.Apply();
    RenderTexture::SetActive(previous);
    EXPECT_EQ(shot.ApplyCount(), 1);
    EXPECT_EQ(shot.GetPixel32(10, 10), (Color32 { 255, 0, 0, 255 }));

    auto path = TempFile("capture.png");
    auto png = shot.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    WriteFile(path, png);
    auto loaded = Texture2D::LoadFromFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 64);
    EXPECT_EQ(loaded->Height(), 32);
    EXPECT_EQ(loaded->GetPixel32(63, 31), (Color32 { 255, 0, 0, 255 }));
    // A texture loaded from a file is named after it, without the extension.
    EXPECT_EQ(loaded->Name(), "capture");
    // Removes the directory for this process, not just the one file.
    std::filesystem::remove_all(path.parent_path());
}

TEST(RenderTexture, PngKeepsRowsAndAlpha)
{
    // Two pixels in opposite corners show a flip in either direction: if only one of saving and
    // loading turned the rows over, they would come back in the wrong row.
    Texture2D t(3, 2, TextureFormat::ARGB32);
    t.SetPixel32(0, 0, { 10, 20, 30, 40 });   // bottom left
    t.SetPixel32(2, 1, { 200, 100, 50, 255 }); // top right
    // Starts at 1 x 1, so the size checked below can only come from the image.
    Texture2D back(1, 1, TextureFormat::RGBA32);
    ASSERT_TRUE(back.LoadImage(t.EncodeToPNG()));
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.GetPixel32(0, 0), (Color32 { 10, 20, 30, 40 }));
    EXPECT_EQ(back.GetPixel32(2, 1), (Color32 { 200, 100, 50, 255 }));
}

TEST(RenderTexture, BadImageBytesLeaveTheTextureAsItWas)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // The start of the expected message, without the prefix that all of them share.
        const char* error;
    };
    // Each case fails at a different point: no bytes, another format, a broken file, missing parts
    // or a size that is not accepted. The two large images carry one row of 16 bytes, far less
    // than their headers declare, and the expected messages name the size, so it has to be refused
    // before the pixels are read. A side of 8192 passes the width limit, but 8192 x 8192 is
    // 67,108,864 pixels.
    const std::vector<Case> cases = {
        { "nothing", {}, "no image bytes" },
        { "text", { 'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e' }, "not a PNG image (12 bytes)" },
        { "a PNG cut short", { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0 }, "unreadable PNG" },
        // A 16-bit PGM once read past its buffer; formats the content never uses are not read.
        { "a PGM", { 'P', '5', '\n', '1', ' ', '1', '\n', '5', '1', '0', '\n', 0 }, "not a PNG image" },
        { "a GIF", { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0 }, "not a PNG image" },
        // The single-header decoder's JPEG reader indexed past its Huffman tables.
        { "a JPEG", Jpeg(2, 2, 0, 0, 0), "not a PNG image" },
        // An IDAT that declares 1.9 GB in a 75-byte file once asked for that much memory.
        { "a PNG whose chunk declares 1.9 GB",
            { 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x03, 0x00,
                0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x94, 0x82, 0x68, 0x61, 0x73, 0x68, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78,
                0x9c, 0x63, 0x60, 0x60, 0x64, 0x62, 0x66, 0x61, 0x65, 0x63, 0xe7, 0x00, 0x00, 0x00, 0x82, 0x00, 0x25, 0x5e, 0x7a, 0xba, 0xeb,
                0x00, 0x00, 0xff, 0xff, 0x7e, 0xfd, 0x7f, 0xed, 0xaa, 0x0b, 0x60, 0x82 },
            "unreadable PNG" },
        // A paletted PNG with an empty IDAT once copied to a null pointer.
        { "a paletted PNG with an empty IDAT", PngBuilder(2, 2, 3).Chunk("PLTE", kPalette).Chunk("IDAT", {}).End(), "unreadable PNG" },
        { "a paletted PNG without its palette", PngBuilder(2, 2, 3).Pixels({ { 0, 1 }, { 2, 0 } }).End(), "unreadable PNG" },
        { "a PNG wider than a texture", PngBuilder(100000, 1, 0).Pixels({ std::vector<uint8_t>(16) }).End(), "unreadable PNG: Invalid IHDR data (Image width exceeds user limit in IHDR)" },
        { "a PNG of more pixels than allowed", PngBuilder(8192, 8192, 0).Pixels({ std::vector<uint8_t>(16) }).End(), "PNG of 8192x8192" },
        { "a PNG of no pixels", PngBuilder(0, 2, 0).Pixels({}).End(), "unreadable PNG" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the count of exactly one error belongs to that case alone.
        LogCapture log;
        Texture2D t(4, 4, TextureFormat::ARGB32);
        // A marked pixel shows whether a failed load has touched the old contents; checking the
        // size alone would miss that.
        t.SetPixel32(1, 1, { 1, 2, 3, 4 });
        EXPECT_FALSE(t.LoadImage(c.bytes));
        EXPECT_EQ(t.Width(), 4);
        EXPECT_EQ(t.GetPixel32(1, 1), (Color32 { 1, 2, 3, 4 }));
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_TRUE(log.Has(LogType::Error, std::string("Texture2D.LoadImage: ") + c.error)) << (log.lines.empty() ? "" : log.lines[0].message);
    }
    // A file that cannot be read gives null rather than an empty texture.
    EXPECT_EQ(Texture2D::LoadFromFile("/nonexistent/zr.png"), nullptr);
}

TEST(RenderTexture, PngsOfEveryKindAreRead)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int width, height;
        Color32 bottomLeft, topRight;
        bool alpha;
    };
    // The corners checked are the bottom left and top right, while rows are listed from the top.
    // In the first case the bottom row is { 2, 0 }, so the bottom left is palette entry 2, blue,
    // and the top right is entry 1, green. The tRNS chunk lists one alpha value, for entry 0; the
    // others stay opaque. At 4 bits a pixel, 0x01 0x20 holds the indices 0, 1, 2 and four unused
    // bits. A 16-bit sample comes down to 8 bits, 0x8080 to 128.
    const std::vector<Case> cases = {
        // Rows top first: red green / blue red, red half transparent through tRNS.
        { "paletted with transparency", PngBuilder(2, 2, 3).Chunk("PLTE", kPalette).Chunk("tRNS", { 128 }).Pixels({ { 0, 1 }, { 2, 0 } }).End(), 2, 2,
            { 0, 0, 255, 255 }, { 0, 255, 0, 255 }, true },
        { "paletted, 4 bits", PngBuilder(3, 1, 3, 4).Chunk("PLTE", kPalette).Pixels({ { 0x01, 0x20 } }).End(), 3, 1, { 255, 0, 0, 255 },
            { 0, 0, 255, 255 }, false },
        { "grey", PngBuilder(1, 2, 0).Pixels({ { 200 }, { 10 } }).End(), 1, 2, { 10, 10, 10, 255 }, { 200, 200, 200, 255 }, false },
        { "grey with alpha", PngBuilder(1, 1, 4).Pixels({ { 90, 30 } }).End(), 1, 1, { 90, 90, 90, 30 }, { 90, 90, 90, 30 }, true },
        { "RGB, 16 bits", PngBuilder(1, 1, 2, 16).Pixels({ { 0xff, 0xff, 0, 0, 0x80, 0x80 } }).End(), 1, 1, { 255, 0, 128, 255 }, { 255, 0, 128, 255 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts without alpha, so an image that has it shows that loading chooses the format from
        // the file and does not keep the texture's own.
        Texture2D t(1, 1, TextureFormat::RGB24);
        ASSERT_TRUE(t.LoadImage(c.bytes));
        EXPECT_EQ(t.Width(), c.width);
        EXPECT_EQ(t.Height(), c.height);
        EXPECT_EQ(t.GetPixel32(0, 0), c.bottomLeft);
        EXPECT_EQ(t.GetPixel32(c.width - 1, c.height - 1), c.topRight);
        EXPECT_EQ(t.Format(), c.alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
    }
}

TEST(RenderTexture, SizesOutOfRangeGiveAnEmptyTexture)
{
    LogCapture log;
    // One past the limit on a single side is enough: the texture gets no size and no pixels, and
    // an error is logged.
    Texture2D huge(Texture2D::MaxSide + 1, 4);
    EXPECT_EQ(huge.Width(), 0);
    EXPECT_TRUE(huge.Pixels32().empty());
    Texture2D negative(-3, 4);
    EXPECT_EQ(negative.Width(), 0);
    // With no pixels there is nothing to encode, and the result is empty instead of a PNG of no
    // size.
    EXPECT_TRUE(negative.EncodeToPNG().empty());
    EXPECT_TRUE(log.Has(LogType::Error, "out of range"));
}

TEST(RenderTexture, Rgb24IsOpaqueAndReleaseDropsThePixels)
{
    Texture2D t(2, 2, TextureFormat::RGB24);
    t.SetPixel(0, 0, { 0.5f, 0.5f, 0.5f, 0 });
    // The alpha of 0 set above is not kept: a format without alpha reads back as opaque.
    EXPECT_EQ(t.GetPixel32(0, 0).a, 255);
    t.Release();
    EXPECT_TRUE(t.IsReleased());
    EXPECT_TRUE(t.Pixels32().empty());
    // Releasing drops the pixels but leaves the size, so code that only asks for dimensions still
    // gets an answer.
    EXPECT_EQ(t.Width(), 2);
}

TEST(RenderTexture, BlitScalesTheSourceAndRecordsTheMaterial)
{
    auto src = std::make_shared<Texture2D>(2, 2);
    src->SetPixel32(0, 0, { 255, 0, 0, 255 });
    src->SetPixel32(1, 1, { 0, 0, 255, 255 });
    auto dst = std::make_shared<RenderTexture>(4, 4, 0);
    auto mat = Material::Create("Unlit/Texture");
    // The counter is shared by all blits in the process, so the test compares it with its value
    // from before.
    int before = Graphics::BlitCount();
    Graphics::Blit(src, dst, mat);
    EXPECT_EQ(Graphics::BlitCount(), before + 1);
    EXPECT_EQ(Graphics::LastBlitMaterial(), mat);
    // Each source pixel covers a block of 2 x 2, so (1, 1) comes from source (0, 0) and (3, 2)
    // from source (1, 1). The colours are exact, so neighbours are not blended.
    EXPECT_EQ(dst->GetPixel32(1, 1), (Color32 { 255, 0, 0, 255 }));
    EXPECT_EQ(dst->GetPixel32(3, 2), (Color32 { 0, 0, 255, 255 }));
}

TEST(RenderTexture, TemporariesAreReused)
{
    auto a = RenderTexture::GetTemporary(32, 32);
    EXPECT_TRUE(a->IsCreated());
    // Only a released texture can be handed out again. The next request of the same size gets it
    // back, and as it is then in use, the one after that gets another.
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(32, 32), a);
    EXPECT_NE(RenderTexture::GetTemporary(32, 32), a);
}

TEST(RenderTexture, ReadPixelsClipsToBothTextures)
{
    auto frame = std::make_shared<RenderTexture>(8, 8, 0);
    frame->Clear({ 0, 1, 0, 1 });
    RenderTexture::SetActive(frame);
    Texture2D t(4, 4, TextureFormat::RGB24);
    // The copy starts at (1, 1) of the texture and fills two pixels each way, up to (2, 2). A
    // width of 1e30 does not fit an integer, so it has to be clipped before it is converted.
    t.ReadPixels({ 6, 6, 1e30f, 1e30f }, 1, 1); // only 2 x 2 of the frame exist there
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32 { 0, 255, 0, 255 }));
    EXPECT_EQ(t.GetPixel32(3, 3), (Color32 { 0, 0, 0, 255 })); // past the frame's edge
    EXPECT_EQ(t.GetPixel32(0, 0), (Color32 { 0, 0, 0, 255 })); // untouched
    // The destination lies far outside the texture on both axes, so there is nothing to copy and
    // the call only has to return.
    t.ReadPixels({ 0, 0, 4, 4 }, -1000000, 2000000000);
    // The active target outlives this test unless it is cleared, and would still point to this
    // frame in the next one.
    RenderTexture::SetActive(nullptr);
}
