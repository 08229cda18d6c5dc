#pragma once
// How a mail or report template with one list sets it up on waking.
#include "ui/list/ZRListView.h"
#include <memory>

namespace TemplateList {

// The host's list set up, asking the host for its rows and their heights; rowHeight
// stands for a row whose height the host does not give.
template <class Host>
void Wire(Host& host, float rowHeight)
{
    auto list = host.listView.Get();
    if (!list)
        return;
    list->Init();
    list->AskRowsAndHeightsOf(std::weak_ptr<Host>(std::static_pointer_cast<Host>(host.shared_from_this())), rowHeight);
}

}
