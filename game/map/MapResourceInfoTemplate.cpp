#include "game/map/MapResourceInfoTemplate.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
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

std::string Path() { return FrameTemplates::ContentPath(ContentID::MAP_RESOURCE_INFO); }

}

void MapResourceInfoTemplate::Register() { engine::Resources::RegisterTemplate(Path(), Build); }
void MapResourceInfoTemplate::AddTo(PrefabLib& lib) { lib.windows.push_back({ std::string(ContentID::MAP_RESOURCE_INFO), Path() }); }
