#pragma once
// The walk of the window table, one file a feature: each row opens one window as the
// client opens it (a tap on the HUD's button, the client's own call, or the frame manager
// with the data its caller passes) and names the further pages to show in it. The walk
// then checks that a player can tap every control of each page where it is drawn.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ScreenWalk;

namespace screens {

struct Page {
    std::string content;
    // Shows the page as the client leads to it; empty: the window shows it with no data.
    std::function<void(ScreenWalk&)> show;
};

struct Row {
    // The feature's group: one test logs in once and walks the group's rows.
    std::string group;
    // The window's id (ids are the constants of WindowID or literals: they outlive the walk).
    std::string_view window;
    std::function<void(ScreenWalk&)> open;
    std::vector<Page> pages {};
};

// A control meant to lie where no tap reaches it, with the reason.
struct Allowed {
    std::string_view window;
    // Part of the control's path.
    std::string control;
    std::string why;
};

// A window the walk does not open, with the reason (no caller opens it, say).
struct Unwalked {
    std::string_view window;
    std::string why;
};

inline std::vector<Row>& Rows()
{
    static std::vector<Row> rows;
    return rows;
}
inline std::vector<Allowed>& AllowedControls()
{
    static std::vector<Allowed> allowed;
    return allowed;
}
inline std::vector<Unwalked>& UnwalkedWindows()
{
    static std::vector<Unwalked> unwalked;
    return unwalked;
}

// For a file's rows: static const bool added = screens::Add({ ... });
inline bool Add(std::vector<Row> rows, std::vector<Allowed> allowed = {}, std::vector<Unwalked> unwalked = {})
{
    for (auto& row : rows)
        Rows().push_back(std::move(row));
    for (auto& a : allowed)
        AllowedControls().push_back(std::move(a));
    for (auto& u : unwalked)
        UnwalkedWindows().push_back(std::move(u));
    return true;
}

}
