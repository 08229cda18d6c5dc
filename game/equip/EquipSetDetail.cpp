/*
 * Shows one equipment set: its picture and texts, a cell for each piece, and the bonus lines for
 * two, four and six worn pieces. Awake collects the cells and labels by their place under the
 * scene objects, and must run before initData, which addresses them by index. The mediator passes
 * the set to initData, which fills the cells and then calls setBuff once per bonus size. Which
 * lines light up depends on the worn set bonuses held by EquipProxy.
 */
#include "game/equip/EquipSetDetail.h"
#include "content/LanguageManager.h"
#include "content/tables/EquipTables.h"
#include "core/constants/ColorConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipBuffText.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipRows.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<EquipSetDetail, EquipSetDetailMediator>();

// Bonus lines use label indexes 1 to 6, which are also their quality numbers; index 0 is the
// title.
constexpr size_t QUALITIES = 6;
constexpr engine::Color UNLIT = RgbColor(0x242217);

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

EquipSetDetail::Labels LabelsUnder(const engine::Weak<engine::SceneObject>& group)
{
    EquipSetDetail::Labels labels;
    if (auto g = group.Get())
        for (const auto& label : g->GetComponentsInChildren<engine::UILabel>(true))
            labels.push_back(label);
    return labels;
}

}

// Covers the references that initData writes to; a new reference member needs its own line here.
void EquipSetDetailtem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(icon);
    map.Remap(lblName);
    map.Remap(quality);
}

void EquipSetDetailtem::initData(const EquipGDS& row, std::optional<int32_t> wornQuality)
{
    if (auto* o = Object())
        o->SetName(std::to_string(row.EQUIP_ID));
    auto equip = EquipProxy::Instance();
    if (equip) {
        // The callback holds a weak copy of the picture and not the cell, so a texture that
        // arrives after the picture is gone is simply dropped.
        const engine::Weak<engine::UITexture> picture = icon;
        equip->loadEquipIconTexture2D(
            row.EQUIP_ID,
            [picture](std::shared_ptr<engine::Texture> texture) {
                if (auto p = picture.Get())
                    p->SetMainTexture(std::move(texture));
            },
            this);
    }
    SetText(lblName, EquipProxy::getEquipName(row.EQUIP_CLASS));
    if (auto frame = quality.Get()) {
        frame->SetMainTexture(equip ? equip->loadIcoBGTexture() : nullptr);
        // The frame is shown only for a worn piece. The fallback 1 just gives the hidden frame a
        // colour.
        frame->SetColor(Utils::getQualityColor(wornQuality.value_or(1)));
        if (frame->Object())
            frame->Object()->SetActive(wornQuality.has_value());
    }
}

const engine::MethodTable& EquipSetDetail::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<EquipSetDetail>(ZRContent::Methods(), { { "OnClickStorage", &EquipSetDetail::OnClickStorage } });
    return table;
}

void EquipSetDetail::Awake()
{
    (void)registered;
    ZRContent::Awake();
    SetText(lblBonus, ZR::Translate("common.bonus"));
    SetText(lblStorage, ZR::Translate("storagebox.tab.material"));
    // Emptied first, so a second run would not list the cells twice.
    equips.clear();
    if (auto g = grid.Get())
        for (const auto& cell : g->GetComponentsInChildren<EquipSetDetailtem>(true))
            equips.push_back(cell);
    // The first label found in a group becomes the title and the next ones the lines for quality 1
    // upwards, so the order of the labels in the scene matters.
    lblbouns1 = LabelsUnder(bouns1);
    lblbouns2 = LabelsUnder(bouns2);
    lblbouns3 = LabelsUnder(bouns3);
}

void EquipSetDetail::initData(const std::shared_ptr<ZRClient::EquipSetVO>& set)
{
    equipVO = set;
    // Both ends of the list are dereferenced below: the first row supplies the picture, the last
    // one the pieces to show.
    if (!set || set->gdsList.empty() || !set->gdsList.front() || !set->gdsList.back())
        return;
    const auto& first = *set->gdsList.front();
    if (auto equip = EquipProxy::Instance()) {
        const engine::Weak<engine::UITexture> picture = icon;
        equip->loadEquipIconTexture2D(
            first.SET_ICON_NAME,
            [picture](std::shared_ptr<engine::Texture> texture) {
                if (auto p = picture.Get())
                    p->SetMainTexture(std::move(texture));
            },
            this);
    }
    SetText(lblName, set->SetName());
    SetText(lblLevel, ZR::Translate("common.lv") + std::to_string(set->EquipLV()));
    SetText(lblDesc, set->SetDesc());

    const auto last = ZRClient::EquipSetVO::getIncludeEquip(set->gdsList.back().get());
    auto equip = EquipProxy::Instance();
    // Looks for the piece of each type in the last row's list and fills the cell at that same
    // index. If the type 2 piece stands at index 1, position becomes 1 and equips[1] is filled.
    for (int32_t kind = 1; kind <= 6; ++kind) {
        size_t position = 0;
        for (size_t i = 0; i < last.size(); ++i) {
            const auto piece = EquipRows::Equip(last[i]);
            const auto klass = piece ? EquipRows::Class(piece->EQUIP_CLASS) : nullptr;
            if (klass && klass->EQUIP_TYPE == kind) {
                position = i;
                break;
            }
        }
        if (position >= last.size() || position >= equips.size())
            continue;
        std::optional<int32_t> worn;
        // Finds the quality of the worn piece by comparing the same position in each row's list,
        // so the rows must name their pieces in the same order. The break ends only the search
        // through the owned pieces; a match in a row nearer the front replaces one found further
        // back.
        for (auto row = set->gdsList.rbegin(); row != set->gdsList.rend(); ++row) {
            const auto ids = ZRClient::EquipSetVO::getIncludeEquip(row->get());
            if (position >= ids.size() || !equip)
                continue;
            for (const auto& owned : equip->playerEquips)
                if (owned && owned->ID() == ids[position] && owned->isEquiped && owned->equipmentBuffGDS) {
                    worn = owned->equipmentBuffGDS->EQUIP_QUALITY;
                    break;
                }
        }
        const auto row = EquipRows::Equip(last[position]);
        auto cell = equips[position].Get();
        // An empty worn value reaches the cell as "not worn" and hides its quality frame.
        if (row && cell)
            cell->initData(*row, worn);
    }

    // The order 2, 4, 6 matters. Each pass switches its own lines on or off, and the passes for 4
    // and 6 may then light lines of the smaller bonuses; a later pass for 2 would turn those off
    // again.
    for (const int32_t count : { 2, 4, 6 }) {
        std::vector<std::optional<FloatArrays>> list;
        // A row without this bonus still adds an empty entry, which keeps list index and quality
        // in step.
        for (const auto& row : set->gdsList)
            list.push_back(count == 2 ? ZRClient::EquipSetVO::getSetBuff2(row.get())
                    : count == 4      ? ZRClient::EquipSetVO::getSetBuff4(row.get())
                                      : ZRClient::EquipSetVO::getSetBuff6(row.get()));
        setBuff(list, count);
    }
}

// Returns a pointer into the view, so callers work on the stored labels; null for a size other
// than 2, 4 or 6.
EquipSetDetail::Labels* EquipSetDetail::LabelsOf(int32_t count)
{
    switch (count) {
    case 2:
        return &lblbouns1;
    case 4:
        return &lblbouns2;
    case 6:
        return &lblbouns3;
    default:
        return nullptr;
    }
}

void EquipSetDetail::Light(const Labels& labels, size_t q, bool on)
{
    // Needed because setBuff also lights lines in other groups, which may hold fewer labels than
    // its own.
    if (q >= labels.size())
        return;
    auto label = labels[q].Get();
    if (!label)
        return;
    label->SetColor(on ? Utils::getQualityColor(static_cast<int32_t>(q)) : UNLIT);
    label->SetEffectStyle(on ? engine::UILabel::Effect::Outline : engine::UILabel::Effect::None);
    if (auto* o = label->Object())
        if (auto side = o->Find("side"))
            side->SetActive(on);
}

void EquipSetDetail::setBuff(const std::vector<std::optional<FloatArrays>>& list, int32_t count)
{
    auto* labels = LabelsOf(count);
    if (!labels || !equipVO)
        return;
    // The conditional yields a temporary optional, and binding it to a const reference keeps it
    // alive to the end of the method.
    const auto& bonus = EquipProxy::Instance() ? EquipProxy::Instance()->currEquipedSetBonus : std::nullopt;
    const int32_t set = equipVO->EquipSet;
    bool titled = false;
    for (size_t q = 1; q < labels->size() && q <= QUALITIES; ++q) {
        // A set with fewer rows than labels leaves the rest as they are.
        if (q - 1 >= list.size())
            break;
        // Quality starts at 1 and the list at 0, so label 3 shows the bonus in list[2].
        const auto& table = list[q - 1];
        if (!table)
            continue;
        const int32_t quality = static_cast<int32_t>(q);
        for (const auto& pair : *table) {
            const int32_t effect = EquipBuffText::EffectOf(pair);
            if (effect < 1)
                continue;
            // The title is written once, named after the first usable effect found in any row.
            if (!titled) {
                titled = true;
                // For two pieces the middle part reads "(2): ", or " (2) : " in a right-to-left
                // language.
                const std::string middle = LanguageManager::isGameLangRTL() ? " (" + std::to_string(count) + ") : " : "(" + std::to_string(count) + "): ";
                SetText((*labels)[0], ZR::Translate("equip.set.bonus") + middle + Utils::getPropertyName(effect));
            }
            // Each quality has one label, so with several usable pairs the last one stays visible.
            SetText((*labels)[q], EquipBuffText::Value(pair[1]) + EquipBuffText::PercentMark(effect));
            bool worn = false;
            if (bonus && count == 2 && bonus->two) {
                // The list is read in groups of three: a value that must be above 0, the quality,
                // the set. With {1, 3, 40, 1, 5, 41}, set 40 lights its line for quality 3 and set
                // 41 the one for quality 5. The bound t + 2 skips an incomplete last group.
                for (size_t t = 0; t + 2 < bonus->two->size(); t += 3)
                    worn = worn || ((*bonus->two)[t] > 0 && (*bonus->two)[t + 1] == quality && (*bonus->two)[t + 2] == set);
            } else if (bonus && count == 4 && bonus->four) {
                worn = (*bonus->four)[1] == quality && (*bonus->four)[2] == set;
                // The two-piece line of the same quality lights up as well only if the fourth
                // value is 1.
                if (worn && (*bonus->four)[3] == 1)
                    Light(lblbouns1, q, true);
            } else if (bonus && count == 6 && bonus->six) {
                worn = (*bonus->six)[1] == quality && (*bonus->six)[2] == set;
                if (worn) {
                    // A complete six-piece bonus lights the lines of both smaller bonuses at its
                    // quality without a further condition.
                    Light(lblbouns1, q, true);
                    Light(lblbouns2, q, true);
                }
            }
            Light(*labels, q, worn);
        }
    }
}

void EquipSetDetail::OnClickStorage()
{
    // Closes this window first, then opens the material window; the switch happens even if there
    // was no window to hide.
    if (auto frames = ZRFrameManager::Instance())
        if (auto w = window.Get())
            frames->Hide(w->id);
    EquipProxy::switchToMaterialWindow();
}

void EquipSetDetailMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("equip.set.detail"));
    auto view = m_view.lock();
    // The data must hold exactly this shared pointer type. Anything else gives null here, and the
    // window keeps its title but is not filled.
    const auto* set = std::any_cast<std::shared_ptr<ZRClient::EquipSetVO>>(&data);
    if (view && set && *set)
        view->initData(*set);
}
