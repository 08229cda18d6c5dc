/*
 * Builds the scene that the list tests share and reads a list's state back as plain values. SetUp
 * makes an active root and an inactive shelf with one row template; MakeList then creates a list
 * under the root and wires its callbacks to the fixture. Those callbacks read rows, height and
 * nullRows whenever the list asks, so a test may change them between reloads. MakeList loads
 * nothing: a test calls ReloadData itself, scrolls with Move and compares what Indexes, Ys, Xs or
 * Dump return.
 */
#pragma once
#include "engine/Application.h"
#include "engine/SceneDump.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/ViewListItem.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace listtest {

using engine::SceneObject;
using engine::Vector3;
using Movement = ZRListView::Movement;

// A row that writes its edit-mode calls into the journal its template shares with its copies.
class TestRow : public engine::Cloneable<TestRow, ViewListItem> {
public:
    static constexpr std::string_view TYPE = "TestRow";
    std::shared_ptr<std::vector<std::string>> journal;
    // The host calls initUI right after making a copy and not for a pooled row, so reuse leaves
    // this count as it was.
    int inits { 0 };

    std::string Type() const override { return std::string(TYPE); }
    void initUI() override { ++inits; }
    void EnterEditMod(bool animated) override { Write("enter", animated); }
    void QuitEditMod(bool animated) override { Write("quit", animated); }
    std::string_view TypeName() const override { return "TestRow"; }

private:
    // Records the call with the row's index, as in "enter 3 animated" or "quit 3"; a row without a
    // journal records nothing.
    void Write(const char* what, bool animated)
    {
        if (journal)
            journal->push_back(std::string(what) + " " + std::to_string(itemIndex) + (animated ? " animated" : ""));
    }
};

// A list under a root object, fed by the host pattern: a pooled row of the template's type,
// else a new copy of the template; each row is named by its index. Rows are 100 high, the
// clip region 800 x 400 without softness, frames 0.1 s.
struct ListFixture : ::testing::Test {
    // Declared first, so it is destroyed last, after the members below have released their scene
    // objects.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<SceneObject> root;
    // Inactive: holds the templates.
    std::shared_ptr<SceneObject> shelf;
    std::shared_ptr<TestRow> rowTemplate;
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    int rows { 1000 };
    // Rows for which the host answers null.
    std::vector<int> nullRows;
    // Raised before the nullRows check, so requests answered with null count too.
    int fetches { 0 };

    void SetUp() override
    {
        app.GetClock().SetFrameLength(0.1);
        root = SceneObject::Create("root");
        shelf = SceneObject::Create("shelf", root);
        shelf->SetActive(false);
        rowTemplate = SceneObject::Create("row", shelf)->AddComponent<TestRow>();
        rowTemplate->journal = journal;
        app.Step();
    }

    // A list set up by configure before it wakes, then wired to this host.
    std::shared_ptr<ZRListView> MakeList(Movement movement = Movement::Vertical, const std::function<void(ZRListView&)>& configure = {},
        bool heights = false)
    {
        auto o = SceneObject::Create("list", root);
        // The object is inactive before the component is added, which leaves room for configure to
        // set fields that the list reads when it wakes.
        o->SetActive(false);
        auto list = o->AddComponent<ZRListView>();
        list->movement = movement;
        if (configure)
            configure(*list);
        o->SetActive(true);
        if (auto p = list->panel.Get())
            p->SetClipSoftness({ 0, 0 });
        // Wiring comes last, so row callbacks set in configure are overwritten. A test with its
        // own host replaces them on the returned list instead.
        Wire(*list, heights);
        return list;
    }

    // Consulted just for lists made with heights set to true; the callback looks it up at each
    // request, so a later assignment takes effect.
    std::function<float(int)> height = [](int) { return 100.f; };

    void Wire(ZRListView& list, bool heights)
    {
        list.numOfRows = [this](ZRListView&) { return rows; };
        if (heights)
            list.heightForRowAtIndexPath = [this](ZRListView&, int i) { return height(i); };
        list.itemForRowAtIndexPath = [this](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
            ++fetches;
            if (std::find(nullRows.begin(), nullRows.end(), i) != nullRows.end())
                return nullptr;
            // The cast gives null for an empty pool and for a row of another type; both lead to a
            // new copy.
            auto row = std::dynamic_pointer_cast<TestRow>(l.DequeueReusableItem(std::string(TestRow::TYPE)));
            if (!row) {
                row = l.CreateNewItem(rowTemplate);
                row->initUI();
            }
            row->Object()->SetName("row" + std::to_string(i));
            row->SetData(i);
            return row;
        };
    }

    static std::vector<int> Indexes(const ZRListView& list)
    {
        std::vector<int> out;
        for (const auto& r : list.VisibleItems())
            out.push_back(r->ItemIndex());
        return out;
    }
    static std::vector<float> Ys(const ZRListView& list)
    {
        std::vector<float> out;
        for (const auto& r : list.VisibleItems())
            out.push_back(r->Position().y);
        return out;
    }
    static std::vector<float> Xs(const ZRListView& list)
    {
        std::vector<float> out;
        for (const auto& r : list.VisibleItems())
            out.push_back(r->Position().x);
        return out;
    }
    // Both ends are included: Range(2, 4) gives 2, 3, 4, and a last below first gives an empty
    // vector.
    static std::vector<int> Range(int first, int last)
    {
        std::vector<int> out;
        for (int i = first; i <= last; ++i)
            out.push_back(i);
        return out;
    }
    // Shifts the content, not the view: positive y brings later rows of a vertical list into view,
    // negative x those of a horizontal one.
    static void Move(ZRListView& list, float x, float y) { list.dragPanel.Get()->MoveRelative({ x, y, 0 }); }
    static Vector3 ContentAt(const ZRListView& list) { return list.dragPanel.Get()->Object()->LocalPosition(); }
    // The scroll content as the engine's dump shows it.
    static std::string Dump(const ZRListView& list) { return engine::DumpObject(*list.dragPanel.Get()->Object()); }
    // Counts matches that don't overlap, so "aa" occurs twice in "aaaa". The part must not be
    // empty, because the search advances by its length.
    static int Count(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++n;
        return n;
    }
};

}
