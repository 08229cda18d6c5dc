#pragma once
// Where the checkout and its assets are. Kept out of the test sources' compile flags so that
// one compiled test serves every checkout of the tree from the compiler cache.
#include <string>

namespace testsupport {
const std::string& SourceDir();
const std::string& AssetsDir();
const std::string& DevserverWorldDir();
}
// The development world the in-process devserver serves.
#define ZR_DEVSERVER_WORLD (::testsupport::DevserverWorldDir().c_str())
