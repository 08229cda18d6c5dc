/*
 * Declares the board page, which reacts to its own buttons, and a mediator that adds the window
 * title. The registration in the source file ties the two together.
 */
#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <string_view>

namespace engine {
class UILabel;
}

// The locations board (content "gps_board_view_content"): bookmarks, fog towers, and the
// nearest monsters, resources and barbarian camps, each shown in the same window.
class GpsBoardView final : public ZRContent {
public:
    // Weak references, so the page does not keep the labels alive. A label added here also has to
    // join the list in RemapReferences.
    engine::Weak<engine::UILabel> lblBookmark, lblOutposts, lblMonsters, lblResources, lblCampsites;

    void OnBookmark();
    void OnOutposts();
    void OnMonsters();
    void OnResources();
    void OnCampsites();

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "GpsBoardView"; }
    bool WantsUpdate() const override { return false; }

private:
    // mainType travels to the opened page inside a map, under that same name.
    void ShowList(std::string_view content, int32_t mainType);
};

class GpsBoardViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "GpsBoardViewMediator";
    explicit GpsBoardViewMediator(const std::shared_ptr<GpsBoardView>& view) : ZRContentMediator(NAME, view) { }

    void OnCreate(const std::any& data) override;
};
