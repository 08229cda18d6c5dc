#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ZRListView.h"
#include <memory>
#include <string>

// A row from the list's pool (of the row's type), else a copy of the template, handed once
// to made so that a new row gets its handlers; null when there is neither.
template <typename Row, typename Made>
std::shared_ptr<Row> ReusedRow(ZRListView& list, const engine::Weak<Row>& rowTemplate, Made made)
{
    if (auto pooled = std::dynamic_pointer_cast<Row>(list.DequeueReusableItem(std::string(Row::TYPE_NAME))))
        return pooled;
    auto tmpl = rowTemplate.Get();
    auto row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (row)
        made(*row);
    return row;
}

template <typename Row>
std::shared_ptr<Row> ReusedRow(ZRListView& list, const engine::Weak<Row>& rowTemplate)
{
    return ReusedRow(list, rowTemplate, [](Row&) { });
}

// As ReusedRow, a new copy shown: its template waits hidden in the page.
template <typename Row>
std::shared_ptr<Row> ShownRow(ZRListView& list, const engine::Weak<Row>& rowTemplate)
{
    return ReusedRow(list, rowTemplate, [](Row& made) { made.SetVisible(true); });
}

// A copy of the template, or a pooled row of the template's type; null without a template
// even when the pool holds one, as the lists that ask this way always did.
template <typename Row>
std::shared_ptr<Row> TemplateRow(ZRListView& list, const engine::Weak<Row>& rowTemplate)
{
    auto tmpl = rowTemplate.Get();
    if (!tmpl)
        return nullptr;
    if (auto pooled = std::dynamic_pointer_cast<Row>(list.DequeueReusableItem(tmpl->Type())))
        return pooled;
    return list.CreateNewItem(tmpl);
}
