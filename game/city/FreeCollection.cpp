/*
 * Shows the free-finish flag over a job that is short enough, and sends a tap on it to CityProxy
 * for building jobs.
 */
#include "game/city/FreeCollection.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/city/CityProxy.h"
#include <algorithm>
#include <cctype>

void FreeCollection::Awake()
{
    if (auto label = free.Get()) {
        std::string text = ZR::Translate("common.free");
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        label->SetText(text);
    }
}

// The argument is ignored; the worker's remaining time decides. With a free time of 300, 301 left
// hides the flag and runs the show-help callback, 300 down to 1 shows it, and 0 hides it without a
// callback.
void FreeCollection::SetPrecent(float)
{
    auto* object = Object();
    if (!worker || !object)
        return;
    const int32_t left = worker->Lefttime();
    if (left > CityProxy::getBuildingFreeTime()) {
        if (object->ActiveSelf())
            object->SetActive(false);
        if (showHelpCallBack)
            showHelpCallBack();
        return;
    }
    if (left < 1) {
        object->SetActive(false);
        return;
    }
    object->SetActive(true);
    if (removeHelpCallBack)
        removeHelpCallBack();
}

void FreeCollection::OnCollection()
{
    auto* object = Object();
    if (!worker || !object || worker->type != WorkerType::BUILDING)
        return;
    // Time may have run out since the last SetPrecent, and a finished job needs no free press.
    if (worker->Lefttime() < 1) {
        object->SetActive(false);
        return;
    }
    if (auto city = CityProxy::Instance())
        city->PressFreeJob(worker);
}

void FreeCollection::RemapReferences(const engine::ReferenceMap& map)
{
    CollectionFlag::RemapReferences(map);
    map.Remap(free);
}
