#include "game/social/chat/ChatTemplates.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "game/social/chat/ZRBroadcast.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/widgets/LoopText.h"

namespace {

using TemplateParts::Obj;

constexpr int BANNER_WIDTH = 700;
constexpr int BANNER_HEIGHT = 40;

// A strip whose text enters at its right edge and scrolls leftwards; a tap on it follows
// the link under the touch.
void BuildBroadcast(const Obj& root)
{
    auto banner = std::make_shared<ZRBroadcast>();
    TemplateParts::Sprite(root, "bg", {}, BANNER_WIDTH, BANNER_HEIGHT)->SetSpriteName("broadcast_bg");
    auto label = TemplateParts::Label(root, "lblContent", { BANNER_WIDTH / 2.0f, 0, 0 });
    label->SetRawPivot(engine::UIWidget::Pivot::Left);
    auto loop = label->ObjectPtr()->AddComponent<LoopText>();
    loop->label = label;
    loop->tail = BANNER_WIDTH / 2.0f;
    banner->lblContent = label;
    banner->looptext = loop;
    auto tap = TemplateParts::Child(root, "tap");
    tap->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(BANNER_WIDTH), static_cast<float>(BANNER_HEIGHT), 0 });
    engine::EventDelegate::Add(tap->AddComponent<engine::UIButton>()->OnClick, { banner, "OnClick" });
    root->Attach(banner);
}

}

void ChatTemplates::Register() { engine::Resources::RegisterTemplate(std::string(FrameTemplates::BROADCAST), BuildBroadcast); }
