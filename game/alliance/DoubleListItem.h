#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIWidget.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <any>
#include <string>
#include <string_view>
#include <vector>

// A list row of two entries side by side: row i shows entries 2i and 2i + 1, the right
// one hidden when there is no such entry.
class DoubleListItem : public engine::Cloneable<DoubleListItem, ViewListItem> {
public:
    engine::Weak<ViewListItem> left, right;

    // Half the entries, up to the next whole number.
    static int RowCount(size_t entries) { return static_cast<int>((entries + 1) / 2); }
    void SetRow(const std::vector<std::any>& entries, int row);

    // A row template of two halves, each made by half(row object, "left" or "right", x).
    template <typename Row, typename MakeHalf>
    static std::shared_ptr<Row> Build(const std::shared_ptr<engine::SceneObject>& object, int halfWidth, int height, MakeHalf half)
    {
        auto widget = object->AddComponent<engine::UIWidget>();
        widget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
        widget->SetDimensions(2 * halfWidth, height);
        auto row = std::make_shared<Row>();
        row->left = std::static_pointer_cast<ViewListItem>(half(object, "left", 0.0f));
        row->right = std::static_pointer_cast<ViewListItem>(half(object, "right", static_cast<float>(halfWidth)));
        object->Attach(row);
        return row;
    }

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "DoubleListItem"; }
    bool WantsUpdate() const override { return false; }
};

// The alliance gift list's row.
class DoubleAllianceGiftListItem final : public engine::Cloneable<DoubleAllianceGiftListItem, DoubleListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DoubleAllianceGiftListItem";
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
};

// The alliance help list's row.
class DoubleAllianceHelpListItem final : public engine::Cloneable<DoubleAllianceHelpListItem, DoubleListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DoubleAllianceHelpListItem";
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
};

// The invitation search's row, two results side by side.
class AllianceInvitesDoubleItem final : public engine::Cloneable<AllianceInvitesDoubleItem, DoubleListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceInvitesDoubleItem";
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
};
