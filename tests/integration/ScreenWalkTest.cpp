// The walk of the window table: logged in on the development world, each window is opened
// as the client opens it (screens/<Feature>Screens.cpp), and once its opening tween has
// ended every control of each page it shows must lie on the screen and take a tap at its
// centre: the toolkit's hit test there reaches it, not an object over it. Rows of a list
// scrolled out of its view are not shown, so they are not checked; the few controls meant
// to lie elsewhere are listed with the reason.
#include "tests/integration/screens/ScreenWalk.h"
#include "ui/frame/WindowMapping.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The groups of the rows, in their order.
std::vector<std::string> Groups()
{
    std::vector<std::string> groups;
    for (const auto& row : screens::Rows())
        if (std::find(groups.begin(), groups.end(), row.group) == groups.end())
            groups.push_back(row.group);
    return groups;
}

class ScreenWalkTest : public ScreenWalk, public ::testing::WithParamInterface<std::string> {
protected:
    static bool IsAllowed(const std::string& window, const std::string& path)
    {
        for (const auto& a : screens::AllowedControls())
            if (a.window == window && path.find(a.control) != std::string::npos)
                return true;
        return false;
    }
    // Whatever a player cannot tap where it is drawn, below the window's shown page.
    std::vector<std::string> Faults(const std::string& window)
    {
        auto w = Window(window);
        if (!w || !w->Object())
            return { window + " is not open" };
        ++windowsChecked;
        return Faults(*w->Object(), window);
    }
    // Whatever a player cannot tap where it is drawn, below root; allowed by name.
    std::vector<std::string> Faults(const engine::SceneObject& root, const std::string& name)
    {
        std::vector<std::string> faults;
        for (const auto& collider : reach::Controls(root)) {
            auto* object = collider->Object();
            const auto spot = reach::Measure(*collider);
            if (spot && spot->clipped)
                continue; // a row its list has scrolled out of view
            ++controlsChecked;
            auto fault = reach::Fault(*object, spot);
            if (fault.empty() && spot) {
                const auto screen = engine::Rect { 0, 0, 1280, 720 };
                const auto& r = spot->screen;
                // Wider or taller than the screen is a catcher of every tap, not a control.
                const bool overX = r.width <= screen.width && (r.x < -1 || r.x + r.width > screen.width + 1);
                const bool overY = r.height <= screen.height && (r.y < -1 || r.y + r.height > screen.height + 1);
                if (overX || overY)
                    fault = object->Path() + ": partly off the screen, " + reach::Where({ r.x, r.y }) + " to " + reach::Where({ r.x + r.width, r.y + r.height });
            }
            if (!fault.empty() && !IsAllowed(name, object->Path()))
                faults.push_back(fault);
        }
        return faults;
    }
    void Check(const std::string& window, const std::string& page)
    {
        auto w = Window(window);
        Settle(w ? w->Object() : nullptr);
        ExpectNone(Faults(window), window + " / " + page);
    }
    static void ExpectNone(const std::vector<std::string>& faults, const std::string& where)
    {
        std::ostringstream text;
        for (const auto& f : faults)
            text << "\n  " << f;
        EXPECT_TRUE(faults.empty()) << where << ": " << faults.size() << " controls a tap does not reach:" << text.str();
    }

    int windowsChecked { 0 }, controlsChecked { 0 };
};

TEST_P(ScreenWalkTest, EveryControlOfEachWindowTakesATapWhereItIsDrawn)
{
    Enter();
    TapDialogsClosed();
    int rows = 0;
    for (const auto& row : screens::Rows()) {
        if (row.group != GetParam())
            continue;
        ++rows;
        const std::string window(row.window);
        SCOPED_TRACE(window);
        row.open(*this);
        if (!Until([&] { return Showing(window); })) {
            ADD_FAILURE() << window << " did not open";
            CloseAll();
            continue;
        }
        Check(window, Window(window)->CurrentContentId());
        for (const auto& page : row.pages) {
            SCOPED_TRACE(page.content);
            if (page.show)
                page.show(*this);
            else
                ShowPage(window, page.content);
            if (!Until([&] { return Window(window) && Window(window)->CurrentContentId() == page.content; })) {
                ADD_FAILURE() << window << " did not show " << page.content << " (shows " << (Window(window) ? Window(window)->CurrentContentId() : std::string("none")) << ")" << [&] { std::string t; if (auto f = Windows()) for (auto& [id, win] : f->windowLib) t += " " + id + (win && win->isShow ? "+" + win->CurrentContentId() : "-"); return t; }();
                continue;
            }
            Check(window, page.content);
        }
        CloseAll();
    }
    EXPECT_GT(rows, 0) << "no window of the group " << GetParam();
    EXPECT_GT(controlsChecked, 0);
}

// The HUD over the city and over the map, its minimap collapsed and extended, with every
// window closed: each of its buttons takes a tap where it is drawn.
using HudWalkTest = ScreenWalkTest;
const bool hudAllowed = screens::Add({}, {
    { "hud", "rightLayout/lblKVKTime", "the contest's button sits where the throne war's sits and cross-fades with it: a tap takes the one on top" },
    { "hud extended", "rightLayout/lblKVKTime", "as over the map" },
    { "hud", "miniMapView/mapCollider", "the collapsed minimap's picture and markers wait above the screen until its head brings them down; the walk checks them extended" },
});

TEST_F(HudWalkTest, EveryHudControlOverTheCityAndTheMapTakesATapWhereItIsDrawn)
{
    EnterTheCity();
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    ASSERT_TRUE(chrome && chrome->Object());
    const auto check = [&](const char* scene, const char* allowed = "hud") {
        Settle(chrome->Object());
        ExpectNone(Faults(*chrome->Object(), allowed), std::string("the HUD over the ") + scene);
    };
    check("city");
    const int overTheCity = controlsChecked;
    EXPECT_GT(overTheCity, 5);

    TapHud("SwitchMap");
    // The change of scene runs on the client's own clock.
    for (int step = 0; step < 50 && MainGame::state != SceneState::MAP; ++step)
        Run(0.1f);
    ASSERT_EQ(MainGame::state, SceneState::MAP) << "the HUD's switch led to the map";
    check("map");
    EXPECT_GT(controlsChecked, overTheCity + 5);

    TapHud("OnClickExtend");
    // The slide runs on the client's clock; extended, the picture and its markers count.
    for (int step = 0; step < 10; ++step)
        Run(0.1f);
    check("map, its minimap extended", "hud extended");
}

INSTANTIATE_TEST_SUITE_P(Groups, ScreenWalkTest, ::testing::ValuesIn(Groups()), [](const auto& info) { return info.param; });

// Every window of the window table is walked, or says why not; the popups the walk also
// checks (the quick and the top window) are the frame's own, outside the table.
TEST(ScreenWalkTable, EveryWindowOfTheTableIsWalkedOrSaysWhyNot)
{
    std::set<std::string, std::less<>> walked, unwalked;
    for (const auto& row : screens::Rows())
        walked.emplace(row.window);
    for (const auto& u : screens::UnwalkedWindows()) {
        EXPECT_FALSE(u.why.empty()) << u.window << ": unwalked with no reason";
        EXPECT_FALSE(walked.count(u.window)) << u.window << ": walked and also listed as unwalked";
        unwalked.emplace(u.window);
    }
    std::set<std::string, std::less<>> table;
    for (const auto& [window, pages] : WindowMapping::windows())
        table.insert(window);
    std::vector<std::string> missing;
    for (const auto& window : table)
        if (!walked.count(window) && !unwalked.count(window))
            missing.push_back(window);
    std::ostringstream text;
    for (const auto& m : missing)
        text << "\n  " << m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " windows of the table neither walked nor said why not:" << text.str();
    for (const auto& window : walked)
        EXPECT_TRUE(table.count(window) || window == WindowID::QUICK_WINDOW || window == WindowID::TOP_WINDOW) << window << ": walked but not in the window table";
    for (const auto& window : unwalked)
        EXPECT_TRUE(table.count(window)) << window << ": listed as unwalked but not in the window table";
}

}
