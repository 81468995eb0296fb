#include "platform/window/program.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/net/network_change.h"
#include "platform/runtime/application_descriptor.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/system_keyring.h"
#include "platform/window/stage_window.h"

namespace oblanto {
namespace {

void printFailure(const QString& programName, const QString& reason) {
    std::fputs(qUtf8Printable(programName + ": " + reason.simplified() + "\n"), stderr);
}

void configureQt(double pixelRatio) {
    // The stage is painted by QPainter, so OpenGL would only add an upload, and is emulated without a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The display list belongs to the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt would hold moves back until it paints, which is after the tick that should have seen them.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");

    // The web view aborts without shared contexts, and under X11 they are slow to set up unless there is no
    // OpenGL to share.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_XCB_GL_INTEGRATION", "none");

    // GLib's event loop is woken by a system call for every packet of a download, Qt's own only when it
    // sleeps. The main thread keeps GLib's, which the keyring needs.
    qputenv("QT_NO_THREADED_GLIB", "1");

    // One stage pixel is one device pixel; the app scales by the screen's density itself. Where the platform
    // insists on logical units, as phones do, the stage is still painted in device pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    if (pixelRatio == 1) {
        qunsetenv("QT_SCALE_FACTOR");
    } else {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(pixelRatio));
    }
}

/// Left to itself, glibc keeps a freed picture in the heap of whichever thread decoded it. A download's
/// buffers must stay below both limits: fresh pages for each would halve its speed.
void returnPicturesToSystem() {
#ifdef __GLIBC__
    constexpr int kLargePictureBytes = 2'600'000;
    constexpr int kSpareHeapBytes = 4'000'000;
    mallopt(M_MMAP_THRESHOLD, kLargePictureBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);
    // Every thread that allocates would otherwise get a heap of its own, which keeps what was freed in it,
    // and painting alone runs one thread for each core.
    constexpr int kMostHeaps = 2;
    mallopt(M_ARENA_MAX, kMostHeaps);
#endif
}

/// Qt answers a missing display with several lines about plug-ins and an abort.
void explainMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
    if (type == QtFatalMsg) {
        printFailure(QCoreApplication::applicationName(), "cannot open a window: no display is available");
        std::_Exit(EXIT_FAILURE);
    }
}

/// The app reads its secrets synchronously, so they are fetched before it starts.
void loadKeyring(const Environment& environment) {
    if (const auto keyring = std::dynamic_pointer_cast<SystemKeyring>(environment.keyring)) {
        QEventLoop loop;
        keyring->load([&loop] { loop.quit(); });
        loop.exec();
    }
}

/// Raises activate now, and from then on each change between in front and gone. An inactive app has not left:
/// the system lays a call, an alert or its control centre over it for a while, and suspends or hides an app
/// that leaves. Under X11, Qt tells only whether the app is active, so there it never leaves.
void relayLifecycle(const QObject& context) {
    auto relay = [active = false](Qt::ApplicationState state) mutable {
        if (state == Qt::ApplicationInactive) {
            return;
        }
        const bool inFront = state == Qt::ApplicationActive;
        if (std::exchange(active, inFront) != inFront) {
            Runtime& runtime = Runtime::current();
            guarded([&] { (inFront ? runtime.activate() : runtime.deactivate()).dispatch(); });
        }
    };
    relay(Qt::ApplicationActive);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &context, relay);
}

}  // namespace

Program::Program(QByteArray name, double pixelRatio) : name_(std::move(name)) {
    returnPicturesToSystem();
    configureQt(pixelRatio);
    QCoreApplication::setApplicationName(name_);
    const QtMessageHandler usualHandler = qInstallMessageHandler(explainMissingDisplay);
    application_ = std::make_unique<QGuiApplication>(argumentCount_, arguments_.data());
    qInstallMessageHandler(usualHandler);
}

Program::~Program() = default;

void Program::useNoDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
}

void Program::run(Environment environment, std::optional<QSize> windowSize,
                  const std::function<void()>& start) {
    loadKeyring(environment);
    const Runtime runtime(std::move(environment));
    StageWindow window(windowSize);
    window.setTitle(applicationDescriptor().name);
    start();
    relayLifecycle(window);
    watchNetworkChanges();
    window.open();
    QGuiApplication::exec();
}

int exitCodeOf(const char* programName, const std::function<void()>& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        printFailure(programName, QString::fromUtf8(error.what()));
        return EXIT_FAILURE;
    }
}

}  // namespace oblanto
