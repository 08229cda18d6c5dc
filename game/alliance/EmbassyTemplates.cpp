#include "game/alliance/EmbassyTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/ReinforceConfirm.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace {
using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Label;

std::string PathOf(std::string_view id) { return FrameTemplates::ContentPath(id); }

void BuildReinforceConfirm(const Obj& root)
{
    auto view = std::make_shared<ReinforceConfirm>();
    view->lblDesc = Label(root, "lblDesc", { 0, 80, 0 });
    view->lblCapacityTitle = Label(root, "lblCapacityTitle", { -120, 20, 0 });
    view->lblCapacity = Label(root, "lblCapacity", { 120, 20, 0 });
    view->lblCancel = Label(Button(root, "btnCancel", { -130, -80, 0 }, view, "OnCancel")->ObjectPtr(), "lblCancel");
    view->lblReinforce = Label(Button(root, "btnReinforce", { 130, -80, 0 }, view, "OnReinforce")->ObjectPtr(), "lblReinforce");
    root->AddComponent<ReportLayout>()->height = 300;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

}

void EmbassyTemplates::Register() { engine::Resources::RegisterTemplate(PathOf(ReinforceConfirm::CONTENT_ID), BuildReinforceConfirm); }

void EmbassyTemplates::AddTo(PrefabLib& lib) { lib.windows.push_back({ std::string(ReinforceConfirm::CONTENT_ID), PathOf(ReinforceConfirm::CONTENT_ID) }); }
