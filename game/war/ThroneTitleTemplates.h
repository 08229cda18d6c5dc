#pragma once
#include <string_view>

struct PrefabLib;

// The built-in title dialog and its pages: the king page, the grant page and the gift page.
struct ThroneTitleTemplates final {
    // The pages, each made by the dialog from its template.
    static constexpr std::string_view KING_PAGE = "throne_title_info_king";
    static constexpr std::string_view GRANT_PAGE = "throne_title_grant";
    static constexpr std::string_view GIFT_PAGE = "throne_title_info_gift";

    static void Register();
    static void AddTo(PrefabLib& lib);
};
