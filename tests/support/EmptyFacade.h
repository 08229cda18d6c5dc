#pragma once
#include "core/mvc/Facade.h"

namespace testsupport {

// The facade is process-wide: a test empties it before and after, in the soft restart's
// order (mediators first, so that their removal hooks still find the proxies).
inline void EmptyFacade()
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveAllMediator();
    facade.RemoveAllCommand();
    facade.RemoveAllProxy();
}

}
