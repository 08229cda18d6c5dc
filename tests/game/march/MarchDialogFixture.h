/*
 * Gives a dialog test one live page at a time, parented to a hand-made window that stands in for
 * the frame. SetUp extends the base world with the page templates and a mediator that appends
 * further notifications to the shared journal lines. Build then creates window, head and title
 * before the page itself, and hands the page its window last. The static helpers read labels and
 * visibility through weak handles, so a test can still ask about parts that a dialog has
 * destroyed.
 */
#pragma once
// The map's tile-menu world with one dialog page built from its template inside a window
// with a title, as the frame shows it; the dialog's requests go to the devserver.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/march/TroopSelectTemplates.h"
#include "game/quest/FTEAlertTemplates.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "tests/game/map/TileMenuFixture.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include <memory>
#include <string>
#include <string_view>

namespace tilemenutest {

class MarchDialogTest : public TileMenuTest {
protected:
    void SetUp() override
    {
        TileMenuTest::SetUp();
        TroopSelectTemplates::Register();
        FTEAlertTemplates::Register();
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<cataloguetest::MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, cataloguetest::MoreJournal::Line>> {
                { HideFrameNotication::NAME,
                    [](const ZR::MVC::NotificationPtr& n) {
                        // A notification sent under this name but of another class is journaled as
                        // "hide ?" rather than dereferencing a null cast.
                        auto h = std::dynamic_pointer_cast<HideFrameNotication>(n);
                        return "hide " + (h ? h->ID : std::string("?"));
                    } },
                { DefaultNotication::SHOW_HIDE_BOTTOM_CHAT, cataloguetest::MoreJournal::Name() },
                { DefaultNotication::STAMINA_FULL, cataloguetest::MoreJournal::Name() } }));
    }
    void TearDown() override
    {
        // The window goes first, while the world set up by the base class still stands for
        // anything the page does on destruction.
        if (window)
            engine::SceneObject::DestroyImmediate(window);
        TileMenuTest::TearDown();
    }

    // The page of the content in a fresh window; null when the template is missing.
    template <typename Page>
    std::shared_ptr<Page> Build(std::string_view contentId)
    {
        // A second Build in one test replaces the first window, so pages and titles from the
        // earlier call are gone.
        if (window)
            engine::SceneObject::DestroyImmediate(window);
        window = engine::SceneObject::Create("dialogwindow");
        auto frame = window->AddComponent<ZRWindow>();
        auto head = engine::SceneObject::Create("head", window)->AddComponent<ZRHead>();
        head->lblTitle = engine::SceneObject::Create("lblTitle", head->ObjectPtr())->AddComponent<engine::UILabel>();
        frame->head = head;
        title = head->lblTitle;
        auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(contentId));
        // The window and title already exist at this point, so Title() still answers after a null
        // result.
        if (!tmpl)
            return nullptr;
        auto page = engine::SceneObject::Instantiate(*tmpl, window)->GetComponent<Page>();
        if (page)
            page->window = frame;
        return page;
    }
    static std::string Text(const engine::Weak<engine::UILabel>& label)
    {
        auto l = label.Get();
        // "gone" keeps a destroyed label apart from one whose text is empty.
        return l ? l->Text() : "gone";
    }
    template <typename T>
    static bool Shown(const engine::Weak<T>& part)
    {
        auto p = part.Get();
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            return p && p->ActiveSelf();
        else
            return p && p->Object() && p->Object()->ActiveSelf();
    }
    std::string Title() const { return Text(title); }

    std::shared_ptr<engine::SceneObject> window;
    engine::Weak<engine::UILabel> title;
};

}
