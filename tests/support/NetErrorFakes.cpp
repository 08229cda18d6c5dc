#include "tests/support/NetErrorFakes.h"
#include "net/transport/NetCommand.h"

namespace neterror {

void NetErrorTest::RegisterModels()
{
    auto& f = ZR::MVC::Facade::Instance();
    f.RegisterProxy(std::make_shared<Frames>(fakes));
    f.RegisterProxy(std::make_shared<Account>(fakes));
    f.RegisterProxy(std::make_shared<Items>(fakes));
    f.RegisterProxy(std::make_shared<Player>(fakes));
    f.RegisterMediator(std::make_shared<Screens>(fakes));
    NetCommand().Execute(nullptr);
}

}
