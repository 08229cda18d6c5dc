#include "game/equip/MaterialsTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/MaterialsCombineGridCell.h"
#include "game/equip/MaterialsCombineView.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr float CONTENT_HEIGHT = 556;
constexpr int ICON = 100;
constexpr float STRIP_STEP = 110;
constexpr float SLOT_STEP = 150;

std::string PathOf(std::string_view content) { return FrameTemplates::ContentPath(content); }

void BuildCombine(const Obj& root)
{
    auto view = std::make_shared<MaterialsCombineView>();
    auto strip = Child(root, "strip", { -275, 200, 0 });
    for (int32_t q = 1; q <= MaterialsCombineView::TOP_QUALITY; ++q) {
        auto o = Child(strip, "cell" + std::to_string(q), { STRIP_STEP * static_cast<float>(q - 1), 0, 0 });
        auto cell = std::make_shared<MaterialsCombineGridCell>();
        cell->quality = q;
        cell->frame = Picture(o, "frame", {}, ICON);
        cell->icon = Picture(o, "icon", {}, ICON - 8);
        cell->lblCount = Label(o, "number", { 0, -40, 0 });
        cell->level = Label(o, "level", { 30, 30, 0 });
        auto select = Child(o, "select");
        Sprite(select, "mark", {}, ICON, ICON);
        select->SetActive(false);
        cell->select = select;
        auto fly = Label(o, "flyText", { 78, -82, 0 });
        fly->Object()->SetActive(false);
        view->flyTexts[static_cast<size_t>(q - 1)] = fly;
        o->AddComponent<engine::BoxCollider>()->SetSize({ ICON, ICON, 0 });
        o->Attach(cell);
        auto button = o->AddComponent<engine::UIButton>();
        button->OnClick.push_back(engine::EventDelegate(cell, "OnClickCell"));
        view->cells[static_cast<size_t>(q - 1)] = cell;
    }
    auto target = Child(root, "target", { 0, 40, 0 });
    view->targetFrame = Picture(target, "frame", {}, ICON);
    view->targetIcon = Picture(target, "icon", {}, ICON - 8);
    view->lblTargetName = Label(target, "lblName", { 0, -110, 0 });
    view->lblTargetLevel = Label(target, "lblLevel", { 30, 30, 0 });
    auto slotsObject = Child(root, "slots", { -225, -120, 0 });
    for (size_t i = 0; i < MaterialsCombineView::SLOT_COUNT; ++i) {
        auto o = Child(slotsObject, "slot" + std::to_string(i), { SLOT_STEP * static_cast<float>(i), 0, 0 });
        auto& slot = view->slots[i];
        slot.icon = Picture(o, "icon", {}, ICON - 8);
        // The ingredients fly into the target; the first one's end moves the effect on.
        auto fly = slot.icon.Get()->Object()->AddComponent<engine::TweenPosition>();
        fly->From = {};
        fly->To = { 225 - SLOT_STEP * static_cast<float>(i), 160, 0 };
        fly->Duration = 0.6f;
        fly->SetEnabled(false);
        if (i == 0)
            fly->AddOnFinished(view, "StepEffectFinish");
        view->flyTweens.push_back(engine::Weak<engine::UITweener>(std::static_pointer_cast<engine::UITweener>(fly)));
        auto particles = Child(o, "particles");
        auto burst = particles->AddComponent<engine::ParticleSystem>();
        burst->SetPlayOnAwake(false);
        view->slotParticles[i] = burst;
        slot.btnAdd = Button(o, std::to_string(i), { 0, -60, 0 }, view, "OnClickAdd");
        auto sub = Child(o, "sub", { 0, 60, 0 });
        slot.btnSub = Button(sub, std::to_string(i), {}, view, "OnClickSub");
        slot.btnAdd.Get()->Object()->SetActive(false);
        slot.btnSub.Get()->Object()->SetActive(false);
    }
    view->lblNotEnough = Label(root, "lblNotEnough", { 0, -200, 0 });
    view->btnCombine = Button(root, "btnCombine", { -100, -240, 0 }, view, "OnClickCombine");
    view->lblCombine = Label(view->btnCombine.Get()->ObjectPtr(), "lblCombine");
    view->btnCombineAll = Button(root, "btnCombineAll", { 100, -240, 0 }, view, "OnClickCombineAll");
    view->lblCombineAll = Label(view->btnCombineAll.Get()->ObjectPtr(), "lblCombineAll");
    auto gem = Child(root, "gemGroup");
    view->gemGroup = gem;
    view->btnFree = Button(gem, "btnFree", { -150, -240, 0 }, view, "OnClickFree");
    view->lblFree = Label(view->btnFree.Get()->ObjectPtr(), "lblFree");
    view->lblFreeRateTitle = Label(gem, "lblFreeRateTitle", { -200, -190, 0 });
    view->lblFreeRate = Label(gem, "lblFreeRate", { -100, -190, 0 });
    view->btnSafe = Button(gem, "btnSafe", { 150, -240, 0 }, view, "OnClickSafe");
    view->lblSafe = Label(view->btnSafe.Get()->ObjectPtr(), "lblSafe");
    view->lblSafeRateTitle = Label(gem, "lblSafeRateTitle", { 100, -190, 0 });
    view->lblSafeRate = Label(gem, "lblSafeRate", { 200, -190, 0 });
    gem->SetActive(false);
    view->btnMore = Button(root, "btnMore", { 250, -200, 0 }, view, "OnClickMore");
    view->lblMore = Label(view->btnMore.Get()->ObjectPtr(), "lblMore");
    auto success = Child(root, "successEffect", { 0, 40, 0 });
    success->SetActive(false);
    view->successEffect = success;
    view->indicatorAnchor = Child(root, "indicatorAnchor");
    view->btnHelp = Button(root, "btnHelp", { 300, 250, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    root->AddComponent<ReportLayout>()->height = CONTENT_HEIGHT;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

}

void MaterialsTemplates::Register()
{
    engine::Resources::RegisterTemplate(PathOf(ContentID::EQUIP_MATERIALS_COMBINE_CONTENT), BuildCombine);
}

void MaterialsTemplates::AddTo(PrefabLib& lib)
{
    lib.windows.push_back({ std::string(ContentID::EQUIP_MATERIALS_COMBINE_CONTENT), PathOf(ContentID::EQUIP_MATERIALS_COMBINE_CONTENT) });
}
