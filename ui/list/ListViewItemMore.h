#pragma once
#include "ui/list/ViewListItem.h"
#include <string>

namespace engine {
class UILabel;
}

// The tap-to-load footer of a paged list: "load more" until tapped, then the loading text
// with dots that come and go every 2 seconds until its host sets it back to Normal.
class ListViewItemMore : public engine::Cloneable<ListViewItemMore, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ListViewItemMore";
    enum class State { Normal = 0, Loading = 1 };

    // Raised on every tap, with this row and no argument record.
    ItemEventHandler clickItemHandler;
    engine::Weak<engine::UILabel> loadMoreLabel;
    State currentState { State::Normal };
    std::string loadingStr;
    // Seconds into the dot cycle.
    float time { 0 };

    State state() const { return currentState; }
    void setState(State state);
    // Bound to the row's tap.
    void OnClick();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ListViewItemMore"; }
    void Awake() override;
    void Update() override;
};
