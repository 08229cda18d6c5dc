#pragma once
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "core/logging/ZRLog.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Component;
class UIButton;
class UILabel;
class UITexture;
}

// What the item windows and their rows share: the icon, the held count, the highlight and
// the one-item request of a button.
namespace ItemRowParts {

// Loads the item's icon into the picture for owner; right to left the picture is mirrored
// and the count label moves to x = rtlNumberX.
void ShowIcon(const ItemPtr& record, const engine::Weak<engine::UITexture>& icon, const engine::Weak<engine::UILabel>& number, float rtlNumberX,
    engine::Component* owner);
// The held count with separators; none held hides the label.
void ShowCount(const engine::Weak<engine::UILabel>& number, int32_t count);
void ShowSelect(const engine::Weak<engine::SceneObject>& select, bool on);
// Uses one item, or buys and uses it, with the pressed button disabled until the answer.
void RequestOne(int32_t itemId, bool buy, const engine::Weak<engine::UIButton>& button);

// Binds field to the widget of the row's child name unless it is bound already; a missing
// one is logged with the row's kind.
template <typename T>
void BindChild(engine::SceneObject& row, engine::Weak<T>& field, const char* name, std::string_view rowKind)
{
    if (field.Get())
        return;
    auto child = row.Find(name);
    if (auto widget = child ? child->template GetComponent<T>() : nullptr)
        field = widget;
    else
        ZRLog::PrintfError(std::string(rowKind) + ": the row has no \"" + name + "\"");
}

}
