#pragma once
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class UIButton;
class UIInput;
class UILabel;
}

// A name field with a search button; the search only writes the name to the log.
class SearchPlayer final : public engine::Cloneable<SearchPlayer> {
public:
    engine::Weak<engine::UILabel> lblHead;
    engine::Weak<engine::UIInput> txtInput;
    engine::Weak<engine::UIButton> btnSearch;
    engine::Weak<engine::UILabel> lblSearch;

    void OnSearch();
    void Show();
    void Hide();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "SearchPlayer"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
