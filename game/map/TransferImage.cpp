#include "game/map/TransferImage.h"

void TransferImage::Show(const std::string& tips)
{
    if (auto l = lblTips.Get())
        l->SetText(tips);
    if (auto o = Object())
        o->SetActive(true);
}

void TransferImage::Hide()
{
    if (auto o = Object())
        o->SetActive(false);
}
