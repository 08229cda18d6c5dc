/*
 * Scales UI root objects to the screen and reports changes of its size. The roots, the resize
 * handlers and the last seen screen size are shared by all instances, while each root computes an
 * active height from its own settings. Update compares the screen with the shared size, so the
 * first root to run after a change calls the handlers; the others rescale in their own Update.
 */
#include "engine/ui/UIRoot.h"
#include "engine/Guard.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct Shared {
    std::vector<std::weak_ptr<UIRoot>> roots;
    std::vector<std::pair<UIRoot::Id, std::function<void()>>> resizeHandlers;
    UIRoot::Id nextId { 1 };
    int lastWidth { -1 }, lastHeight { -1 };
};

Shared& S()
{
    static Shared s;
    return s;
}
}

void UIRoot::OnEnable()
{
    auto& r = S().roots;
    std::erase_if(r, [](auto& w) { return w.expired(); });
    // Held weakly, so this list does not keep a root alive.
    r.push_back(std::static_pointer_cast<UIRoot>(shared_from_this()));
    UpdateScale();
}

void UIRoot::OnDisable()
{
    std::erase_if(S().roots, [this](auto& w) {
        auto p = w.lock();
        return !p || p.get() == this;
    });
}

std::vector<std::shared_ptr<UIRoot>> UIRoot::List()
{
    std::vector<std::shared_ptr<UIRoot>> out;
    for (auto& w : S().roots)
        if (auto r = w.lock(); r && r->IsActiveAndEnabled())
            out.push_back(r);
    return out;
}

std::shared_ptr<UIRoot> UIRoot::Find(const SceneObject& object)
{
    return object.GetComponentInParent<UIRoot>();
}

UIRoot::Id UIRoot::OnScreenResize(std::function<void()> handler)
{
    Id id = S().nextId++;
    S().resizeHandlers.emplace_back(id, std::move(handler));
    return id;
}

void UIRoot::RemoveScreenResize(Id id)
{
    std::erase_if(S().resizeHandlers, [id](auto& h) { return h.first == id; });
}

int UIRoot::ActiveHeight() const
{
    int sw = std::max(Camera::ScreenWidth(), 1), sh = std::max(Camera::ScreenHeight(), 1);
    if (m_scaling == Scaling::Flexible) {
        // A limit of 0 or less is off. The maximum is applied last and wins over a larger minimum;
        // with the default 1536, a screen 2048 high gives 1536.
        int h = sh;
        if (m_minimumHeight > 0 && h < m_minimumHeight)
            h = m_minimumHeight;
        if (m_maximumHeight > 0 && h > m_maximumHeight)
            h = m_maximumHeight;
        return h;
    }
    float aspect = static_cast<float>(sw) / static_cast<float>(sh);
    float designAspect = static_cast<float>(m_manualWidth) / static_cast<float>(m_manualHeight);
    // The height at which the screen is exactly the manual width across: 1280 on a 1024 x 768
    // screen gives 960. With both fits on, a screen narrower in shape than the design uses this
    // height, so the full design width still fits.
    int byWidth = static_cast<int>(std::lround(static_cast<float>(m_manualWidth) / aspect));
    if (m_fitWidth && m_fitHeight)
        return aspect < designAspect ? byWidth : m_manualHeight;
    if (m_fitWidth)
        return byWidth;
    return m_manualHeight;
}

int UIRoot::ActiveWidth() const
{
    int sw = std::max(Camera::ScreenWidth(), 1), sh = std::max(Camera::ScreenHeight(), 1);
    return static_cast<int>(std::lround(static_cast<double>(ActiveHeight()) * sw / sh));
}

float UIRoot::PixelSizeAdjustment() const
{
    return static_cast<float>(ActiveHeight()) / static_cast<float>(std::max(Camera::ScreenHeight(), 1));
}

float UIRoot::Scale() const
{
    SceneObject* o = Object();
    return o ? o->LocalScale().x : 2.f / static_cast<float>(std::max(ActiveHeight(), 1));
}

void UIRoot::UpdateScale()
{
    if (SceneObject* o = Object()) {
        float s = 2.f / static_cast<float>(std::max(ActiveHeight(), 1));
        o->SetLocalScale({ s, s, s });
    }
}

void UIRoot::Update()
{
    Shared& s = S();
    int w = Camera::ScreenWidth(), h = Camera::ScreenHeight();
    if (w != s.lastWidth || h != s.lastHeight) {
        // The shared size starts at -1, so the first Update records it without calling the
        // handlers.
        bool first = s.lastWidth < 0;
        s.lastWidth = w;
        s.lastHeight = h;
        UpdateScale();
        if (!first) {
            // Copied, so a handler may add or remove handlers while the loop runs; such a change
            // counts from the next resize.
            auto handlers = s.resizeHandlers;
            for (auto& [id, fn] : handlers)
                if (fn)
                    Guarded("UIRoot.onScreenResize", fn);
        }
    }
    UpdateScale();
}

}
