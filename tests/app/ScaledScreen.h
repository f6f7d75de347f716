#pragma once

#include "ScopedEnv.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

// A screen scaled by a factor ("1", "1.5", "2"): the toolkit reads it once, when it starts, and a
// test process keeps one toolkit for all its tests. A test on a scaled screen runs its checks in a
// process of its own (InFreshProcess), whose fixture sets the factor before anything starts the toolkit.
class ScaledScreen
{
protected:
    explicit ScaledScreen(const char* factor) : factor(std::stod(factor)), scale_("QT_SCALE_FACTOR", factor)
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    // Runs the checks in a new run of this test program that runs this test alone, and fails with
    // their messages when any of them fails there.
    static void InFreshProcess(const std::function<void()>& checks)
    {
        EXPECT_EXIT(ExitWithChecks(checks), testing::ExitedWithCode(0), "");
    }

    const double factor;

private:
    [[noreturn]] static void ExitWithChecks(const std::function<void()>& checks)
    {
        testing::TestPartResultArray results;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
            checks();
        }
        bool failed = false;
        for (int i = 0; i < results.size(); ++i) {
            const testing::TestPartResult& r = results.GetTestPartResult(i);
            failed = failed || r.failed();
            std::fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "?", r.line_number(), r.message());
        }
        std::fflush(stderr);
        std::_Exit(failed ? 1 : 0);
    }

    ScopedEnv scale_;
};

// The test's name for a factor of the list: "1.5" cannot be part of it.
inline std::string ScaleName(const testing::TestParamInfo<const char*>& info)
{
    std::string name = "Scale";
    for (const char* c = info.param; *c != '\0'; ++c)
        name += *c == '.' ? '_' : *c;
    return name;
}
