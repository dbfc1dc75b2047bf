#include "support/UnsteppedChanges.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class CUnsteppedChangeCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { filetest::StartNotingUnsteppedChanges(); }
    // Called while the test is still the current one, after its fixture is gone: a failure
    // added here is the test's.
    void OnTestEnd(const testing::TestInfo&) override {
        CheckNoUnsteppedChanges();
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
