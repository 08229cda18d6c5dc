/*
 * Builds the placement layer's object tree in code under parent and returns its MapDragLayer with
 * the members wired. The root stays inactive while children are added and members assigned, and is
 * switched on last, so the layer wakes up complete. Except for cell, the parts hang under the
 * circle child, so moving that one object carries the footprint, building image, outline and
 * buttons with it.
 */
#include "game/map/MapDragLayerTemplate.h"
#include "engine/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/map/DrawLine.h"
#include "game/map/HexLayer.h"
#include "game/map/MapDragCell.h"
#include "game/map/MapDragLayer.h"
#include "ui/frame/TemplateParts.h"
#include <array>
#include <string>

namespace MapDragLayerTemplate {

namespace {

// Footprint cells around the centre, in map units of the layer's own space.
constexpr std::array<engine::Vector3, INNER_CELLS> INNER_AT { {
    { 173, 0, 0 }, { 87, 0, 150 }, { -87, 0, 150 }, { -173, 0, 0 }, { -87, 0, -150 }, { 87, 0, -150 }, { 0, 0, 0 } } };

}

std::shared_ptr<MapDragLayer> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<engine::Camera>& mapCamera,
    const std::shared_ptr<HexLayer>& hexLayer)
{
    auto root = engine::SceneObject::Create("MapDragLayer", parent);
    // Awake hides the layer once every member is set.
    root->SetActive(false);
    auto layer = root->AddComponent<MapDragLayer>();
    layer->mapCamera = mapCamera;
    layer->hexLayer = hexLayer;
    layer->cell = TemplateParts::Child(root, "cell");
    auto ring = TemplateParts::Child(root, "circle");
    layer->circle = ring->AddComponent<MapDragCell>();

    auto bounds = TemplateParts::Sprite(ring, "outerBounds", {}, 520, 450);
    bounds->SetSpriteName("place_outer_bounds");
    layer->outerBounds = bounds;
    auto inner = TemplateParts::Child(ring, "innerBounds");
    // The index gives both the child's name and its place in innerBounds, so the order of INNER_AT
    // counts: entries 0 to 5 are the neighbours and entry 6 is the centre at { 0, 0, 0 }.
    for (int i = 0; i < INNER_CELLS; ++i)
        layer->innerBounds.push_back(TemplateParts::Picture(inner, std::to_string(i), INNER_AT[static_cast<size_t>(i)], 170));

    // Only the material is set here; the mesh filter is added without a mesh.
    auto image = TemplateParts::Child(ring, "buildTex");
    image->AddComponent<engine::MeshFilter>();
    auto renderer = image->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("BuildTex"));
    layer->buildTex = renderer;

    auto outline = TemplateParts::Child(ring, "drawLine");
    auto draw = outline->AddComponent<DrawLine>();
    auto line = TemplateParts::Child(outline, "line")->AddComponent<engine::LineRenderer>();
    line->SetSharedMaterial(engine::Material::Create("Lines"));
    draw->line = line;
    layer->drawLine = draw;

    auto buttons = TemplateParts::Child(ring, "buttonObj", { 0, 0, -60 });
    layer->buttonObj = buttons;
    // The handler is passed by name, so renaming OnPlace or OnCancel in the layer needs the same
    // change here.
    auto ok = TemplateParts::Button(buttons, "btnok", { 90, 0, 0 }, layer, "OnPlace");
    layer->btnok = ok;
    // Parented to the button's own object, so the text moves and hides with the button.
    layer->lblOK = TemplateParts::Label(ok->Object()->shared_from_this(), "lblOK");
    auto cancel = TemplateParts::Button(buttons, "btnCancel", { -90, 0, 0 }, layer, "OnCancel");
    layer->lblCancel = TemplateParts::Label(cancel->Object()->shared_from_this(), "lblCancel");
    layer->lblSiteCount = TemplateParts::Label(buttons, "lblSiteCount", { 0, 60, 0 });

    root->SetActive(true);
    return layer;
}

}
