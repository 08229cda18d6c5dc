#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ReusedRow.h"
#include "ui/list/ZRListView.h"
#include <memory>
#include <string>

// A page that feeds its list: the list asks the page for its rows, and each row is one the
// list let go of or a new copy of the page's row template.
namespace ListRows {

// Readies the page's list and has it ask the page for the count and the rows; nothing
// when the list is gone.
template <typename Host>
void Ask(const engine::Weak<ZRListView>& listView, Host& host)
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    list->AskRowsOf(std::weak_ptr<Host>(std::static_pointer_cast<Host>(host.shared_from_this())));
}

}
