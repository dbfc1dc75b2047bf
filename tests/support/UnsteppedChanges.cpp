#include "support/UnsteppedChanges.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
class CUnsteppedChangeCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { filetest::StartNotingUnsteppedChanges(); }
    // Called while the test is still the current one, after its fixture is gone: a failure
    // added here is the test's.
    void OnTestEnd(const testing::TestInfo& test) override {
        // A test binary whose tests are still being moved into steps (tests/CMakeLists.txt names
        // it) lists what it found without failing.
        if (std::getenv("KORVANE_UNSTEPPED_CHECK_PENDING") != nullptr) {
            for (const std::string& path : filetest::TakeUnsteppedChanges())
                std::fprintf(stderr, "[ PENDING  ] %s.%s wrote outside a step: %s\n", test.test_suite_name(),
                             test.name(), path.c_str());
        } else {
            CheckNoUnsteppedChanges();
        }
        filetest::StopNotingUnsteppedChanges();
    }
};
} // namespace

void CheckNoUnsteppedChanges() {
    for (const std::string& path : filetest::TakeUnsteppedChanges())
        ADD_FAILURE() << "written outside a step, in the open league's folder: " << path;
}

void InstallUnsteppedChangeCheck() {
    testing::UnitTest::GetInstance()->listeners().Append(new CUnsteppedChangeCheck);
}
