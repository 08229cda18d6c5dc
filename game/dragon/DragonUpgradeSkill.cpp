/*
 * Fills the skill window for one star level and, when a later fill finds a higher star, plays a
 * timed run of effects for the gain. SetData is the centre: it calls ShowStar first, which
 * compares the star with the last one shown and sets the playing flag that the play methods test
 * through Playing(). The mediator feeds SetData, once from OnCreate and again for each dragon
 * update of the matching type. A click goes the other way, through UpgradeSkillHandler to
 * DragonProxy, and changes nothing in the view itself.
 */
#include "game/dragon/DragonUpgradeSkill.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTooltip.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/dragon/DragonVO.h"
#include "game/dragon/PictureWhileOpen.h"
#include "game/items/ItemProxy.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <map>
#include <optional>
#include <string>

namespace {

// Runs during static initialization, so the view and its mediator are paired before any window of
// this type is built.
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonUpgradeSkill, DragonUpgradeSkillMediator>();

// Changes only y and keeps the other coordinates, so the layout's horizontal placing survives. An
// expired widget is skipped.
template <typename T>
void MoveToY(const engine::Weak<T>& widget, float y)
{
    if (auto w = widget.Get())
        if (auto* o = w->Object()) {
            auto at = o->LocalPosition();
            at.y = y;
            o->SetLocalPosition(at);
        }
}

// The reset comes first because a tween that has already run stands at its end. Null is accepted,
// so callers can pass the result of a failed component lookup straight in.
void Replay(engine::UITweener* tween)
{
    if (!tween)
        return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// The value of effect i of a star; none when the star has no row or fewer values.
std::optional<int32_t> ValueAt(const std::optional<IntArrays>& effects, size_t i)
{
    if (!effects || i >= effects->size() || (*effects)[i].size() < 2)
        return std::nullopt;
    // The figure shown is the second number of the row, which is why a row needs at least two
    // entries.
    return (*effects)[i][1];
}

// A missing value becomes an empty text rather than "0%", so a label without data stays blank.
std::string Percent(const std::optional<int32_t>& value) { return value ? std::to_string(*value) + "%" : std::string(); }

}

const engine::MethodTable& DragonUpgradeSkill::Methods() const
{
    // Every name this class passes to Invoke has an entry here. The names are plain strings, so
    // renaming a method means changing its entry and its Invoke calls together; the compiler won't
    // notice a mismatch.
    static const engine::MethodTable table = engine::MethodTable::Of<DragonUpgradeSkill>(ZRContent::Methods(),
        {
            { "OnClickUpgrade", &DragonUpgradeSkill::OnClickUpgrade },
            { "ShowTooltip", &DragonUpgradeSkill::ShowTooltip },
            { "closeWindow", &DragonUpgradeSkill::closeWindow },
            { "playEffectArrow", &DragonUpgradeSkill::playEffectArrow },
            { "playEffectIcon", &DragonUpgradeSkill::playEffectIcon },
            { "playEffectValue", &DragonUpgradeSkill::playEffectValue },
            { "hideEffectTitle", &DragonUpgradeSkill::hideEffectTitle },
            { "hideEffectBack", &DragonUpgradeSkill::hideEffectBack },
            { "hideEffectIcon", &DragonUpgradeSkill::hideEffectIcon },
            { "hideEffectStar", &DragonUpgradeSkill::hideEffectStar },
            { "hideEffectValue", &DragonUpgradeSkill::hideEffectValue },
        });
    return table;
}

// Every Weak field of the class is passed to the map, including each element of the lists, so a
// new Weak field needs its line here too. The skill and dragon records are shared data, not scene
// references, and are left out.
void DragonUpgradeSkill::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(icoSkill);
    for (auto& s : stars)
        map.Remap(s);
    map.Remap(lblDesc);
    for (auto* row : { &lblEffectDesc, &lblEffectFromValue, &lblEffectToValue, &effectValue })
        for (auto& l : *row)
            map.Remap(l);
    for (auto& a : spArrow)
        map.Remap(a);
    map.Remap(lblRequirement);
    map.Remap(icoReq);
    map.Remap(lblCount);
    map.Remap(btnUpgrade);
    map.Remap(lblUpgrade);
    map.Remap(effectStar);
    map.Remap(effectIcon);
    map.Remap(effectTitle);
    map.Remap(effectBack);
    for (auto& a : effectArrow)
        map.Remap(a);
}

void DragonUpgradeSkill::Awake()
{
    (void)registered;
    ZRContent::Awake();
}

// Refills the whole window and may be called repeatedly. The first call only sets the baseline; a
// later one with a higher star also starts the effects. A null skill is stored and the old display
// stays as it was.
void DragonUpgradeSkill::SetData(const std::shared_ptr<DragonSkillVO>& skillVO, const std::shared_ptr<DragonVO>& dragonVO)
{
    skill = skillVO;
    dragon = dragonVO;
    if (!skill)
        return;
    const engine::Weak<engine::Component> self(shared_from_this());
    DragonProxy::loadDragonSkillTexture2D(skill->DragonSkillID(), PictureWhileOpen(icoSkill, self), this);

    // ShowStar must run before the two play calls, because it decides whether isEffectPlaying is
    // set and they return at once without it.
    ShowStar();
    playEffectTitle();
    playEffectBack();

    ViewEvents::SetText(lblDesc, skill->desc());
    const auto names = skill->effectName();
    const int32_t star = skill->Star();
    const bool top = skill->HasMaxStar();
    const auto now = skill->effects(star);
    // At the top star the next level is never asked for, and its labels stay blank below.
    const auto next = top ? std::nullopt : skill->effects(star + 1);
    // The list of "from" labels sets the number of rows. The other lists may be shorter; an empty
    // Weak then takes the place of the missing widget. With two names and three rows, the third
    // row is hidden together with its arrow.
    for (size_t i = 0; i < lblEffectFromValue.size(); ++i) {
        const bool shown = i < names.size();
        const engine::Weak<engine::UILabel> none;
        const auto& desc = i < lblEffectDesc.size() ? lblEffectDesc[i] : none;
        const auto& to = i < lblEffectToValue.size() ? lblEffectToValue[i] : none;
        const engine::Weak<engine::SceneObject> noArrow;
        const auto& arrow = i < spArrow.size() ? spArrow[i] : noArrow;
        ViewEvents::SetActive(desc, shown);
        ViewEvents::SetActive(lblEffectFromValue[i], shown);
        ViewEvents::SetActive(to, shown);
        if (!shown) {
            ViewEvents::SetActive(arrow, false);
            continue;
        }
        ViewEvents::SetText(desc, names[i] + ":");
        ViewEvents::SetText(lblEffectFromValue[i], Percent(ValueAt(now, i)));
        ViewEvents::SetText(to, top ? std::string() : Percent(ValueAt(next, i)));
        ViewEvents::SetActive(arrow, !top);
    }

    // A single effect takes less height, so the cost line moves up to -305.8 and the button to
    // -378. Two or more effects, and also none, use -339.8 and -400.
    const bool one = names.size() == 1;
    const float y = one ? ONE_EFFECT_Y : MORE_EFFECTS_Y;
    MoveToY(lblRequirement, y);
    MoveToY(icoReq, y);
    MoveToY(lblCount, y);
    MoveToY(btnUpgrade, one ? ONE_EFFECT_BUTTON_Y : MORE_EFFECTS_BUTTON_Y);

    // These are scheduled on every fill, but each method tests Playing() when it fires, so after
    // the first fill they do nothing. The delays stagger the run: arrows, then icon, then the
    // gained values.
    Invoke("playEffectArrow", 0.35f);
    Invoke("playEffectIcon", 0.55f);
    Invoke("playEffectValue", 1.0f);

    const auto items = ItemProxy::Instance();
    const int32_t stone = skill->NeedSkillStoneID();
    if (items && stone > 0) {
        items->loadItemIconTexture2D(ItemProxy::getItemIconPath(ItemProxy::getItemIconName(stone)), PictureWhileOpen(icoReq, self), this);
    }
    const auto button = btnUpgrade.Get();
    if (top) {
        ViewEvents::SetText(lblCount, "");
        ViewEvents::SetText(lblUpgrade, ZR::Translate("common.max"));
        if (button)
            button->SetIsEnabled(false);
    } else {
        const int32_t need = skill->NeedSkillStoneCount();
        // Without the item proxy or a valid stone id the count is 0, so the button is enabled only
        // if the cost is 0 too.
        const int32_t owned = items && stone > 0 ? items->getPlayerItemCount(stone) : 0;
        // Only the owned figure changes colour. With 3 owned and 10 needed the text is
        // "[9D1E0C]3[-][242217]/10"; with 10 or more owned it starts with [242217].
        ViewEvents::SetText(lblCount, std::string(owned >= need ? "[242217]" : "[9D1E0C]") + ExtraMethods::FormatWithComma(owned) + "[-][242217]/"
                + ExtraMethods::FormatWithComma(need));
        ViewEvents::SetText(lblUpgrade, ZR::Translate("common.dragonstar"));
        if (button)
            button->SetIsEnabled(owned >= need);
    }
    ViewEvents::SetText(lblRequirement, ZR::Translate("common.requireskillstone") + ":");
    // Set last, so that ShowStar in this same call still saw false on the first fill and took the
    // opening star as a baseline, not as a gain.
    isEffectInit = true;
}

// Repeats the stone test of SetData with the count at the time of the call, so hideEffectValue can
// set the button without a refill. No skill, or one at its top star, gives false.
bool DragonUpgradeSkill::CanUpgrade() const
{
    if (!skill || skill->HasMaxStar())
        return false;
    const auto items = ItemProxy::Instance();
    const int32_t stone = skill->NeedSkillStoneID();
    const int32_t owned = items && stone > 0 ? items->getPlayerItemCount(stone) : 0;
    return owned >= skill->NeedSkillStoneCount();
}

// Lights the first Star() sprites and detects a rise. Going from 2 to 3, indexes 0 to 2 are lit,
// then index 2 is darkened again and handed to LightStar, which lights it half a second later.
void DragonUpgradeSkill::ShowStar()
{
    if (!skill)
        return;
    const int32_t star = skill->Star();
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto s = stars[i].Get())
            s->SetSpriteName(static_cast<int32_t>(i) < star ? "dragonskill_star" : "dragonskill_star_shadow");
    const int32_t last = star - 1;
    // Both conditions matter: the flag keeps the first fill quiet, and the comparison ignores a
    // refill with the same or a lower star.
    if (isEffectInit && resStarCount < star) {
        isEffectPlaying = true;
        if (last >= 0 && static_cast<size_t>(last) < stars.size()) {
            if (auto s = stars[static_cast<size_t>(last)].Get())
                s->SetSpriteName("dragonskill_star_shadow");
            StartCoroutine(LightStar(last));
        }
    }
    // Recorded on every call, so one rise starts the star effect once.
    resStarCount = star;
}

engine::Routine DragonUpgradeSkill::LightStar(int index)
{
    co_await engine::WaitSeconds(0.5f);
    // The list and the widget are looked up again after the wait, since either may have changed in
    // that half second.
    const auto s = static_cast<size_t>(index) < stars.size() ? stars[static_cast<size_t>(index)].Get() : nullptr;
    if (!s)
        co_return;
    s->SetSpriteName("dragonskill_star");
    if (auto effect = effectStar.Get()) {
        // The single effect object is shared by all stars, so it is moved onto the new one before
        // it is shown.
        if (auto* o = s->Object())
            effect->SetPosition(o->Position());
        effect->SetActive(true);
        Invoke("hideEffectStar", 0.7f);
    }
}

void DragonUpgradeSkill::playEffectTitle()
{
    if (!Playing())
        return;
    if (auto title = effectTitle.Get()) {
        // The object is activated before its tween is restarted, and hidden again after one
        // second.
        if (auto* o = title->Object())
            o->SetActive(true);
        Replay(title.get());
        Invoke("hideEffectTitle", 1.0f);
    }
}

void DragonUpgradeSkill::playEffectBack()
{
    if (!Playing())
        return;
    ViewEvents::SetActive(effectBack, true);
    Invoke("hideEffectBack", 2.5f);
}

void DragonUpgradeSkill::playEffectIcon()
{
    if (!Playing())
        return;
    ViewEvents::SetActive(effectIcon, true);
    Invoke("hideEffectIcon", 1.0f);
}

void DragonUpgradeSkill::playEffectArrow()
{
    if (!Playing() || !skill)
        return;
    // The number of effect rows at the current star limits how many arrows move, so arrows of
    // unused rows stay still.
    const auto now = skill->effects(skill->Star());
    const size_t count = now ? now->size() : 0;
    for (size_t i = 0; i < count && i < effectArrow.size(); ++i)
        if (auto arrow = effectArrow[i].Get())
            Replay(arrow.get());
}

// Shows the difference between this star and the one before. An effect of 30 at star 2 and 45 at
// star 3 gives "+15%". A missing value counts as 0, so an effect that first appears at this star
// shows its full value.
void DragonUpgradeSkill::playEffectValue()
{
    if (!Playing() || !skill)
        return;
    const int32_t star = skill->Star();
    const auto now = skill->effects(star);
    const auto before = skill->effects(star - 1);
    const size_t count = now ? now->size() : 0;
    for (size_t i = 0; i < 2 && i < effectValue.size(); ++i) {
        const auto label = effectValue[i].Get();
        if (!label)
            continue;
        auto* o = label->Object();
        // A label without a matching effect is hidden, so no figure from an earlier run stays
        // visible.
        if (i >= count) {
            if (o)
                o->SetActive(false);
            continue;
        }
        const int32_t gain = ValueAt(now, i).value_or(0) - ValueAt(before, i).value_or(0);
        label->SetText("+" + std::to_string(gain) + "%");
        if (o) {
            o->SetActive(true);
            Replay(o->GetComponent<engine::TweenPosition>().get());
            Replay(o->GetComponent<engine::TweenAlpha>().get());
        }
    }
}

void DragonUpgradeSkill::hideEffectTitle() { ViewEvents::SetActive(effectTitle, false); }
void DragonUpgradeSkill::hideEffectBack() { ViewEvents::SetActive(effectBack, false); }
void DragonUpgradeSkill::hideEffectIcon() { ViewEvents::SetActive(effectIcon, false); }
void DragonUpgradeSkill::hideEffectStar() { ViewEvents::SetActive(effectStar, false); }

void DragonUpgradeSkill::hideEffectValue()
{
    for (const auto& value : effectValue)
        ViewEvents::SetActive(value, false);
    if (auto button = btnUpgrade.Get())
        button->SetIsEnabled(CanUpgrade());
}

// Sends the request only; the window changes when the dragon update comes back. Handler, skill and
// dragon must all be present, otherwise the click does nothing.
void DragonUpgradeSkill::OnClickUpgrade()
{
    if (UpgradeSkillHandler && skill && dragon)
        UpgradeSkillHandler(skill->DragonSkillID(), dragon->id(), dragon->dragon_type);
}

void DragonUpgradeSkill::ShowTooltip()
{
    if (skill)
        DragonTooltip::ShowSkill(icoSkill.Get().get(), *skill, true);
}

void DragonUpgradeSkill::closeWindow()
{
    if (auto w = window.Get())
        w->CloseWindow();
}

void DragonUpgradeSkillMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The handler captures nothing, so storing it in the view creates no ownership cycle with the
    // mediator.
    if (auto view = m_view.lock())
        view->UpgradeSkillHandler = [](int32_t skillId, int64_t dragonId, int32_t dragonType) {
            if (auto proxy = DragonProxy::Instance())
                proxy->UpgradeSkillStar(skillId, dragonId, dragonType);
        };
}

void DragonUpgradeSkillMediator::OnRemove()
{
    // Once the handler is emptied, OnClickUpgrade finds it unset and a late click is ignored.
    if (auto view = m_view.lock())
        view->UpgradeSkillHandler = {};
    ZRContentMediator::OnRemove();
}

void DragonUpgradeSkillMediator::OnCreate(const std::any& data)
{
    const auto view = m_view.lock();
    // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
    // payload ends in the early return.
    const auto* map = std::any_cast<std::map<std::string, std::any>>(&data);
    if (!view || !map)
        return;
    // The stored type must match exactly: a value under the right key but of another pointer type
    // is treated as absent.
    const auto pick = [map]<typename T>(const char* key) -> std::shared_ptr<T> {
        const auto found = map->find(key);
        const auto* value = found != map->end() ? std::any_cast<std::shared_ptr<T>>(&found->second) : nullptr;
        return value ? *value : nullptr;
    };
    dragon = pick.template operator()<DragonVO>("dragon");
    skill = pick.template operator()<DragonSkillVO>("skill");
    // Only the skill is required. Without a dragon the window still fills, but OnClickUpgrade
    // sends nothing.
    if (!skill)
        return;
    SetTitle(skill->name());
    view->SetData(skill, dragon);
    SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::HIDE_DRAGON_STAGETUPGRADING_EFFECT));
}

ZR::MVC::NotificationInterests DragonUpgradeSkillMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // The skill from OnCreate is passed again, so a new star is noticed only if that same object
    // now reports a higher Star(). The lambda holds a raw this, so the mediator must outlive the
    // returned interests.
    interests.emplace_back(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, [this](const ZR::MVC::NotificationPtr& n) {
        const auto view = m_view.lock();
        const auto note = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
        // Another dragon's record would send this skill's star for that dragon.
        if (view && skill && note && note->dragon && note->dragon->DragonType() == skill->dragonType)
            view->SetData(skill, note->dragon);
    });
    return interests;
}
