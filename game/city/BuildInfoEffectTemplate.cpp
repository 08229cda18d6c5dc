/*
 * Builds the scene objects of the building effect panel in code and wires their labels, picture
 * and rows into the component that is filled later. Three sub-panels hang under one root, all
 * hidden at first, and the component is attached to that root once its fields are set.
 */
#include "game/city/BuildInfoEffectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildInfoEffect.h"
#include "ui/frame/TemplateParts.h"

namespace {

using TemplateParts::Child;
using Obj = std::shared_ptr<engine::SceneObject>;

// Titles grow to the right of their place; the bonus is laid beside them on each fill.
std::shared_ptr<engine::UILabel> LeftLabel(const Obj& parent, const std::string& name, engine::Vector3 at = {})
{
    auto label = TemplateParts::Label(parent, name, at);
    label->SetPivot(engine::UIWidget::Pivot::Left);
    return label;
}

}

std::shared_ptr<BuildInfoEffect> BuildInfoEffectTemplate::Build(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto root = Child(parent, name, at);
    auto panel = std::make_shared<BuildInfoEffect>();

    auto plain = Child(root, "template0");
    panel->template0 = plain;
    for (size_t i = 0; i < BuildInfoEffect::ROWS; ++i) {
        // y falls as i grows: at 60 a row, rows 0 to 3 stand at 0, -60, -120 and -180.
        auto row = Child(plain, "row" + std::to_string(i), { 0, -static_cast<float>(BuildInfoEffect::ROW_HEIGHT) * static_cast<float>(i), 0 });
        panel->template0Rows[i] = row;
        panel->template0Titles[i] = LeftLabel(row, "lblTitle");
        panel->template0Values[i] = LeftLabel(row, "lblValue");
        // Hidden on its own as well as through its panel, so showing the panel alone shows no row.
        row->SetActive(false);
    }
    plain->SetActive(false);

    auto troop = Child(root, "template1");
    panel->template1 = troop;
    panel->lblTitle = LeftLabel(troop, "lblTitle");
    panel->troopico = TemplateParts::Picture(troop, "troopico", { 60, -90, 0 }, 100);
    panel->lblTroopLevel = LeftLabel(troop, "lblTroopLevel", { 130, -70, 0 });
    panel->lblTroopName = LeftLabel(troop, "lblTroopName", { 130, -110, 0 });
    troop->SetActive(false);

    auto resources = Child(root, "template2");
    panel->template2 = resources;
    panel->lblTitle2 = LeftLabel(resources, "lblTitle2");
    for (size_t i = 0; i < BuildInfoEffect::ROWS; ++i) {
        // Row 0 stands at -50, below the title, row 1 at -95 and row 3 at -185. These rows stay
        // active themselves, so showing the panel shows all of them.
        auto row = Child(resources, "row" + std::to_string(i), { 0, -50 - 45 * static_cast<float>(i), 0 });
        panel->template2Rows[i] = row;
        panel->template2Values[i] = LeftLabel(row, "lblValue");
        panel->template2Effects[i] = LeftLabel(row, "lblEffect");
    }
    resources->SetActive(false);

    root->Attach(panel);
    return panel;
}
