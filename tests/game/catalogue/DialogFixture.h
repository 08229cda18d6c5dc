#pragma once
// What the tests of dialogs on a real frame share over a catalogue fixture: the frame made
// from its templates, its windows and their pages, the answer to the alert shown last, the
// toasts, and whether a widget shows.
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "ui/alert/AlertVO.h"
#include "ui/depth/WindowManager.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/screen/ZRScreen.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace cataloguetest {

template <class Base>
class DialogTest : public Base {
public:
    std::shared_ptr<ZRWindow> Window(std::string_view id) const { return frame->GetWindow(id); }
    // The page the window shows now, as T; null when it shows none.
    template <typename T>
    std::shared_ptr<T> Current(std::string_view window) const
    {
        auto w = Window(window);
        return std::dynamic_pointer_cast<T>(w ? w->getCurrentContent() : nullptr);
    }
    // The text of the window head's title; "?" without one.
    std::string Title(std::string_view window) const
    {
        auto w = Window(window);
        auto head = w ? w->head.Get() : nullptr;
        auto label = head ? head->lblTitle.Get() : nullptr;
        return label ? label->Text() : "?";
    }
    bool IsOpen(std::string_view window) const
    {
        auto w = Window(window);
        return w && w->isShow;
    }
    // The alert's answer, then its window closed as the player's tap does.
    void Answer(bool confirm)
    {
        auto alert = this->Alert();
        ASSERT_TRUE(alert);
        this->journal->lastShown = {};
        if (confirm && alert->confirmCallBack)
            alert->confirmCallBack();
        if (!confirm && alert->cancelCallback)
            alert->cancelCallback();
        ZRFrameManager::Instance()->Hide(std::string(WindowID::ALERT));
        AfterAnswer();
    }
    // The journal's toasts, then cleared.
    std::vector<std::string> Toasts()
    {
        std::vector<std::string> out;
        for (const auto& line : this->journal->lines)
            if (line.rfind("toast", 0) == 0)
                out.push_back(line);
        this->journal->lines.clear();
        return out;
    }
    static bool Shown(const engine::Component* c) { return c && c->Object() && c->Object()->ActiveSelf(); }
    static bool Shown(const std::shared_ptr<engine::Component>& c) { return Shown(c.get()); }
    static bool Shown(const std::shared_ptr<engine::SceneObject>& o) { return o && o->ActiveSelf(); }
    template <typename T>
    static bool Shown(const engine::Weak<T>& w)
    {
        if constexpr (std::is_base_of_v<engine::SceneObject, T>)
            return w.Get() && w.Get()->ActiveSelf();
        else
            return Shown(w.Get().get());
    }
    template <typename T>
    static std::string Text(const engine::Weak<T>& l)
    {
        return l.Get() ? l.Get()->Text() : "?";
    }

    std::shared_ptr<ZRFrame> frame;

protected:
    // The window manager, the screen and the frame over it; the frame's templates are in
    // the resources.
    void MakeFrame()
    {
        objects.push_back(engine::SceneObject::Create("WindowManager"));
        objects.back()->AddComponent<WindowManager>();
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::SCREEN))));
        auto screen = objects.back()->GetComponent<ZRScreen>();
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::FRAME))));
        frame = objects.back()->GetComponent<ZRFrame>();
        frame->screen = screen;
    }
    // The frame's objects and those the fixture added, in their order.
    void DestroyObjects()
    {
        for (auto& o : objects)
            if (!o->IsDestroyed())
                engine::SceneObject::DestroyImmediate(o);
        objects.clear();
    }
    // What an answer waits for once the alert closed: a frame; a fixture whose answers send
    // requests waits for those too.
    virtual void AfterAnswer() { this->app.Step(); }

    // Destroyed by DestroyObjects.
    std::vector<std::shared_ptr<engine::SceneObject>> objects;
};

}
