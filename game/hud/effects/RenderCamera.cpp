/*
 * Hooks into a camera's post-render callback and copies the finished picture from its render
 * target into a texture shown by a widget. Start finds the camera, gives it a target if it has
 * none and sizes the copy to that target. OnDestroy unhooks the callback and releases the copy,
 * but the target only if it was made here.
 */
#include "game/hud/effects/RenderCamera.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"

// tex, rt, rect and isCreateTargetTexture are left at their defaults, so two copies never release
// the same target.
RenderCamera::RenderCamera(const RenderCamera& other)
    : Cloneable(other), shotCam(other.shotCam), texture(other.texture), isAnimation(other.isAnimation), targetTextureSize(other.targetTextureSize)
{
}

void RenderCamera::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(shotCam);
    map.Remap(texture);
}

void RenderCamera::Start()
{
    auto camera = shotCam.Get();
    if (!camera && Object())
        camera = Object()->GetComponent<engine::Camera>();
    if (!camera)
        return;
    shotCam = camera;
    if (!camera->TargetTexture()) {
        camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(targetTextureSize, targetTextureSize, 0));
        isCreateTargetTexture = true;
    }
    rt = camera->TargetTexture();
    tex = std::make_shared<engine::Texture2D>(rt->Width(), rt->Height());
    rect = { 0, 0, static_cast<float>(rt->Width()), static_cast<float>(rt->Height()) };
    // The camera may outlive this component, so the callback holds it weakly and checks that it is
    // still enabled.
    std::weak_ptr<engine::Component> self = weak_from_this();
    camera->OnPostRender = [self](engine::Camera&) {
        if (auto me = std::static_pointer_cast<RenderCamera>(self.lock()); me && !me->IsDestroyed() && me->IsActiveAndEnabled())
            me->OnPostRender();
    };
}

void RenderCamera::OnPostRender()
{
    if (!rt || !tex)
        return;
    const auto previous = engine::RenderTexture::Active();
    // ReadPixels reads from the active render target, so ours is made active for the copy and the
    // previous one is put back.
    engine::RenderTexture::SetActive(rt);
    tex->ReadPixels(rect, 0, 0);
    tex->Apply();
    engine::RenderTexture::SetActive(previous);
    if (auto widget = texture.Get())
        widget->SetMainTexture(tex);
    // In single-shot mode this stops later copies, since the callback skips a disabled component;
    // enabling it again takes one more picture.
    if (!isAnimation)
        SetEnabled(false);
}

void RenderCamera::OnDestroy()
{
    if (auto camera = shotCam.Get()) {
        camera->OnPostRender = nullptr;
        // Detached before its release, and only if the camera still uses the target created here.
        if (isCreateTargetTexture && camera->TargetTexture() == rt)
            camera->SetTargetTexture(nullptr);
    }
    if (tex)
        tex->Release();
    tex.reset();
    if (isCreateTargetTexture && rt)
        rt->Release();
    rt.reset();
}
