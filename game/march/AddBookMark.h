#pragma once
#include "engine/SceneObject.h"
#include "game/march/BookmarkProxy.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIInput;
class UILabel;
class UISprite;
class UIToggle;
}

// The add-bookmark dialog: the cell, a name and one kind; it edits a copy of the record.
class AddBookMark final : public ZRContent {
public:
    engine::Weak<engine::UILabel> lblCoord, lblTypeDesc, lblOk, lblShare;
    engine::Weak<engine::UIInput> txtName;
    // One entry a kind, by the kind's value.
    std::vector<engine::Weak<engine::UIToggle>> toggles;
    std::vector<engine::Weak<engine::UISprite>> icos;
    std::vector<engine::Weak<engine::UILabel>> labels;
    engine::Weak<engine::UIButton> btnOK, btnShare;
    ZRClient::BookMarkPtr vo;
    bool isChange { false };
    int32_t currentIndex { -1 };
    std::function<void(const ZRClient::BookMarkPtr&)> AddBookMarkHandler, ShareBookMarkHandler;

    void SetData(const ZRClient::BookMarkPtr& mark);
    void UpdateButtonState();
    void OnSelect();
    void OnNameChange() { UpdateButtonState(); }
    void OnAddBookMark();
    void OnShareBookMark();
    // The icon of the chosen kind; none when no kind is chosen.
    std::shared_ptr<engine::UISprite> ChosenIco() const;

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AddBookMark"; }
    bool WantsUpdate() const override { return false; }

private:
    std::string Name() const;
    void TakeInput();
};

// Saves only a change; flies the kind's icon while the list is below its limit; shares
// into chat without a bookmark request.
class AddBookMarkMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AddBookMarkMediator";
    explicit AddBookMarkMediator(const std::shared_ptr<AddBookMark>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnCreate(const std::any& data) override;

private:
    std::shared_ptr<AddBookMark> View() const { return std::dynamic_pointer_cast<AddBookMark>(Page()); }
};
