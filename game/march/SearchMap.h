#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class UIInput;
class UILabel;
}

// The coordinate search dialog (content "search_map"): a kingdom and a cell to jump to,
// and the way to the bookmarks.
class SearchMap final : public ZRContent {
public:
    engine::Weak<engine::UILabel> lblKingDom, lblX, lblY, lblGoto;
    engine::Weak<engine::UIInput> txtKingDom, txtX, txtY;

    // x, y and the kingdom as typed.
    std::function<void(int32_t, int32_t, int32_t)> SearchMapHandler;
    std::function<void()> OpenBookMarkHandler;

    // Once both hold text: each read as an integer (0 when it is none), kept in 0..799.
    void OnValueChange();
    void OnGoto();
    void OnBookMark();
    // An integer text (out of range: the nearest end), none for anything else.
    static std::optional<int32_t> ParseInt(const std::string& text);
    // 0 for a text that is no integer.
    static int32_t ReadInt(const std::string& text);

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "SearchMap"; }
    bool WantsUpdate() const override { return false; }

private:
    bool m_writing { false };
};

// Fills the inputs from the kingdom on screen and the given position; a kingdom the
// kingdom list does not know jumps to the player's own.
class SearchMapMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SearchMapMediator";
    explicit SearchMapMediator(const std::shared_ptr<SearchMap>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    static void OnSearchMap(int32_t x, int32_t y, int32_t kingdom);
    static void OnOpenBookMark();

private:
    engine::Weak<SearchMap> m_view;
};
