/*
 * Builds the block list page in code. BuildBlockList makes the view, adds one section for players
 * and one for alliances to a shared content area, and passes Entry along as the builder of their
 * rows. Clicks are wired by method name, titles to the view and entries to the row itself.
 * Register and AddTo hand the same page table to FrameTemplates, so both routes lead to one
 * builder.
 */
#include "game/alliance/AllianceBlockListTemplates.h"
#include "content/resources/PrefabLib.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBlockList.h"
#include "game/alliance/AllianceSectionTemplate.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace {
using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

using namespace AllianceSectionTemplate;

std::shared_ptr<AllianceBlockItem> Entry(const Obj& shelf)
{
    auto o = RowFrame(shelf);
    auto row = std::make_shared<AllianceBlockItem>();
    // The click is bound by name, so this string must stay in step with the row's method table.
    o->AddComponent<engine::UIButton>()->OnClick.emplace_back(row, "OnClick");
    row->portrait = Picture(o, "portrait", { 60, -65, 0 }, 100);
    // Badge and portrait share the spot at 60, -65, because a row stands for an alliance or for a
    // player, not both.
    auto badgeAt = Child(o, "badgeAt", { 60, -65, 0 });
    row->badge = AllianceBadge::Build(badgeAt, "badge");
    row->UpName = Label(o, "UpName", { 130, -35, 0 });
    row->DownName = Label(o, "DownName", { 130, -75, 0 });
    o->Attach(row);
    return row;
}

std::shared_ptr<AllianceBlackRank> Section(const Obj& parent, const std::string& name, const std::shared_ptr<AllianceBlockList>& view,
    const std::string& method)
{
    return Build<AllianceBlackRank>(parent, name, view, method, { -460, -300, true }, Entry);
}

void BuildBlockList(const Obj& root)
{
    // Made before the sections, since each is built with the view as the target of its title
    // click.
    auto view = std::make_shared<AllianceBlockList>();
    auto content = Area(root, 260).content;
    // Slot and handler go together: slot 0 with OnClickPlayer, slot 1 with OnClickAlliance.
    view->ranks[0] = Section(content, "players", view, "OnClickPlayer");
    view->ranks[1] = Section(content, "alliances", view, "OnClickAlliance");
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

constexpr FrameTemplates::Page PAGES[] {
    { AllianceBlockList::CONTENT_ID, &BuildBlockList },
};

}

void AllianceBlockListTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void AllianceBlockListTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
