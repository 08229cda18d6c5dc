/*
 * Checks which properties a shader gives a material, how materials store values, and when a
 * renderer or mesh filter makes its own copy of something shared. The common rule is copy on first
 * access: an object shows the shared material or mesh until its own is asked for, then keeps that
 * one copy. The mesh tests also cover the normals and bounds worked out from vertices.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include <gtest/gtest.h>

using namespace engine;

TEST(RenderMaterial, ShaderTableAnswersHasProperty)
{
    auto text = Shader::Find("Unlit/Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text, Shader::Find("Unlit/Text")); // one shader a name
    EXPECT_EQ(Shader::Find("No/Such Shader"), nullptr);

    auto fade = Material::Create("Mobile/FadeState");
    EXPECT_TRUE(fade->HasProperty("specularFactor"));
    EXPECT_FALSE(fade->HasProperty("_isGray"));
    // An unknown shader still gives a material that can be used, but one with no properties.
    EXPECT_FALSE(Material::Create("No/Such Shader")->HasProperty("_MainTex"));

    // The shader has to be registered before a material can be created from it by name. The last
    // argument is the render queue its materials start with.
    Shader::Register("Test/Gray Icon", { { "_MainTex", ShaderPropertyType::Texture }, { "_isGray", ShaderPropertyType::Int } }, 3000);
    auto icon = Material::Create("Test/Gray Icon");
    EXPECT_TRUE(icon->HasProperty("_isGray"));
    icon->SetInt("_isGray", 1);
    EXPECT_EQ(icon->GetInt("_isGray"), 1);
    EXPECT_EQ(icon->RenderQueue(), 3000);
}

TEST(RenderMaterial, PropertiesAndDefaults)
{
    auto m = Material::Create("Standard");
    // Nothing has been set yet, so these are the defaults: white, 0, scale 1 and offset 0, also
    // for a texture name that was never used.
    EXPECT_EQ(m->GetColor(), Color::White());
    EXPECT_EQ(m->GetFloat("_Glossiness"), 0);
    EXPECT_EQ(m->MainTextureScale(), (Vector2 { 1, 1 }));
    EXPECT_EQ(m->GetTextureOffset("_BumpMap1"), (Vector2 { 0, 0 }));
    EXPECT_EQ(m->RenderQueue(), 2000);

    auto tex = std::make_shared<Texture2D>(4, 4);
    m->SetMainTexture(tex);
    // The main texture's offset is the one stored under _MainTex; other texture names keep offsets
    // and scales of their own.
    m->SetMainTextureOffset({ 0.5f, 0.25f });
    m->SetTextureScale("_BumpMap1", { 2, 3 });
    m->SetColor("_Color", { 1, 0, 0, 0.5f });
    // A queue set on the material takes the place of the shader's 2000.
    m->SetRenderQueue(3010);
    EXPECT_EQ(m->MainTexture(), tex);
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), (Vector2 { 0.5f, 0.25f }));
    EXPECT_EQ(m->GetTextureScale("_BumpMap1"), (Vector2 { 2, 3 }));
    EXPECT_EQ(m->GetColor().a, 0.5f);
    EXPECT_EQ(m->RenderQueue(), 3010);
}

TEST(RenderMaterial, RendererMakesItsOwnCopyOnce)
{
    Application app { Clock::Mode::Manual };
    auto shared = Material::Create("Unlit/Transparent Colored");
    shared->SetName("icon");
    auto a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    auto b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first call copies the shared material, adds (Instance) to its name and makes the copy
    // this renderer's material. Later calls return the same copy.
    auto own = a->Material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->Material(), own);
    EXPECT_EQ(own->Name(), "icon (Instance)");
    own->SetRenderQueue(3100);
    // The other renderer still uses the shared material, so it keeps the shader's queue of 3000.
    EXPECT_EQ(b->SharedMaterial()->RenderQueue(), 3000);
    EXPECT_EQ(a->SharedMaterial(), own);

    a->SetSortingLayerName("Effects");
    a->SetSortingOrder(7);
    auto copy = SceneObject::Instantiate(*a->Object());
    auto copied = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(copied->SortingOrder(), 7);
    EXPECT_EQ(copied->SortingLayerName(), "Effects");
    EXPECT_NE(copied->Material(), own); // the copy makes its own instance too
}

TEST(RenderMaterial, MeshNormalsAndBounds)
{
    Mesh quad("quad");
    // The winding decides which way the normals point. For the first triangle (0, 2, 0) x (2, 2,
    // 0) = (0, 0, -4), which gives (0, 0, -1) at unit length.
    quad.SetVertices({ { 0, 0, 0 }, { 0, 2, 0 }, { 2, 2, 0 }, { 2, 0, 0 } });
    ASSERT_TRUE(quad.SetTriangles({ 0, 1, 2, 0, 2, 3 }));
    quad.RecalculateNormals();
    ASSERT_EQ(quad.Normals().size(), 4u);
    for (auto n : quad.Normals())
        EXPECT_EQ(n, (Vector3 { 0, 0, -1 }));
    EXPECT_EQ(quad.Bounds().center, (Vector3 { 1, 1, 0 }));
    EXPECT_EQ(quad.Bounds().Size(), (Vector3 { 2, 2, 0 }));
    EXPECT_FALSE(quad.SetTriangles({ 0, 1, 9 })); // out of range: refused
    // Two indices do not make a triangle. Like the index out of range above, this is refused as a
    // whole, and the six indices set earlier remain.
    EXPECT_FALSE(quad.SetTriangles({ 0, 1 }));
    EXPECT_EQ(quad.Triangles().size(), 6u);
}

TEST(RenderMaterial, MeshFilterCopiesASharedMeshOnce)
{
    Application app { Clock::Mode::Manual };
    auto o = SceneObject::Create("o");
    auto filter = o->AddComponent<MeshFilter>();
    auto shared = std::make_shared<Mesh>("plane");
    shared->SetVertices({ { 0, 0, 0 }, { 4, 0, 0 }, { 0, 0, 4 } });
    filter->SetSharedMesh(shared);
    // Asking for the filter's own mesh copies the shared one, and the copy is kept, so changes to
    // it do not reach other users of the shared mesh.
    auto mine = filter->GetMesh();
    EXPECT_NE(mine, shared);
    EXPECT_EQ(filter->GetMesh(), mine);
    auto renderer = o->AddComponent<MeshRenderer>();
    o->SetLocalPosition({ 10, 0, 0 });
    // The renderer takes the mesh from the filter on the same object and moves its bounds into the
    // world: x from 0 to 4 becomes 10 to 14.
    Bounds b = renderer->GetBounds();
    EXPECT_EQ(b.Min(), (Vector3 { 10, 0, 0 }));
    EXPECT_EQ(b.Max(), (Vector3 { 14, 0, 4 }));
}
