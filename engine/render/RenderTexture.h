#pragma once
#include "engine/render/Texture.h"
#include <memory>

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, Depth };

// An off-screen target cameras render into and blits write to. Its pixels exist from
// construction (Create only marks it created), so a headless capture has real content.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    // The target ReadPixels reads from; null is the screen.
    static std::shared_ptr<RenderTexture> Active();
    static void SetActive(std::shared_ptr<RenderTexture> target);
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    int DepthBits() const { return m_depth; }
    RenderTextureFormat Format() const { return m_format; }
    bool Create();
    bool IsCreated() const { return m_created && !IsReleased(); }
    void Release() override;
    // The frame pixels: cameras and blits write through these.
    void Clear(Color c);
    void FillRect(const engine::Rect& pixelRect, Color c);

private:
    int m_depth;
    RenderTextureFormat m_format;
    bool m_created { false };
};

}
