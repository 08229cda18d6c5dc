/*
 * Builds and fills the texts and flag of one kingdom's item, and passes its tap upwards. SetInfo
 * makes missing widgets under the holder and reuses those its weak references still reach; Clear
 * destroys them and drops the references, so the two can alternate. The labels form a stack from
 * the bottom up: state, king, name, each anchored to the one below.
 */
#include "game/war/WorldListItem.h"
#include "core/constants/ColorConstants.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/ServerVO.h"
#include "game/war/FlagConstants.h"
#include <string>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;

constexpr engine::Color TEXT_COLOUR = RgbColor(0xFFF3DE);
constexpr engine::Color KING_COLOUR = RgbColor(0xFF6815);
constexpr engine::Color OUTLINE_COLOUR = RgbColor(0x061B12);
constexpr int STATE_SIZE = 18, TITLE_SIZE = 24;
constexpr engine::Vector3 STATE_AT { 0, -110, 0 };
constexpr engine::Vector3 FLAG_AT { 0, 70, 0 };
constexpr int LABEL_DEPTH = 5, FLAG_DEPTH = 6;

// The bottom pivot and free resizing let a label grow upwards from its anchor as its text gets
// longer, which the stacking in SetInfo relies on.
std::shared_ptr<engine::UILabel> MakeLabel(const Obj& holder, const std::string& name, int size, engine::Color colour)
{
    auto o = engine::SceneObject::Create(name, holder);
    o->SetLocalScale({ 1, 1, 1 });
    auto label = o->AddComponent<engine::UILabel>();
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(engine::UILabel::Alignment::Automatic);
    label->SetEffectStyle(engine::UILabel::Effect::Outline);
    label->SetEffectColor(OUTLINE_COLOUR);
    label->SetRawPivot(engine::UIWidget::Pivot::Bottom);
    label->SetApplyGradient(false);
    label->SetDepth(LABEL_DEPTH);
    label->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
    label->MakePixelPerfect();
    return label;
}

// The label's bottom on the top of the one below it.
void StandOn(engine::UILabel& label, const engine::UILabel& below)
{
    // The anchor refers to the scene object of the lower label, so that label must exist first.
    label.BottomAnchor.target = below.ObjectPtr();
    label.BottomAnchor.relative = 1;
    label.BottomAnchor.absolute = 0;
    label.UpdateAnchors();
}

std::shared_ptr<engine::UISprite> MakeFlag(const Obj& holder)
{
    auto o = engine::SceneObject::Create("flag", holder);
    o->SetLocalPosition(FLAG_AT);
    auto sprite = o->AddComponent<engine::UISprite>();
    sprite->SetAtlas(WorldListItem::FlagAtlas());
    sprite->SetType(engine::UISprite::Type::Simple);
    sprite->SetFlip(engine::UISprite::Flip::Nothing);
    sprite->SetRawPivot(engine::UIWidget::Pivot::Center);
    sprite->SetDepth(FLAG_DEPTH);
    sprite->SetDimensions(WorldListItem::FLAG_WIDTH, WorldListItem::FLAG_HEIGHT);
    return sprite;
}

}

// Prefers an atlas that the resources already provide. Otherwise it builds one and registers it
// under the same path, so the next call finds it by loading.
std::shared_ptr<engine::UIAtlas> WorldListItem::FlagAtlas()
{
    const std::string path(FLAG_ATLAS);
    if (auto atlas = engine::Resources::Load<engine::UIAtlas>(path))
        return atlas;
    auto atlas = std::make_shared<engine::UIAtlas>(path);
    // The flags lie side by side in one row, in the order of FlagConstants::NAMES: x is 0 for the
    // first, 80 for the second, 160 for the third. Changing that order changes which picture a
    // name shows.
    int x = 0;
    for (const auto name : FlagConstants::NAMES) {
        atlas->AddSprite({ .name = std::string(name), .x = x, .y = 0, .width = FLAG_WIDTH, .height = FLAG_HEIGHT });
        x += FLAG_WIDTH;
    }
    engine::Resources::Register(path, atlas);
    return atlas;
}

std::shared_ptr<engine::SceneObject> WorldListItem::Holder() const
{
    auto* o = Object();
    return o ? o->Find(HOLDER) : nullptr;
}

// Safe to repeat on a filled item, since existing labels only get new text. Without the holder
// nothing is made.
void WorldListItem::SetInfo(const ZRClient::ServerVO& server)
{
    auto holder = Holder();
    if (!holder)
        return;
    auto state = worldState.Get();
    if (!state)
        worldState = state = MakeLabel(holder, "worldState", STATE_SIZE, TEXT_COLOUR);
    // Only the state label has a fixed place; the king and name labels take their height from it
    // through their anchors.
    state->Object()->SetLocalPosition(STATE_AT);
    state->SetText(server.OpenStatus() + "\n" + ZR::Translate("common.population") + ": " + server.populationStatus());

    auto king = worldKing.Get();
    if (!king)
        worldKing = king = MakeLabel(holder, "worldKing", TITLE_SIZE, KING_COLOUR);
    // Blanked first so that a former king's name does not stay. The label itself remains, because
    // the name label stands on it even in a kingdom without a king.
    king->SetText(" ");
    StandOn(*king, *state);

    auto name = worldName.Get();
    if (!name)
        worldName = name = MakeLabel(holder, "worldName", TITLE_SIZE, TEXT_COLOUR);
    name->SetText(server.kingdomName() + " #" + std::to_string(server.world_id));
    StandOn(*name, *king);

    if (!server.HasKing())
        return;
    king->SetText(ZR::Translate("common.thronetitle.gw") + ": " + server.king_player_name.Markup());
    // The king's text has just changed and with it possibly the label's size, so the name is
    // anchored again.
    StandOn(*name, *king);
    auto sprite = flag.Get();
    if (!sprite)
        flag = sprite = MakeFlag(holder);
    sprite->SetSpriteName(std::string(FlagConstants::Name(server.KingFlag())));
}

void WorldListItem::Clear()
{
    if (auto holder = Holder()) {
        // Loops over a copy of the child list, because destroying a child changes the holder's own
        // list.
        const auto children = holder->Children();
        for (const auto& child : children)
            engine::SceneObject::DestroyImmediate(child);
    }
    // With the references empty, the next SetInfo makes new widgets.
    worldName.Reset();
    worldKing.Reset();
    worldState.Reset();
    flag.Reset();
}

void WorldListItem::OnClick()
{
    // The any must hold exactly a shared_ptr to WorldListItem: WorldList::OnClickItem casts to
    // that type and ignores anything else.
    if (auto* o = Object())
        o->SendMessageUpwards("OnClickItem", std::any(std::static_pointer_cast<WorldListItem>(shared_from_this())));
}

void WorldListItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(worldName);
    map.Remap(worldKing);
    map.Remap(worldState);
    map.Remap(flag);
}

const engine::MethodTable& WorldListItem::Methods() const
{
    // The button made in WorldListTemplate calls this entry by its name.
    static const engine::MethodTable t = engine::MethodTable::Of<WorldListItem>(Component::Methods(), { { "OnClick", &WorldListItem::OnClick } });
    return t;
}
