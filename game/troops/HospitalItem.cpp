/*
 * One row of the hospital's grid, where the player sets how many wounded troops of a record to
 * cure. setData binds the record and fills the widgets. The chosen number lives in the record's
 * cure_count, so the holder of the record sees a change directly. Input, buttons and slider write
 * that number within the held count, and Changed then refreshes the texts and notifies the objects
 * above the row.
 */
#include "game/troops/HospitalItem.h"
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/IdText.h"
#include "core/utils/RoundToInt.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include <algorithm>
#include <string>

const engine::MethodTable& HospitalItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<HospitalItem>(GridItem::Methods(),
        { { "onInputReturn", &HospitalItem::onInputReturn }, { "onClickSub", &HospitalItem::onClickSub }, { "onClickAdd", &HospitalItem::onClickAdd },
            { "SliderChange", &HospitalItem::SliderChange }, { "onItemClick", &HospitalItem::onItemClick } });
    return t;
}

void HospitalItem::RemapReferences(const engine::ReferenceMap& map)
{
    // After cloning, the row must point at its own widgets; a reference left out here would keep
    // pointing at the source's widget.
    GridItem::RemapReferences(map);
    map.Remap(lbTroopName);
    map.Remap(lbCureCount);
    map.Remap(lblLevel);
    map.Remap(lblLevelBg);
    map.Remap(countInput);
    map.Remap(sliderTroopCountSelect);
    map.Remap(disableMask);
}

void HospitalItem::initUI(const std::shared_ptr<engine::SceneObject>& parent)
{
    GridItem::initUI(parent);
    auto object = ObjectPtr();
    if (!object || !parent)
        return;
    object->SetParent(parent);
    // Set after the parenting, because local values are measured against the new parent.
    object->SetLocalPosition({});
    object->SetLocalRotation({});
    object->SetLocalScale({ 1, 1, 1 });
}

void HospitalItem::setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClient::HospitalTroopVO>& record, bool isDisabled)
{
    data = record;
    disabled = isDisabled;
    auto object = ObjectPtr();
    if (object) {
        object->SetActive(true);
        if (parent && object->Parent() != parent.get())
            object->SetParent(parent);
    }
    // Must be set before SetSlider below, because the slider's change writes into whatever record
    // troopVo holds.
    troopVo = record;
    if (auto mask = disableMask.Get())
        mask->SetActive(disabled);
    // A null record still leaves the row active with its mask set, while texts, icon and slider
    // keep their former content.
    if (!troopVo)
        return;
    if (object)
        object->SetName(std::to_string(troopVo->type_id()));
    SetId(troopVo->type_id());
    if (troopVo->troopVO)
        setIco(CityProxy::loadTroopIcoTexture(*troopVo->troopVO));
    if (auto label = lbTroopName.Get())
        label->SetText(troopVo->Name());
    WriteCounts();
    // The background follows the text, so its width is read after SetText: a label 40 wide gets a
    // background of 56.
    if (auto label = lblLevel.Get()) {
        label->SetText(Utils::getTroopLevel(troopVo->Level()));
        if (auto background = lblLevelBg.Get())
            background->SetWidth(label->Width() + 16);
    }
    SetSlider();
}

float HospitalItem::Share() const
{
    // A record that holds no troops gives a share of 0, which also avoids dividing by zero.
    if (!troopVo || troopVo->hold_count <= 0)
        return 0.f;
    return static_cast<float>(troopVo->cure_count) / static_cast<float>(troopVo->hold_count);
}

void HospitalItem::SetSlider()
{
    // The toolkit raises the slider's change only for a new value; that change writes the
    // count back, as the player's own move does.
    if (auto slider = sliderTroopCountSelect.Get())
        slider->SetValue(Share());
}

void HospitalItem::WriteCounts()
{
    if (!troopVo)
        return;
    if (auto label = lbCureCount.Get()) {
        // The slash faces the input with the chosen number: a held count of 1200 reads "/1,200",
        // or "1,200/" in a right-to-left language.
        const std::string held = ExtraMethods::FormatWithComma(troopVo->hold_count);
        label->SetText(LanguageManager::isGameLangRTL() ? held + "/" : "/" + held);
    }
    if (auto input = countInput.Get())
        input->SetValue(std::to_string(troopVo->cure_count));
}

void HospitalItem::Changed()
{
    WriteCounts();
    if (Object())
        Object()->SendMessageUpwards(std::string(COUNT_CHANGE));
}

void HospitalItem::onInputReturn()
{
    auto input = countInput.Get();
    if (!troopVo || !input || input->Value().empty())
        return;
    // Text that is no number changes nothing. With 30 held, 80 becomes 30, while 0 stands and
    // leaves this troop out of the cure.
    const auto typed = ParseIntText<int32_t>(input->Value());
    if (!typed)
        return;
    int32_t count = *typed;
    if (count > troopVo->hold_count)
        count = troopVo->hold_count;
    if (count < 0)
        count = 1;
    troopVo->cure_count = count;
    // The record is updated before the slider moves, so a change raised by the slider computes the
    // same number again: 7 of 30 is set as 0.2333 and rounds back to 7.
    SetSlider();
    Changed();
}

void HospitalItem::onClickSub()
{
    if (!troopVo)
        return;
    troopVo->cure_count = std::max(troopVo->cure_count - 1, 0);
    SetSlider();
    Changed();
}

void HospitalItem::onClickAdd()
{
    if (!troopVo)
        return;
    troopVo->cure_count = std::min(troopVo->cure_count + 1, troopVo->hold_count);
    SetSlider();
    Changed();
}

void HospitalItem::SliderChange()
{
    auto slider = sliderTroopCountSelect.Get();
    if (!troopVo || !slider)
        return;
    // With 30 held, 0.5 gives 15. The upper bound is kept at 0 or more because std::clamp is
    // undefined when it lies below the lower one.
    troopVo->cure_count = std::clamp(ZR::RoundToInt(slider->Value() * static_cast<float>(troopVo->hold_count)), 0, std::max(troopVo->hold_count, 0));
    // Does not call SetSlider, since the slider is where the value came from.
    Changed();
}
