/*
 * Builds the seven-day login dialog in code and offers it as a page for registration or for a
 * prefab library. The builder creates the view and its cells, binds taps to methods by name, and
 * fills the references that the view's code later reads.
 */
#include "game/events/sevendays/SevenDaysTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "game/events/sevendays/SevenDaysLoginView.h"
#include "game/items/ItemTemplateParts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr int SEVEN_DAYS = 7;
// The step exceeds the cell's size, which leaves a gap of 10 between neighbouring tap areas.
constexpr float CELL = 120, CELL_GAP = 130;

void BuildSevenDaysLogin(const Obj& root)
{
    auto view = std::make_shared<SevenDaysLoginView>();
    view->lblTips = Label(root, "lblTips", { 0, 200, 0 });
    // Starting three steps left centres the row: cells run from -390 to 390, with the fourth at 0.
    auto days = Child(root, "cells", { -CELL_GAP * 3, 60, 0 });
    for (int i = 0; i < SEVEN_DAYS; ++i) {
        auto o = Child(days, std::to_string(i), { CELL_GAP * static_cast<float>(i), 0, 0 });
        o->AddComponent<engine::BoxCollider>()->SetSize({ CELL, CELL, 0 });
        auto cell = std::make_shared<SevenDaysLoginViewCell>();
        cell->quality = Picture(o, "quality", {}, 100);
        cell->ico = Picture(o, "ico", {}, 90);
        cell->lblDays = Label(o, "lblDays", { 0, 70, 0 });
        cell->lblCount = Label(o, "lblCount", { 30, -40, 0 });
        auto glow = Child(o, "effect");
        glow->SetActive(false);
        cell->effect = glow;
        // The caption hangs under the stamp, so showing or hiding the stamp takes "claimed" with
        // it.
        auto stamp = Child(o, "ClaimTag");
        stamp->SetActive(false);
        cell->ClaimTag = stamp;
        cell->lblClaim = Label(stamp, "lblClaim");
        // The cell is its own tap area.
        ItemTemplateParts::ClickOn(o, cell, "OnClick");
        o->Attach(cell);
        // The order of insertion matters: the view numbers its days by position in this list.
        view->cells.push_back(cell);
    }
    auto claim = Button(root, "btnClaim", { 0, -160, 0 }, view, "OnClaim");
    view->btnClaim = claim;
    view->lblClaim = Label(claim->ObjectPtr(), "lblClaim");
    view->btnHelp = Button(root, "btnHelp", { 420, 200, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

constexpr FrameTemplates::Page PAGES[] {
    { ContentID::SEVENDAYS_LOGIN_CONTENT, &BuildSevenDaysLogin },
};

}

void SevenDaysTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void SevenDaysTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
