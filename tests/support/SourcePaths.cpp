/*
 * Builds each folder path once, on the first call, and hands out references to that same string
 * afterwards.
 */
#include "tests/support/SourcePaths.h"

namespace testsupport {
const std::string& SourceDir()
{
    static const std::string dir = ZR_SOURCE_DIR;
    return dir;
}
const std::string& AssetsDir()
{
    static const std::string dir = ZR_ASSETS_DIR;
    return dir;
}
const std::string& DevserverWorldDir()
{
    static const std::string dir = std::string(ZR_SOURCE_DIR) + "/tools/devserver/world";
    return dir;
}
}
