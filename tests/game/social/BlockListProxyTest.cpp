#include "core/mvc/Facade.h"
#include "game/social/BlockListProxy.h"
#include <gtest/gtest.h>

namespace {

// The block list is the one social model whose registration name is not its class name.
TEST(BlockListProxy, IsFoundUnderBlockList)
{
    auto proxy = std::make_shared<BlockListProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(proxy);
    EXPECT_EQ(proxy->ProxyName(), "BlockList");
    EXPECT_EQ(BlockListProxy::Instance(), proxy);
    ZR::MVC::Facade::Instance().RemoveProxy("BlockList");
    EXPECT_FALSE(BlockListProxy::Instance());
}

}
