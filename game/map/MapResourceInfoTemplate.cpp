/*
 * Builds the cell detail page in code and offers it to the frame system: a label that grows in
 * height at a fixed width, the view that writes to it, and the component that registers its
 * mediator.
 */
#include "game/map/MapResourceInfoTemplate.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "game/map/MapResourceInfo.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"

namespace {

void Build(const TemplateParts::Obj& root)
{
    auto view = std::make_shared<MapResourceInfo>();
    auto text = TemplateParts::Label(root, "lblContent");
    text->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    text->SetWidth(460);
    view->lblContent = text;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Both Register and AddTo read this table, so one entry serves them both.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::MAP_RESOURCE_INFO, &Build },
};

}

void MapResourceInfoTemplate::Register() { FrameTemplates::RegisterPages(PAGES); }
void MapResourceInfoTemplate::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
