#pragma once
#include "engine/SceneObject.h"
#include <functional>
#include <memory>

class ListViewItemMore;
class ZRListView;

// The footer of a paged list, from the list's pool or copied from its template, set back to
// "load more"; a tap calls loadMore. Null without a template or a copy.
std::shared_ptr<ListViewItemMore> LoadMoreRow(ZRListView& list, const engine::Weak<ListViewItemMore>& moreTemplate, std::function<void()> loadMore);
