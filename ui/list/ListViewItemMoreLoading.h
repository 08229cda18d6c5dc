#pragma once
#include "ui/list/ViewListItem.h"
#include <optional>

namespace engine {
class UIPanel;
class UIWidget;
}
class ZRListView;

// The footer that loads by itself: once its marker widget shows inside the list's clip
// region it turns to Loading, spins its spinner twice by 120 degrees (0.6 s) and then, if
// still loading, asks for the next page. It stays Loading until its host sets Normal.
class ListViewItemMoreLoading : public engine::Cloneable<ListViewItemMoreLoading, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ListViewItemMoreLoading";
    enum class State { Normal = 0, Loading = 1 };

    engine::Weak<engine::SceneObject> loading;
    engine::Weak<engine::UIWidget> icoLoad;
    // The list's clipping panel, set by the host.
    engine::Weak<engine::UIPanel> panel;
    ItemEventHandler clickItemHandler;

    // A list's footer: one the list hands back for reuse, or one made from tmpl (the spinner
    // at spinnerX, onMore run by its tap); shown and back to Normal. Null without a template.
    static std::shared_ptr<ListViewItemMoreLoading> Take(ZRListView& list, const std::shared_ptr<ListViewItemMoreLoading>& tmpl, std::optional<float> spinnerX,
        ItemEventHandler onMore);
    State currentState { State::Normal };
    // The spinner of this loading phase has started.
    bool showTween { false };

    State state() const { return currentState; }
    void setState(State state);
    // The spinner at (x, -65, 0).
    void SetLoadingPositionX(float x);
    // Bound to the row's tap.
    void OnClick() { setState(State::Loading); }

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ListViewItemMoreLoading"; }
    void Update() override;

private:
    void StartSpinner();
    void SpinnerDone();
};
