#include "simulator/program/options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/runtime/error.h"

namespace oblanto::sim {
namespace {

DeviceModel modelNamed(const QString& name) {
    const auto model = std::ranges::find(kDeviceModels, name, [](DeviceModel each) { return nameOf(each); });
    if (model == kDeviceModels.end()) {
        throw ArgumentError(QString("unknown device '%1'; choose tablet, phone or tablet-hd").arg(name));
    }
    return *model;
}

QFile& openOrThrow(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) {
        throw IOError(QString("cannot read '%1': %2").arg(file.fileName(), file.errorString()));
    }
    return file;
}

QString readablePath(const QString& path) {
    QFile file(path);
    return QFileInfo(openOrThrow(file)).absoluteFilePath();
}

QByteArray certificateIn(const QString& path) {
    QFile file(path);
    QByteArray pem = openOrThrow(file).readAll();
    if (!pem.contains("-----BEGIN CERTIFICATE-----")) {
        throw ArgumentError(QString("'%1' holds no certificate in PEM form").arg(path));
    }
    return pem;
}

}  // namespace

Options parseOptions(const QStringList& arguments) {
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption landscape("landscape");
    const QCommandLineOption device("device", {}, "NAME", nameOf(Options().model));
    const QCommandLineOption config("config", {}, "FILE");
    const QCommandLineOption trust("trust", {}, "FILE");
    const QCommandLineOption storage("storage", {}, "DIR");
    const QCommandLineOption tour("tour", {}, "DIR");
    const QCommandLineOption user("user", {}, "ADDRESS");
    const QCommandLineOption password("password", {}, "PASSWORD");

    QCommandLineParser parser;
    parser.addOptions({help, landscape, device, config, trust, storage, tour, user, password});
    if (!parser.parse(arguments)) {
        throw ArgumentError(parser.errorText() + " See --help.");
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw ArgumentError(
            QString("Unexpected argument '%1'. See --help.").arg(parser.positionalArguments().constFirst()));
    }

    Options options{.help = parser.isSet(help),
                    .model = modelNamed(parser.value(device)),
                    .landscape = parser.isSet(landscape),
                    .user = parser.value(user),
                    .password = parser.value(password)};
    if (parser.isSet(config)) {
        options.configFile = readablePath(parser.value(config));
    }
    for (const QString& path : parser.values(trust)) {
        options.trustedCertificates += certificateIn(path) + '\n';
    }
    if (parser.isSet(storage)) {
        options.storageDirectory = parser.value(storage);
    }
    if (parser.isSet(tour)) {
        options.tourDirectory = parser.value(tour);
    }
    return options;
}

QString usage() {
    return R"(Usage: oblanto-simulator [OPTION]...
Runs Oblanto Reader on a simulated device.

  --device NAME     tablet     768 x 1024 at 132 dpi, iOS (the default)
                    phone      360 x 640 at 160 dpi, Android
                    tablet-hd  1536 x 2048 at 264 dpi, iOS
  --landscape       start with the device on its side
  --config FILE     use FILE in place of the embedded configuration
  --trust CERT.pem  trust one more certificate
  --storage DIR     use DIR as the application storage directory
  --tour DIR        open no window: walk through the screens on a new device,
                    and write a picture of each step below DIR
  --user ADDRESS, --password PASSWORD
                    the stand-in publisher's account, for the tour
  -h, --help        show this text

The left mouse button is a finger, Ctrl+wheel is a pinch about the pointer, a
touch screen works as it is, and resizing the window turns the device.
)";
}

}  // namespace oblanto::sim
