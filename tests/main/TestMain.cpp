// The main of every test binary: the tests, with the check that the open league's folder is
// changed only inside steps.
#include <gtest/gtest.h>

#include "support/UnsteppedChanges.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    InstallUnsteppedChangeCheck();
    return RUN_ALL_TESTS();
}
