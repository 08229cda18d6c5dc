#include "game/city/FreeCollection.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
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
    if (worker->Lefttime() < 1) {
        object->SetActive(false);
        return;
    }
    // The free instant finish of the job's time left; the job's free flag goes with the
    // city model's job presses.
    if (auto net = NetProxy::Instance())
        net->OnInstantJob(worker, worker->Lefttime(), 0, nullptr);
}

void FreeCollection::RemapReferences(const engine::ReferenceMap& map)
{
    CollectionFlag::RemapReferences(map);
    map.Remap(free);
}
