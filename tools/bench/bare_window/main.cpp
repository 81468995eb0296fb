// The floor for the app's start-up time and memory: an empty Qt Quick window of the tablet's size, set up as
// cheaply as the app's own.

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(768, 1024);
    window.show();
    return QGuiApplication::exec();
}
