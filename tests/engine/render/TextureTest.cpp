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
#include <unistd.h>

using namespace engine;

namespace {
std::filesystem::path TempFile(const std::string& name)
{
    auto dir = std::filesystem::temp_directory_path() / ("zr_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
}

TEST(RenderTexture, CameraCaptureBecomesAPngOfTheRightSize)
{
    Application app { Clock::Mode::Manual };
    auto eye = SceneObject::Create("eye");
    auto cam = eye->AddComponent<Camera>();
    cam->SetBackgroundColor({ 1, 0, 0, 1 });
    auto target = std::make_shared<RenderTexture>(96, 40, 24);
    cam->SetTargetTexture(target);
    int postRenders = 0;
    cam->OnPostRender = [&](Camera&) { ++postRenders; };
    cam->Render();
    EXPECT_EQ(postRenders, 1);

    // Read the middle of the frame into an RGB texture, as a screenshot does.
    auto previous = RenderTexture::Active();
    RenderTexture::SetActive(target);
    Texture2D shot(64, 32, TextureFormat::RGB24);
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
    EXPECT_EQ(loaded->Name(), "capture");
    std::filesystem::remove_all(path.parent_path());
}

TEST(RenderTexture, PngKeepsRowsAndAlpha)
{
    Texture2D t(3, 2, TextureFormat::ARGB32);
    t.SetPixel32(0, 0, { 10, 20, 30, 40 });   // bottom left
    t.SetPixel32(2, 1, { 200, 100, 50, 255 }); // top right
    Texture2D back(1, 1, TextureFormat::RGBA32);
    ASSERT_TRUE(back.LoadImage(t.EncodeToPNG()));
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.GetPixel32(0, 0), (Color32 { 10, 20, 30, 40 }));
    EXPECT_EQ(back.GetPixel32(2, 1), (Color32 { 200, 100, 50, 255 }));
}

TEST(RenderTexture, BadImageBytesLeaveTheTextureAsItWas)
{
    LogCapture log;
    Texture2D t(4, 4, TextureFormat::ARGB32);
    t.SetPixel32(1, 1, { 1, 2, 3, 4 });
    const std::vector<std::vector<uint8_t>> inputs = {
        {},
        { 'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e' },
        { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0 }, // a PNG cut short
    };
    for (const auto& bytes : inputs) {
        EXPECT_FALSE(t.LoadImage(bytes));
        EXPECT_EQ(t.Width(), 4);
        EXPECT_EQ(t.GetPixel32(1, 1), (Color32 { 1, 2, 3, 4 }));
    }
    EXPECT_EQ(log.Count(LogType::Error), inputs.size());
    EXPECT_EQ(Texture2D::LoadFromFile("/nonexistent/zr.png"), nullptr);
}

TEST(RenderTexture, SizesOutOfRangeGiveAnEmptyTexture)
{
    LogCapture log;
    Texture2D huge(Texture2D::MaxSide + 1, 4);
    EXPECT_EQ(huge.Width(), 0);
    EXPECT_TRUE(huge.Pixels32().empty());
    Texture2D negative(-3, 4);
    EXPECT_EQ(negative.Width(), 0);
    EXPECT_TRUE(negative.EncodeToPNG().empty());
    EXPECT_TRUE(log.Has(LogType::Error, "out of range"));
}

TEST(RenderTexture, Rgb24IsOpaqueAndReleaseDropsThePixels)
{
    Texture2D t(2, 2, TextureFormat::RGB24);
    t.SetPixel(0, 0, { 0.5f, 0.5f, 0.5f, 0 });
    EXPECT_EQ(t.GetPixel32(0, 0).a, 255);
    t.Release();
    EXPECT_TRUE(t.IsReleased());
    EXPECT_TRUE(t.Pixels32().empty());
    EXPECT_EQ(t.Width(), 2);
}

TEST(RenderTexture, BlitScalesTheSourceAndRecordsTheMaterial)
{
    auto src = std::make_shared<Texture2D>(2, 2);
    src->SetPixel32(0, 0, { 255, 0, 0, 255 });
    src->SetPixel32(1, 1, { 0, 0, 255, 255 });
    auto dst = std::make_shared<RenderTexture>(4, 4, 0);
    auto mat = Material::Create("Unlit/Texture");
    int before = Graphics::BlitCount();
    Graphics::Blit(src, dst, mat);
    EXPECT_EQ(Graphics::BlitCount(), before + 1);
    EXPECT_EQ(Graphics::LastBlitMaterial(), mat);
    EXPECT_EQ(dst->GetPixel32(1, 1), (Color32 { 255, 0, 0, 255 }));
    EXPECT_EQ(dst->GetPixel32(3, 2), (Color32 { 0, 0, 255, 255 }));
}

TEST(RenderTexture, TemporariesAreReused)
{
    auto a = RenderTexture::GetTemporary(32, 32);
    EXPECT_TRUE(a->IsCreated());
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
    t.ReadPixels({ 6, 6, 1e30f, 1e30f }, 1, 1); // only 2 x 2 of the frame exist there
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32 { 0, 255, 0, 255 }));
    EXPECT_EQ(t.GetPixel32(3, 3), (Color32 { 0, 0, 0, 255 })); // past the frame's edge
    EXPECT_EQ(t.GetPixel32(0, 0), (Color32 { 0, 0, 0, 255 })); // untouched
    t.ReadPixels({ 0, 0, 4, 4 }, -1000000, 2000000000);
    RenderTexture::SetActive(nullptr);
}
