/*
 * Keeps the one active target and a small pool of temporary textures, both shared by the whole
 * program, and tracks whether a texture counts as created. GetTemporary takes a matching texture
 * out of the pool or makes a new one, and ReleaseTemporary puts it back for the next request.
 */
#include "engine/render/RenderTexture.h"
#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::shared_ptr<RenderTexture>& ActiveTarget()
{
    static std::shared_ptr<RenderTexture> active;
    return active;
}
// Released temporaries wait here for a request of the same shape.
std::vector<std::shared_ptr<RenderTexture>>& TemporaryPool()
{
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height)
    , m_depth(depthBits)
    , m_format(format)
{
}

std::shared_ptr<RenderTexture> RenderTexture::Active() { return ActiveTarget(); }
// The active target is held by shared ownership, so it lives at least until another target or null
// is set.
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { ActiveTarget() = std::move(target); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, RenderTextureFormat format)
{
    auto& pool = TemporaryPool();
    // All four values must match. A pooled texture is handed out as it was released, without
    // clearing, so callers that need a blank one must call Clear.
    auto it = std::find_if(pool.begin(), pool.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        return t->Width() == width && t->Height() == height && t->m_depth == depthBits && t->m_format == format;
    });
    if (it != pool.end()) {
        // The pointer is copied first because erase invalidates the iterator.
        auto t = *it;
        pool.erase(it);
        return t;
    }
    auto t = std::make_shared<RenderTexture>(width, height, depthBits, format);
    t->Create();
    return t;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture)
{
    if (!texture)
        return;
    auto& pool = TemporaryPool();
    // Without this check, a texture released twice would sit in the pool twice and could go to two
    // callers at once.
    if (std::find(pool.begin(), pool.end(), texture) == pool.end())
        pool.push_back(texture);
    // A handful is plenty for captures; drop the oldest beyond that.
    if (pool.size() > 8)
        pool.erase(pool.begin());
}

bool RenderTexture::Create()
{
    // Pixels are allocated again only after a Release; otherwise the existing content stays.
    if (IsReleased() && !Resize(Width(), Height()))
        return false;
    m_created = true;
    return true;
}

void RenderTexture::Release()
{
    Texture::Release();
    m_created = false;
}

void RenderTexture::Clear(Color c) { Fill({ 0, 0, static_cast<float>(Width()), static_cast<float>(Height()) }, Color32::From(c)); }

void RenderTexture::FillRect(const engine::Rect& pixelRect, Color c) { Fill(pixelRect, Color32::From(c)); }

}
