/*
 * Builds the evaluation gift dialog's object tree in code and offers it as a page under its
 * content id. The view's fields are linked to the parts as they are made, and the buttons call the
 * view by method name.
 */
#include "game/events/evagift/EvaGiftTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "game/events/evagift/EvaGiftView.h"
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

void BuildEvaGift(const Obj& root)
{
    // Made before the parts because the buttons take it as their target. The names given to them
    // must match entries in EvaGiftView::Methods.
    auto view = std::make_shared<EvaGiftView>();
    view->titleBg = Sprite(root, "titleBg", { 0, 200, 0 }, 300, 50);
    view->lblTitle = Label(root, "lblTitle", { 0, 200, 0 });
    view->lblDesc = Label(root, "lblDesc", { 0, 130, 0 });
    view->quality = Picture(root, "quality", { 0, 20, 0 }, 120);
    // Same spot as quality but 20 units smaller, so the frame shows around the icon.
    view->ico = Picture(root, "ico", { 0, 20, 0 }, 100);
    Button(root, "cell", { 0, 20, 0 }, view, "OnClickCell");
    view->lblItemCount = Label(root, "lblItemCount", { 40, -20, 0 });
    view->lblExpire = Label(root, "lblExpire", { 0, -80, 0 });
    auto claim = Button(root, "btnClaim", { 0, -160, 0 }, view, "OnCliamItem");
    view->lblClaim = Label(claim->ObjectPtr(), "lblClaim");
    view->indicator = Child(claim->ObjectPtr(), "indicator");
    // The view is attached before the registering component is added, so it is already on the root
    // by then.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

constexpr FrameTemplates::Page PAGES[] {
    { ContentID::EVAGIFT_CONTENT, &BuildEvaGift },
};

}

void EvaGiftTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void EvaGiftTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
