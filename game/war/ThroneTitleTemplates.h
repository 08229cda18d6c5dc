#pragma once
#include <memory>
#include <string_view>

struct PrefabLib;
class ThroneKingBuff;
namespace engine {
class SceneObject;
}

// The built-in title dialog and its pages: the king page, the grant page and the gift page.
struct ThroneTitleTemplates final {
    // The pages, each made by the dialog from its template.
    static constexpr std::string_view KING_PAGE = "throne_title_info_king";
    static constexpr std::string_view GRANT_PAGE = "throne_title_grant";
    static constexpr std::string_view GIFT_PAGE = "throne_title_info_gift";

    // The title holder panel, hidden, as a child of parent: the king page has one, and so do
    // the player information dialog and the battle report, which open it for a title.
    static std::shared_ptr<ThroneKingBuff> HolderPanel(const std::shared_ptr<engine::SceneObject>& parent);

    static void Register();
    static void AddTo(PrefabLib& lib);
};
