#include "subscriber.h"

#include "core/model/device/device_token.h"
#include "core/navigation/segments.h"
#include "platform/runtime/frame_loop.h"
#include "platform/storage/file_system.h"
#include "publisher/issues/jpeg.h"
#include "publisher/issues/test_issues.h"

namespace oblanto::bench {

Subscriber::Subscriber(sim::DeviceModel model, std::vector<publisher::Issue> issues, double pixelRatio)
    : device(model) {
    for (publisher::Issue& issue : issues) {
        backend.publish(std::move(issue));
    }
    device.configure(backend.configuration(), backend.certificatePem());
    app.launch();
    painter_.emplace(pixelRatio);
    app.logIn(backend.account().user, backend.account().password);
    restOn(segments::kStart);
}

void Subscriber::restOn(const QString& path) {
    app.awaitScreen(path);
    app.awaitRest();
    painter_->paint();
}

void Subscriber::runFrame() {
    device.runFrames();
    painter_->paint();
}

double Subscriber::framesWhileLeftAlone() {
    const qint64 before = FrameLoop::current().frameCount();
    device.advance(10s);
    return static_cast<double>(FrameLoop::current().frameCount() - before);
}

QStringList Subscriber::handOver() {
    // There is no keyring to put the key in, so it goes by way of the plain file that the app takes over.
    writeFile(storagePath("device"), (app.get<DeviceToken>()->deviceKey + "\nanonymous").toUtf8());
    writeFile(storagePath("certificate.pem"), backend.certificatePem());
    return {"--storage", device.environment().storageDirectory, "--config", device.environment().configFile,
            "--trust",   storagePath("certificate.pem")};
}

std::vector<publisher::Issue> issuesWithCovers(int count, QSize coverSize) {
    const QImage page = QImage::fromData(publisher::heavyIssue(1, 1).pages.at(0).preview);
    const QByteArray cover = publisher::toJpeg(page.scaled(coverSize));
    std::vector<publisher::Issue> issues;
    for (int number = 1; number <= count; ++number) {
        publisher::Issue& issue = issues.emplace_back(publisher::listedIssue(number));
        issue.smallCover = issue.largeCover = cover;
    }
    return issues;
}

}  // namespace oblanto::bench
