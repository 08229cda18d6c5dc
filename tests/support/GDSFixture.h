#pragma once
#include "tests/support/SourcePaths.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "engine/Resources.h"
#include "tests/support/LogCapture.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace contenttest {

inline std::filesystem::path FixtureRoot()
{
    return std::filesystem::path(testsupport::SourceDir()) / "tests/support/fixtures";
}

// A fresh store over the small fixture tables under fixtures/GDS, read as the
// built-in copies; a test hands in its own text where it needs another table.
class GDSTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(FixtureRoot());
    }
    void TearDown() override { engine::Resources::SetRoot(m_savedRoot); }

    // Built-in copies gone: only texts handed in exist.
    void WithoutBuiltInTables() { engine::Resources::SetRoot(FixtureRoot() / "none"); }

    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    LogCapture log;

private:
    std::filesystem::path m_savedRoot;
};

}
