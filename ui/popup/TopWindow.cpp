/*
 * Opens a content template by id in a popup that stays alive between uses. Show builds the page
 * under the content root, takes a depth band, plays the slide and turns the mask on last; OnClose
 * reverses the slide, removes the page, turns the mask off and then runs the callback. The mask's
 * active state is the record of whether the window is open: Show ignores a request while it is on,
 * and Hide does nothing while it is off.
 */
#include "ui/popup/TopWindow.h"
#include "content/LanguageManager.h"
#include "content/resources/PrefabManager.h"
#include "core/scene/ScreenInfo.h"
#include "core/logging/ZRLog.h"
#include "engine/ui/UIRoot.h"
#include "core/services/IContentLayout.h"
#include "ui/depth/WindowManager.h"
#include "ui/frame/WindowID.h"
#include <stdexcept>

namespace {

// While it shows, the popup holds a depth band as a dialog does: above the dialogs and the
// HUD under it, below an alert that its page opens over it.
void TakeBand(engine::SceneObject* self)
{
    if (auto manager = WindowManager::Find(); manager && self)
        manager->AddWindow(self->shared_from_this());
}

void GiveBackBand(const engine::SceneObject* self)
{
    auto manager = WindowManager::Find();
    if (!manager || !self)
        return;
    // RemoveWindow takes an index, so the entry is found by object identity. OnDestroy may come
    // here after OnClose already did; with no match, nothing is removed.
    for (size_t i = 0; i < manager->_windows.size(); ++i)
        if (manager->_windows[i].Get().get() == self) {
            manager->RemoveWindow(static_cast<int>(i));
            return;
        }
}

}

const engine::MethodTable& TopWindow::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<TopWindow>(ZRWindow::Methods(),
        { { "OnTweenFinished", &TopWindow::OnTweenFinished }, { "forceHide", &TopWindow::forceHide }, { "OnClose", &TopWindow::OnClose } });
    return t;
}

void TopWindow::Awake()
{
    // IsShowUI reads the mask, so a template saved with it active would count as open and refuse
    // its first Show.
    if (auto m = mask.Get())
        m->SetActive(false);
    init();
    if (LanguageManager::isGameLangRTL())
        if (auto o = Object()) {
            auto s = o->LocalScale();
            o->SetLocalScale({ -1, s.y, s.z });
        }
}

void TopWindow::init()
{
    instance = std::static_pointer_cast<TopWindow>(shared_from_this());
    if (auto t = rightTween.Get())
        t->SetEnabled(false);
    id = WindowID::TOP_WINDOW;
}

void TopWindow::Start()
{
    AdjustBorder();
    // The callback holds a weak reference, so the registration does not keep the window alive.
    engine::Weak<TopWindow> me = std::static_pointer_cast<TopWindow>(shared_from_this());
    m_resizeId = engine::UIRoot::OnScreenResize([me] {
        if (auto w = me.Get())
            w->AdjustBorder();
    });
}

void TopWindow::OnDestroy()
{
    GiveBackBand(Object());
    // Zero means no registration was made, as when the object is destroyed before Start has run.
    if (m_resizeId)
        engine::UIRoot::RemoveScreenResize(m_resizeId);
    m_resizeId = 0;
}

void TopWindow::AdjustBorder()
{
    if (auto t = rightTween.Get()) {
        // With both ends at x 0 the slide moves in y only.
        t->From.x = 0;
        t->To.x = 0;
    }
    int width = ScreenInfo::activeUIWidth();
    if (auto b = border.Get())
        b->SetWidth(width);
    if (auto b = borderbg.Get())
        b->SetWidth(width);
}

bool TopWindow::IsShowUI() const
{
    auto m = mask.Get();
    return m && m->ActiveSelf();
}

void TopWindow::Show(const std::string& contentId, const std::any& data, std::function<void()> callback, bool canClose)
{
    Show(contentId, data);
    hideCallBack = std::move(callback);
    allowClose = canClose;
}

void TopWindow::Show(const std::string& contentId, const std::any& data)
{
    if (IsShowUI())
        return;
    auto root = content.Get();
    auto prefabs = PrefabManager::Instance();
    if (!root || !prefabs) {
        ZRLog::PrintfError("TopWindow: no page root or template library for \"" + contentId + "\"");
        return;
    }
    std::shared_ptr<engine::SceneObject> object;
    // An unknown id surfaces here as std::out_of_range. No field of the window has changed yet, so
    // it simply stays closed.
    try {
        object = root->AddObject(prefabs->GetContentPath(contentId));
    } catch (const std::out_of_range&) {
        ZRLog::PrintfError("TopWindow: no template for content \"" + contentId + "\"");
        return;
    }
    if (!object)
        return;
    currentContentId = contentId;
    auto page = object->GetComponent<ZRContent>();
    if (page) {
        // Set before the page's Show, so that the page can already reach its window while it fills
        // itself.
        page->window = std::static_pointer_cast<ZRWindow>(shared_from_this());
        page->Show(data, false);
        subContent = page;
    }
    // A page without a layout marker keeps the root where it is.
    if (auto layout = object->GetComponent<IContentLayout>())
        root->SetSize(static_cast<float>(layout->LayoutWidth()), static_cast<float>(layout->LayoutHeight()));
    TakeBand(Object());
    if (subContent)
        UpdateWindowDepth(*object, *this);
    showTween(true);
    if (auto m = mask.Get())
        m->SetActive(true);
}

void TopWindow::showTween(bool forward)
{
    if (auto t = rightTween.Get())
        t->Play(forward);
}

void TopWindow::Hide()
{
    if (IsShowUI())
        OnClose();
}

void TopWindow::OnClose()
{
    if (!allowClose)
        return;
    showTween(false);
    if (subContent) {
        Remove(subContent);
        subContent.reset();
    }
    currentContentId.clear();
    if (auto m = mask.Get())
        m->SetActive(false);
    GiveBackBand(Object());
    if (hideCallBack) {
        // Moved out and cleared before the call, so a callback that opens this window again can
        // set a new callback without having it wiped here. The mask is already off, so that nested
        // Show is accepted.
        auto callback = std::move(hideCallBack);
        hideCallBack = nullptr;
        callback();
    }
}

// Leaves allowClose true afterwards, so the lock stays lifted until the four-argument Show sets it
// again.
void TopWindow::forceHide()
{
    allowClose = true;
    OnClose();
}
