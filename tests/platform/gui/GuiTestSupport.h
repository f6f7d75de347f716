#pragma once
// Shared by the GUI layer's tests: reading fixtures and an application that records fatal conditions.
#include "Application.h"
#include "ResourceRegistry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(VERDALIS_FIXTURES_DIR) + "/gui/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExceptionRecordingApp : public Application
{
public:
    void Exception(uint16_t code) override { codes.push_back(code); }
    std::vector<uint16_t> codes;
};

// A test with the menu of the fixture "menu-with-checks-and-shortcuts.txt" registered afresh.
class MenuResourceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResourceRegistry::Clear();
        ASSERT_TRUE(ResourceRegistry::RegisterText(ReadFixture("menu-with-checks-and-shortcuts.txt"), "menu"));
    }
    void TearDown() override { ResourceRegistry::Clear(); }
};
