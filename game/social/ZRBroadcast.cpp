/*
 * Puts a broadcast record's text in the banner's label and hands the object's name to OnRemove
 * when the banner should go.
 */
#include "game/social/ZRBroadcast.h"
#include <memory>

const engine::MethodTable& ZRBroadcast::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ZRBroadcast>(Component::Methods(), { { "Remove", &ZRBroadcast::Remove } });
    return t;
}

void ZRBroadcast::Show(const std::any& data)
{
    // Takes the record by value or by shared pointer; other data leaves the previous record in
    // place.
    if (const auto* vo = std::any_cast<BroadCastVO>(&data))
        record = *vo;
    else if (const auto* p = std::any_cast<std::shared_ptr<BroadCastVO>>(&data); p && *p)
        record = **p;
    if (auto l = lblContent.Get())
        l->SetText(record.content);
}

void ZRBroadcast::Remove()
{
    if (OnRemove && Object())
        OnRemove(Object()->Name());
}
