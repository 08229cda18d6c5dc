/*
 * Records what pages do as text lines and builds the scene objects that the page tests need. Pages
 * and listeners append to one shared journal, which is emptied before a test so that its whole
 * content can be compared. Builders attach listeners before pages are added, or wire a component
 * while its object is inactive and wake it afterwards. Raised errors become strings too, so type,
 * message and parameter fit one comparison.
 */
#pragma once
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "ui/frame/ZRContent.h"
#include "ui/pages/PageErrors.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <gtest/gtest.h>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pagestest {

// An inline function's static is one object for all source files that include it, so lines from
// one test would show in the next unless cleared.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> lines;
    return lines;
}

// The pointer form of any_cast gives null instead of throwing, so empty data and data of another
// type both read as "-". A bare string literal is a const char* and would read as "-" too, hence
// std::string in the tests.
inline std::string DataText(const std::any& data)
{
    const auto* s = std::any_cast<std::string>(&data);
    return s ? *s : std::string("-");
}

// A dialog page that writes its shows and hides into the journal.
class JournalPage final : public engine::Cloneable<JournalPage, ZRContent> {
public:
    void Show(const std::any& data, bool isBack) override
    {
        Journal().push_back("show " + Name() + " " + DataText(data) + (isBack ? " back" : ""));
        ZRContent::Show(data, isBack);
    }
    void Hide() override
    {
        Journal().push_back("hide " + Name());
        ZRContent::Hide();
    }
    std::string_view TypeName() const override { return "JournalPage"; }
};

// The error an operation raises, as "message|parameter"; "none" when it raises nothing.
inline std::string ErrorOf(const std::function<void()>& operation)
{
    // Handlers are tried in order, so the specific errors stand before ArgumentError. Other
    // exception types pass through. An empty parameter name still leaves the bar, as in "argument
    // content|".
    try {
        operation();
    } catch (const ArgumentOutOfRangeError& e) {
        return "range " + e.Message() + "|" + e.ParamName();
    } catch (const ArgumentNullError& e) {
        return "null|" + e.ParamName();
    } catch (const ArgumentError& e) {
        return "argument " + e.Message() + "|" + e.ParamName();
    }
    return "none";
}

class PagesTest : public ::testing::Test {
protected:
    // An override has to call this, or earlier lines stay in the journal.
    void SetUp() override { Journal().clear(); }

    static std::shared_ptr<engine::SceneObject> Content(const std::string& name, bool dialogPage = false)
    {
        auto o = engine::SceneObject::Create(name);
        if (dialogPage)
            o->AddComponent<JournalPage>();
        return o;
    }

    // A component wired before it wakes up, as an object template would have it.
    template <typename T>
    static std::shared_ptr<T> Inactive(const std::string& name, std::shared_ptr<engine::SceneObject>& object,
        const std::shared_ptr<engine::SceneObject>& parent = nullptr)
    {
        object = engine::SceneObject::Create(name, parent);
        // Deactivated before the component is added, so its fields can be filled first. The caller
        // must then activate the object it receives through the reference.
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    std::shared_ptr<SwapPage> Swap(const std::string& name, const std::shared_ptr<engine::SceneObject>& parent = nullptr)
    {
        auto o = engine::SceneObject::Create(name, parent);
        auto swap = o->AddComponent<SwapPage>();
        // The name is captured by copy because the listener outlives this call. Attached before a
        // page is added, it also catches the opening of the first page.
        swap->PageOpened.Add([name](int i, const SwapPage::PageId& id) { Journal().push_back(name + " opened " + std::to_string(i) + " " + id.value_or("-")); });
        swap->PreviousContentClosed.Add([name](SwapPage&) { Journal().push_back(name + " closed"); });
        return swap;
    }

    // A tab: background "bg" (with a sprite child "deco" 100 wide and a plain child "glow"),
    // active sprite "active", title "title", badge "ext" 30 wide with a label, warning mark.
    static std::shared_ptr<TabButton> TabTemplate(const std::shared_ptr<engine::SceneObject>& parent, int bgWidth, int bgHeight = 70)
    {
        auto o = engine::SceneObject::Create("tab", parent);
        auto tab = o->AddComponent<TabButton>();
        auto bg = engine::SceneObject::Create("bg", o)->AddComponent<engine::UISprite>();
        bg->SetDimensions(bgWidth, bgHeight);
        bg->SetSpriteName("tab_bg");
        // One child is a widget with a width, the other has just a scale; widening a tab has to
        // change each in its own way.
        engine::SceneObject::Create("deco", bg->ObjectPtr())->AddComponent<engine::UISprite>()->SetWidth(100);
        engine::SceneObject::Create("glow", bg->ObjectPtr());
        auto active = engine::SceneObject::Create("active", o)->AddComponent<engine::UISprite>();
        active->SetDimensions(bgWidth, bgHeight);
        auto title = engine::SceneObject::Create("title", o)->AddComponent<engine::UILabel>();
        title->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
        title->SetFontSize(24);
        auto ext = engine::SceneObject::Create("ext", o);
        ext->AddComponent<engine::UISprite>()->SetDimensions(30, 30);
        engine::SceneObject::Create("num", ext)->AddComponent<engine::UILabel>();
        auto warning = engine::SceneObject::Create("warning", o)->AddComponent<engine::UISprite>();
        auto toggle = o->AddComponent<engine::UIToggle>();
        toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(active);
        o->AddComponent<engine::BoxCollider>();
        tab->checkSprite = bg;
        tab->lblTitle = title;
        tab->toggle = toggle;
        tab->ext = ext;
        tab->warning = warning;
        return tab;
    }

    // A tab bar woken up with its template, the flags then set as dialogs do.
    std::shared_ptr<TabNavigation> Bar(int tabWidth = 200, const std::shared_ptr<engine::SceneObject>& parent = nullptr)
    {
        std::shared_ptr<engine::SceneObject> o;
        auto bar = Inactive<TabNavigation>("bar", o, parent);
        bar->tabTemplate = TabTemplate(o, tabWidth);
        // Waking overwrites the bar's flags, so tests change them after this returns.
        o->SetActive(true);
        return bar;
    }

    // As a base member it is built before the members of derived fixtures and destroyed after
    // them.
    engine::Application app { engine::Clock::Mode::Manual };
};

}
