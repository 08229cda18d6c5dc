#pragma once
#include "engine/SceneObject.h"
#include "game/march/BookmarkProxy.h"
#include "ui/list/ViewListItem.h"
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UIToggle;
}
class LinkButton;

// One bookmark of the list: its kind, name and cell, the go-to and edit buttons, and the
// check that ticks it for deletion in edit mode.
class BookMarkListItem final : public engine::Cloneable<BookMarkListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "BookMarkListItem";
    using Handler = std::function<void(const ZRClient::BookMarkPtr&)>;

    engine::Weak<engine::UISprite> icoType;
    engine::Weak<engine::UILabel> lblName, lblgoto;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::UIToggle> cbxEdit;
    ZRClient::BookMarkPtr vo;
    bool isEditMode { false };
    Handler editHandler, gotoMapHandler, selectHandler, deselectHandler;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // The check is on in edit mode for a ticked bookmark or while all are selected.
    void SetData(const ZRClient::BookMarkPtr& mark, bool edit, bool isSelect);
    void OnClickItem();
    void OnEdit();
    void OnGoto();
    void OnClickToggle();

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BookMarkListItem"; }
    bool WantsUpdate() const override { return false; }

private:
    void FlipCheck();
    void Raise(const Handler& handler) const;
};
