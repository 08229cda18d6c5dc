/*
 * Builds a badge under a bare root object, gives it a code and checks which texture each of its
 * three layers ends up with.
 */
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBadgeVO.h"
#include <gtest/gtest.h>

namespace {

TEST(AllianceBadgeTest, DrawsTheThreeLayersOfTheCodeAndEmptiesAMissingOne)
{
    // These are the paths that border 05 and deco 12 ask for. The icon's path is left
    // unregistered, so its lookup finds nothing and the layer has to stay empty.
    for (const char* path : { "Textures/Alliance/badge/border/b_5", "Textures/Alliance/badge/deco/d_12" }) {
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        texture->SetName(path);
        engine::Resources::Register<engine::Texture>(path, texture);
    }
    auto root = engine::SceneObject::Create("root");
    auto badge = AllianceBadge::Build(root);
    EXPECT_EQ(badge->Object()->Name(), "badge");
    badge->SetBadge(ZRClient::AllianceBadgeVO("051203"));
    EXPECT_EQ(badge->border.Get()->MainTexture()->Name(), "Textures/Alliance/badge/border/b_5");
    EXPECT_EQ(badge->deco.Get()->MainTexture()->Name(), "Textures/Alliance/badge/deco/d_12");
    EXPECT_EQ(badge->ico.Get()->MainTexture(), nullptr) << "no built-in ico_3";
    EXPECT_EQ(ZRClient::AllianceBadgeVO("051203").Ico(), "Textures/Alliance/badge/ico/ico_3");
    // The badge goes first, then the textures it draws.
    engine::SceneObject::DestroyImmediate(root);
    engine::Resources::Clear();
}

}
