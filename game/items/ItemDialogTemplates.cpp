#include "game/items/ItemDialogTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/BuyItemWindow.h"
#include "game/items/ChooseItemTemplate.h"
#include "game/items/ObtainItem.h"
#include "game/items/ObtainView.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Button;

constexpr float ROW_WIDTH = 800;
constexpr float ROW_HEIGHT = 100;

std::shared_ptr<engine::UISprite> Sprite(const Obj& parent, const std::string& name, engine::Vector3 at, int width, int height)
{
    auto sprite = Child(parent, name, at)->AddComponent<engine::UISprite>();
    sprite->SetDimensions(width, height);
    return sprite;
}

// The row the obtain list copies: it waits hidden in the page.
std::shared_ptr<ObtainItem> BuildObtainRow(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    o->AddComponent<engine::BoxCollider>()->SetSize({ ROW_WIDTH, ROW_HEIGHT, 0 });
    auto row = std::make_shared<ObtainItem>();
    row->odd = Sprite(o, "odd", {}, static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT));
    row->even = Sprite(o, "even", {}, static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT));
    row->icon_quality = Picture(o, "icon_quality", { 60, -50, 0 }, 90);
    row->icon = Picture(o, "icon", { 60, -50, 0 }, 80);
    row->lblName = Label(o, "lblName", { 140, -50, 0 });
    row->lblNum = Label(o, "lblNum", { 700, -50, 0 });
    o->Attach(row);
    o->SetActive(false);
    return row;
}

void BuildObtain(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 600;
    auto view = std::make_shared<ObtainView>();
    view->spTitleBG = Sprite(root, "spTitleBG", { 0, 250, 0 }, 300, 60);
    view->lblTitle = Label(root, "lblTitle", { 0, 250, 0 });
    view->effect = Child(root, "effect", { 0, 250, 0 });
    auto listObject = Child(root, "listView", { -400, 200, 0 });
    auto list = listObject->AddComponent<ZRListView>();
    list->cellWidth = ROW_WIDTH;
    list->cellHeight = ROW_HEIGHT;
    view->listView = list;
    view->itemTemplate = BuildObtainRow(root);
    auto jackpot = Child(root, "goJackpot");
    view->lblJackpotValue = Label(jackpot, "lblJackpotValue");
    view->goJackpot = jackpot;
    jackpot->SetActive(false);
    auto confirm = Button(root, "btnConfirm", { 0, -250, 0 }, view, "OnConfirm");
    view->btnConfirm = confirm;
    view->lblConfirm = Label(confirm->ObjectPtr(), "lblConfirm");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildBuyItem(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 420;
    auto window = std::make_shared<BuyItemWindow>();
    window->icoTexture = Picture(root, "icoTexture", { -380, 120, 0 }, 100);
    window->descText = Label(root, "descText", { -300, 140, 0 });
    window->lblWarning = Label(root, "lblWarning", { -300, 90, 0 });
    window->askText = Label(root, "askText", { -300, 40, 0 });

    auto sliderObject = Child(root, "countSlider", { -200, -40, 0 });
    sliderObject->AddComponent<engine::BoxCollider>()->SetSize({ 400, 40, 0 });
    auto slider = sliderObject->AddComponent<engine::UISlider>();
    slider->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(sliderObject, "foreground", {}, 400, 20));
    engine::EventDelegate::Add(slider->OnChange, { window, "onSliderChange" });
    window->countSlider = slider;

    auto inputObject = Child(root, "countInput", { 280, -40, 0 });
    inputObject->AddComponent<engine::BoxCollider>()->SetSize({ 120, 40, 0 });
    auto input = inputObject->AddComponent<engine::UIInput>();
    input->Label = Label(inputObject, "label");
    engine::EventDelegate::Add(input->OnSubmit, { window, "onInputReturn" });
    window->countInput = input;

    Button(root, "btnSub", { -260, -40, 0 }, window, "onClickSub");
    Button(root, "btnAdd", { 220, -40, 0 }, window, "onClickAdd");
    auto buy = Button(root, "btnBuy", { 0, -150, 0 }, window, "onClickItemBuy");
    window->btnBuy = buy;
    window->icoCoin = Sprite(buy->ObjectPtr(), "icoCoin", { -50, 0, 0 }, 40, 40);
    window->priceText = Label(buy->ObjectPtr(), "priceText", { 20, 0, 0 });
    root->Attach(window);
    root->AddComponent<__RegisterMediator>();
}

std::string PathOf(std::string_view id) { return FrameTemplates::ContentPath(id); }

}

void ItemDialogTemplates::Register()
{
    engine::Resources::RegisterTemplate(PathOf(ContentID::OBTAIN_CONTENT), BuildObtain);
    engine::Resources::RegisterTemplate(PathOf(ContentID::BUYITEM_WINDOW_CONTENT), BuildBuyItem);
    ChooseItemTemplate::Register();
}

void ItemDialogTemplates::AddTo(PrefabLib& lib)
{
    for (auto id : { ContentID::OBTAIN_CONTENT, ContentID::BUYITEM_WINDOW_CONTENT })
        lib.windows.push_back({ std::string(id), PathOf(id) });
    ChooseItemTemplate::AddTo(lib);
}
