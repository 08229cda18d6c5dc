#pragma once
#include "platform/facade/IPlatForm.h"
#include <memory>
#include <string>

namespace testsupport {

// An edition whose required slots answer empty: a test overrides the slots it records.
class StorelessPlatForm : public IPlatForm {
public:
    ZR::Net::ZRArgs ILineSvrArgs() override { return {}; }
    void IInitIAPForLogic() override { }
    std::string IlocalizedPriceString(const std::string&) override { return {}; }
    std::string IoriginalPriceString(const std::string&, float) override { return {}; }
    void IBuyProductID(const std::string&, int32_t, const std::shared_ptr<ZRClient::IapVO>&) override { }
    bool IisIAPInitialized() override { return false; }
    std::string IGetProductID(const std::string&) override { return {}; }
};

}
