/*
 * Runs all tests, without a display unless onRealDisplay started this process, at the pixel ratio
 * that atPixelRatio handed down.
 */
#include <gmock/gmock.h>

#include "platform/window/program.h"
#include "support/real_window.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!oblanto::isOnRealDisplay()) {
        oblanto::Program::useNoDisplay();
    }
    const oblanto::Program program("oblanto-tests", oblanto::pixelRatioOfThisProcess());
    return RUN_ALL_TESTS();
}
