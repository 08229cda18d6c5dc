#pragma once
#include "engine/Template.h"
#include <memory>

struct PrefabLib;
class Chrome;

// The built-in templates of the wishing tree: its dialog ("wishing_tree_content"), the
// level table ("wishing_tree_detail_content"), the yield text and the HUD's flying icon.
struct WishTreeTemplates final {
    static constexpr int ANCHORS = 15;

    static void Register();
    static void AddTo(PrefabLib& lib);
    // The HUD's fly effect of a wish.
    static void Attach(Chrome& chrome);
    static std::shared_ptr<engine::Template> TextEffect();
    static std::shared_ptr<engine::Template> FlyIcon();
};
