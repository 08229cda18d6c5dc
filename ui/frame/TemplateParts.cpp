/*
 * Assembles the small interface pieces that page templates share. Most helpers create an object
 * through Child, add and size its components, and return the component the caller goes on to wire
 * up. Area and CentreOnWindow instead change an object they are given, and CentreOnWindow sees
 * only the children and tweens that exist when it is called.
 */
#include "ui/frame/TemplateParts.h"
#include "core/services/IContentLayout.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/frame/ZRContent.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"

namespace TemplateParts {

namespace {
constexpr int LABEL_FONT_SIZE = 24;
constexpr int BUTTON_WIDTH = 160;
constexpr int BUTTON_HEIGHT = 60;
}

void Area(const Obj& o, int width, int height)
{
    auto widget = o->AddComponent<engine::UIWidget>();
    // With a top-left pivot the area extends right and down from the object's own position.
    widget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    widget->SetDimensions(width, height);
}

void CentreOnWindow(const Obj& page)
{
    // A page without a layout marker has no size to shift by and stays as it was laid out.
    auto layout = page->GetComponent<IContentLayout>();
    if (!layout)
        return;
    // The inverse of the window's placement of its page root (its offset as on creation).
    const engine::Vector3 shift { layout->LayoutWidth() * 0.5f, -(layout->LayoutHeight() * 0.5f - ZRContent().offset), 0 };
    // Direct children are enough, because deeper objects move along with their parents.
    for (const auto& child : page->Children()) {
        child->SetLocalPosition(child->LocalPosition() + shift);
        for (const auto& tween : child->GetComponents<engine::TweenPosition>()) {
            // A world-space path is not measured from the page, so the local shift does not apply
            // to it.
            if (tween->WorldSpace)
                continue;
            // A tween writes positions between From and To over the one set above. Without moving
            // both ends, the child would jump back to its unshifted path when it plays.
            tween->From = tween->From + shift;
            tween->To = tween->To + shift;
        }
    }
}

Obj Child(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = engine::SceneObject::Create(name, parent);
    // Set after parenting, since the position is relative to the parent.
    o->SetLocalPosition(at);
    return o;
}

std::shared_ptr<engine::UILabel> Label(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto label = Child(parent, name, at)->AddComponent<engine::UILabel>();
    label->SetFontSize(LABEL_FONT_SIZE);
    label->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
    return label;
}

std::shared_ptr<engine::UISprite> Sprite(const Obj& parent, const std::string& name, engine::Vector3 at, int width, int height)
{
    auto sprite = Child(parent, name, at)->AddComponent<engine::UISprite>();
    sprite->SetDimensions(width, height);
    return sprite;
}

std::shared_ptr<engine::UITexture> Picture(const Obj& parent, const std::string& name, engine::Vector3 at, int size)
{
    auto picture = Child(parent, name, at)->AddComponent<engine::UITexture>();
    picture->SetDimensions(size, size);
    return picture;
}

std::shared_ptr<engine::UIButton> Button(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target,
    const std::string& method)
{
    auto o = Child(parent, name, at);
    o->AddComponent<engine::UISprite>()->SetDimensions(BUTTON_WIDTH, BUTTON_HEIGHT);
    o->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(BUTTON_WIDTH), static_cast<float>(BUTTON_HEIGHT), 0 });
    auto button = o->AddComponent<engine::UIButton>();
    // The method is bound by name, so the string has to match a handler the target offers.
    engine::EventDelegate::Add(button->OnClick, { target, method });
    return button;
}

std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at, int width, int height)
{
    auto o = Child(parent, name, at);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    // The size goes to the foreground sprite alone; the object with the bar component is just its
    // parent.
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, width, height));
    return bar;
}

std::shared_ptr<UIHelpContent> HelpPanel(const Obj& parent)
{
    auto o = Child(parent, "helpTemplate");
    auto help = o->AddComponent<UIHelpContent>();
    help->lbltitle = Label(o, "lbltitle", { 0, 200, 0 });
    help->lblDesc = Label(o, "lblDesc", { -200, 150, 0 });
    help->titleBg = Sprite(o, "titleBg", { 0, 200, 0 });
    auto mask = Sprite(o, "mask", {}, 800, 400);
    // The box is as large as the mask sprite, so taps anywhere on the mask land on it.
    mask->Object()->AddComponent<engine::BoxCollider>()->SetSize({ 800, 400, 0 });
    help->mask = mask;
    o->SetActive(false);
    return help;
}

std::shared_ptr<ListViewItemMoreLoading> LoadMoreRow(const Obj& parent, const std::string& name, float width, float height, bool loadsInView)
{
    auto o = Child(parent, name);
    // A list places its rows by their top-left corners.
    auto box = o->AddComponent<engine::BoxCollider>();
    // The box is centred half a row right and down of the origin: a row of 600 by 100 gets the
    // centre (300, -50) and so covers x 0 to 600 and y 0 to -100.
    box->SetSize({ width, height, 0 });
    box->SetCenter({ width / 2, -height / 2, 0 });
    auto more = o->AddComponent<ListViewItemMoreLoading>();
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { more, "OnClick" });
    auto spinner = Sprite(o, "loading", {}, 40, 40);
    // The list row keeps the spinner's object here, while icoLoad below takes the same spinner as
    // a widget and stays unset when loadsInView is false.
    more->loading = spinner->ObjectPtr();
    // The marker whose coming into view starts the next page by itself.
    if (loadsInView)
        more->icoLoad = std::static_pointer_cast<engine::UIWidget>(spinner);
    o->SetActive(false);
    return more;
}


std::shared_ptr<ZRListView> ScrollList(const Obj& parent, engine::Vector3 at, float width, float rowHeight, float viewHeight)
{
    auto listObject = Child(parent, "listView", at);
    // The clipped, scrolling panel sits on an inner object, so the outer one with the list
    // component keeps its place while the content moves.
    auto scrollObject = Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // Centre first, then size: a width of 600 and a view height of 800 give a centre of (300,
    // -400), so the view extends right and down from the list's position.
    clip->SetBaseClipRegion({ width / 2.0f, -viewHeight / 2, width, viewHeight });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto list = listObject->AddComponent<ZRListView>();
    list->dragPanel = scroll;
    list->movement = ZRListView::Movement::Vertical;
    list->cellWidth = width;
    list->cellHeight = rowHeight;
    return list;
}

} // namespace TemplateParts
