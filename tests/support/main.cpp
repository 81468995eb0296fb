#include <QGuiApplication>

#include <gmock/gmock.h>

#include "platform/window/program.h"
#include "support/real_window.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (oblanto::isOnRealDisplay()) {
        const oblanto::Program program("oblanto-tests");
        return RUN_ALL_TESTS();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
