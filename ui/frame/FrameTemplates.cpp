/*
 * Builds the object trees of the dialog frame in code and registers each builder under a resource
 * path. Register and RegisterPages tie paths to builders, while AddTo and AddPages list ids with
 * their paths in a PrefabLib. Both sides derive the path with StylePath or ContentPath, so a
 * listed id leads to the builder registered for it. The builders add components, hand them to the
 * fields of the window or view that uses them, and connect buttons and tweens to handlers by
 * method name.
 */
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/HUDText.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "ui/alert/ZRAlert.h"
#include "ui/depth/UIWindow.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/NPCWindow.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrame.h"
#include "ui/popup/QuickWindow.h"
#include "ui/screen/ZRMaskTap.h"
#include "ui/screen/ZRScreen.h"
#include "ui/toast/ToasterFactory.h"
#include "ui/toast/ToasterView.h"

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Child;
using TemplateParts::Label;

// Unlike TemplateParts::Button this takes a size and leaves OnClick to the caller. The collider
// gets the sprite's size, so the area that takes taps matches the one that is drawn.
std::shared_ptr<engine::UIButton> Button(const Obj& parent, const std::string& name, engine::Vector3 at, int width, int height)
{
    auto o = Child(parent, name, at);
    auto sprite = o->AddComponent<engine::UISprite>();
    sprite->SetDimensions(width, height);
    o->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(width), static_cast<float>(height), 0 });
    return o->AddComponent<engine::UIButton>();
}

constexpr int BG_DEPTH = -1;

// The children every window style has: background, header, page root and footer.
template <typename W>
void BuildWindow(const Obj& root, int width, int height)
{
    auto panel = root->AddComponent<engine::UIPanel>();
    root->AddComponent<UIWindow>();
    auto window = root->AddComponent<W>();
    window->panel = panel;

    auto bgObject = Child(root, "bg");
    auto bgSprite = bgObject->AddComponent<engine::UISprite>();
    bgSprite->SetSpriteName("alert_bg");
    bgSprite->SetDimensions(width, height);
    // Below everything of the window: its box takes only the taps that miss the page.
    bgSprite->SetDepth(BG_DEPTH);
    bgObject->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(width), static_cast<float>(height), 0 });
    auto bg = bgObject->AddComponent<ZRBG>();
    bg->bg = bgSprite;
    window->bg = bg;

    // Positions are relative to the window's centre: a height of 556 puts the header at y 278 and
    // the footer at y -278.
    auto headObject = Child(root, "head", { 0, height * 0.5f, 0 });
    auto head = headObject->AddComponent<ZRHead>();
    head->lblTitle = Label(headObject, "title");
    // Both header buttons stand 40 in from a side edge: at x -460 and 460 for a window 1000 wide.
    auto back = Button(headObject, "btnBack", { -width * 0.5f + 40, 0, 0 }, 80, 60);
    // The handler is named by a string, so renaming OnBack or OnClose in the window class needs
    // the same change here.
    engine::EventDelegate::Add(back->OnClick, { window, "OnBack" });
    head->backButton = back;
    auto close = Button(headObject, "btnClose", { width * 0.5f - 40, 0, 0 }, 60, 60);
    engine::EventDelegate::Add(close->OnClick, { window, "OnClose" });
    head->closeButton = close;
    window->head = head;

    window->content = Child(root, "content")->AddComponent<ZRContent>();
    window->food = Child(root, "foot", { 0, -height * 0.5f, 0 })->AddComponent<ZRFoot>();

    // Discarded at compile time for the other window types, which therefore need no titleBg or
    // titleLabel.
    if constexpr (std::is_same_v<W, NPCWindow>) {
        auto titleBg = Child(headObject, "titleBg")->AddComponent<engine::UISprite>();
        titleBg->SetSpriteName("alert_title_bg");
        window->titleBg = titleBg;
        // The header's own title label, so NPCWindow::Start measures the title that is shown when
        // it sizes titleBg.
        window->titleLabel = head->lblTitle;
    }
}

// The alert page: a text that scrolls in its own clipped panel, and two buttons below it. Whatever
// ZRAlert works with is handed to its fields here.
void BuildAlert(const Obj& root)
{
    auto alert = root->AddComponent<ZRAlert>();
    root->AddComponent<__RegisterMediator>();
    auto scrollObject = Child(root, "scroll", { 0, 20, 0 });
    auto scrollPanel = scrollObject->AddComponent<engine::UIPanel>();
    scrollPanel->SetDepth(1);
    // Clipping belongs to a panel, so the scrolling text needs one of its own, apart from the
    // buttons.
    scrollPanel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    scrollPanel->SetBaseClipRegion({ 0, 0, 440, 120 });
    alert->scroll = scrollObject->AddComponent<engine::UIScrollView>();
    auto text = Label(scrollObject, "lblContent");
    // The width stays at 440, the width of the clip region, so long text wraps and grows in height
    // beyond the 120 units in view.
    text->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    text->SetWidth(440);
    alert->lblContent = text;

    // Fills the alert's label and icon fields through the two reference parameters and returns the
    // button. The method name is bound to the alert, so it has to match one of its handlers.
    auto addButton = [&](const std::string& name, float x, const std::string& method, engine::Weak<engine::UILabel>& label,
                         engine::Weak<engine::UISprite>& icon) {
        auto button = Button(root, name, { x, -175, 0 }, 180, 64);
        engine::EventDelegate::Add(button->OnClick, { alert, method });
        label = Label(button->ObjectPtr(), "label");
        auto iconObject = Child(button->ObjectPtr(), "icon", { 30, 0, 0 });
        auto sprite = iconObject->AddComponent<engine::UISprite>();
        sprite->SetDimensions(40, 40);
        // The icon starts hidden. The alert is given the sprite, so showing it means activating
        // the sprite's object.
        iconObject->SetActive(false);
        icon = sprite;
        return button;
    };
    // Positions 200 apart with buttons 180 wide leave a gap of 20 between the two.
    alert->btnOk = addButton("btnOk", 35, "OnOK", alert->lblOK, alert->okIcon);
    alert->btnCanel = addButton("btnCancel", 235, "OnCancel", alert->lblCancel, alert->cancelIcon);
}

void BuildToaster(const Obj& root)
{
    root->SetLocalPosition({ 0, 420, 0 });
    auto view = root->AddComponent<ToasterView>();
    view->panel = root->AddComponent<engine::UIPanel>();
    // The same point as the root's local position above: x 0, y 420.
    view->offsetX = 0;
    view->offsetY = 420;
    auto bg = Child(root, "bg")->AddComponent<engine::UISprite>();
    bg->SetDimensions(600, 80);
    view->bg = bg;
    view->lblMsg = Label(root, "lblMsg", { 20, 0, 0 });
    // Both icons share one place, 260 left of the centre: one draws a sprite, the other a texture.
    view->icon_s = Child(root, "icon_s", { -260, 0, 0 })->AddComponent<engine::UISprite>();
    view->icon_t = Child(root, "icon_t", { -260, 0, 0 })->AddComponent<engine::UITexture>();
}

// The screen layer: a mask that takes taps, a text HUD, an indicator mask, a transition cover and
// the toaster. ZRScreen gets a reference to each part.
void BuildScreen(const Obj& root)
{
    auto screen = root->AddComponent<ZRScreen>();
    root->AddComponent<__RegisterMediator>();
    auto maskObject = Child(root, "mask");
    screen->mask = maskObject->AddComponent<engine::UIPanel>();
    auto img = Child(maskObject, "imgMask");
    auto sprite = img->AddComponent<engine::UISprite>();
    sprite->SetDimensions(1334, 750);
    img->AddComponent<engine::BoxCollider>()->SetSize({ 1334, 750, 0 });
    // On the same object as the collider, since that is the object a tap is delivered to.
    img->AddComponent<ZRMaskTap>();
    screen->imgMask = sprite;
    screen->hud = Child(root, "hud")->AddComponent<engine::HUDText>();
    auto indicator = Child(root, "indicatorMask");
    indicator->SetActive(false);
    screen->indicatorMask = indicator;
    auto cover = Child(root, "trans");
    // The cover starts fully transparent and its tween disabled, so nothing fades until the tween
    // is enabled. Only From is set; To keeps its default.
    cover->AddComponent<engine::UISprite>()->SetAlpha(0);
    auto tween = cover->AddComponent<engine::TweenAlpha>();
    tween->From = 0;
    tween->SetEnabled(false);
    screen->transTween = tween;
    auto toasts = Child(root, "toaster");
    auto factory = toasts->AddComponent<ToasterFactory>();
    // Both templates are loaded while this builder runs, so they have to be registered by then.
    // Register below covers TOASTER; BROADCAST comes from elsewhere.
    factory->View = engine::Resources::LoadTemplate(std::string(FrameTemplates::TOASTER));
    factory->Broadcast = engine::Resources::LoadTemplate(std::string(FrameTemplates::BROADCAST));
    factory->grid = Child(toasts, "grid", { 0, 200, 0 })->AddComponent<engine::UIGrid>();
    screen->toaster_factory = factory;
}

template <typename W>
void BuildPopup(const Obj& root)
{
    auto panel = root->AddComponent<engine::UIPanel>();
    panel->SetDepth(0);
    // In the depth manager's foreground layer: the popup slides in above every dialog, and
    // takes the taps on its page there.
    root->AddComponent<UIWindow>()->_foregroundLayer = true;
    auto mask = Child(root, "mask");
    auto rightObject = Child(root, "right");
    auto right = rightObject->AddComponent<engine::UISprite>();
    auto rightTween = rightObject->AddComponent<engine::TweenPosition>();
    rightTween->From = { 0, 800, 0 };
    rightTween->To = { 0, 0, 0 };
    rightTween->Duration = 0.3f;
    auto border = Child(rightObject, "border")->AddComponent<engine::UITexture>();
    auto borderbg = Child(rightObject, "borderbg")->AddComponent<engine::UISprite>();
    auto pageRoot = Child(rightObject, "content")->AddComponent<ZRContent>();
    // Declared outside the branch because the window that takes it is only created further down.
    // It stays null for TopWindow.
    std::shared_ptr<engine::TweenPosition> leftTween;
    if constexpr (std::is_same_v<W, QuickWindow>) {
        auto leftObject = Child(root, "left");
        leftTween = leftObject->AddComponent<engine::TweenPosition>();
        leftTween->From = { -800, 0, 0 };
        leftTween->Duration = 0.3f;
    }
    // The window's fields are set before it wakes: it reads them in Awake.
    auto window = std::make_shared<W>();
    window->panel = panel;
    window->mask = mask;
    window->right = right;
    window->rightTween = rightTween;
    window->border = border;
    window->borderbg = borderbg;
    window->content = pageRoot;
    if constexpr (std::is_same_v<W, QuickWindow>)
        window->leftTween = leftTween;
    // Only the right tween reports its end. The left one has the same duration, so if they start
    // together this stands for both.
    engine::EventDelegate::Add(rightTween->OnFinished, { window, "OnTweenFinished" });
    root->Attach(window);
}
}

// Gives each builder a loadable path: an id "mail" is registered as "Prefabs/UI/Content/mail".
void FrameTemplates::RegisterPages(std::span<const Page> pages)
{
    for (const auto& [id, build] : pages)
        engine::Resources::RegisterTemplate(ContentPath(id), build);
}

void FrameTemplates::AddPages(PrefabLib& lib, std::span<const Page> pages)
{
    // Only the id and path go into the library. Entries are appended without looking for an
    // existing one, so a second call with the same list adds duplicates.
    for (const auto& [id, build] : pages)
        lib.windows.push_back({ std::string(id), ContentPath(id) });
}

void FrameTemplates::Register()
{
    using engine::Resources;
    // These eleven styles share one layout of 1000 by 556. A new style belongs here and in AddTo:
    // this call makes its path loadable, the other lists its id.
    for (auto style : { WindowStyle::POP_SMALL_WINDOW, WindowStyle::POP_WINDOW, WindowStyle::POP_BIG_WINDOW, WindowStyle::TAB_WINDOW,
             WindowStyle::POP_WISH_WINDOW, WindowStyle::BIG_TAB_WINDOW, WindowStyle::DETAIL_WINDOW, WindowStyle::SMALL_DETAIL_WINDOW,
             WindowStyle::POP_ALLIANCE_WINDOW, WindowStyle::TRANSFORM_WINDOW, WindowStyle::TRANSFORM_BIG_WINDOW })
        Resources::RegisterTemplate(StylePath(style), [](const Obj& root) { BuildWindow<ZRWindow>(root, 1000, 556); });
    // The one style with a window class and a size of its own.
    Resources::RegisterTemplate(StylePath(WindowStyle::NPC_WINDOW), [](const Obj& root) { BuildWindow<NPCWindow>(root, 550, 260); });
    Resources::RegisterTemplate(ContentPath(ContentID::ALERT), BuildAlert);
    Resources::RegisterTemplate(std::string(TOASTER), BuildToaster);
    Resources::RegisterTemplate(std::string(SCREEN), BuildScreen);
    Resources::RegisterTemplate(std::string(FRAME), [](const Obj& root) {
        root->AddComponent<ZRFrame>();
        root->AddComponent<__RegisterMediator>();
    });
    Resources::RegisterTemplate(std::string(TOP_WINDOW), BuildPopup<TopWindow>);
    Resources::RegisterTemplate(std::string(QUICK_WINDOW), BuildPopup<QuickWindow>);
}

void FrameTemplates::AddTo(PrefabLib& lib)
{
    // The eleven shared styles plus NPC_WINDOW, together in one list because an entry holds no
    // builder or size.
    for (auto style : { WindowStyle::POP_SMALL_WINDOW, WindowStyle::POP_WINDOW, WindowStyle::POP_BIG_WINDOW, WindowStyle::NPC_WINDOW,
             WindowStyle::TAB_WINDOW, WindowStyle::POP_WISH_WINDOW, WindowStyle::BIG_TAB_WINDOW, WindowStyle::DETAIL_WINDOW,
             WindowStyle::SMALL_DETAIL_WINDOW, WindowStyle::POP_ALLIANCE_WINDOW, WindowStyle::TRANSFORM_WINDOW, WindowStyle::TRANSFORM_BIG_WINDOW })
        lib.styles.push_back({ std::string(style), StylePath(style) });
    // The alert is the one content page built here. The frame, screen, toast and popups have fixed
    // path constants instead of ids, so they get no entry.
    lib.windows.push_back({ std::string(ContentID::ALERT), ContentPath(ContentID::ALERT) });
}
