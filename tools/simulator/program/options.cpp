/*
 * Turns the command line into an Options value, or throws with a message that says what is wrong.
 * The syntax is checked first, then the device's name, and then the pixel ratio, which is judged
 * against that device's screen. Files named for the configuration and for trust are opened here,
 * so an unreadable one is reported before a window opens or a tour begins. The storage and tour
 * directories are passed on as given.
 */
#include "simulator/program/options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QSizeF>
#include <algorithm>

#include "platform/runtime/error.h"

namespace oblanto::sim {
namespace {

/// The ratios of the screens that phones, tablets and desktops have.
constexpr double kLeastPixelRatio = 1;
constexpr double kGreatestPixelRatio = 4;

DeviceModel modelNamed(const QString& name) {
    // A name must match in full and in the same case. The message below lists the names by hand,
    // so it has to follow when a model is added.
    const auto model = std::ranges::find(kDeviceModels, name, [](DeviceModel each) { return nameOf(each); });
    if (model == kDeviceModels.end()) {
        throw ArgumentError(QString("unknown device '%1'; choose tablet, phone or tablet-hd").arg(name));
    }
    return *model;
}

double pixelRatioIn(const QString& text, DeviceModel model) {
    bool valid = false;
    // The text is read in the C locale whatever the user's is: "1.5" is a number, "1,5" and "2x"
    // are not. Both limits are allowed themselves.
    const double ratio = text.toDouble(&valid);
    if (!valid || ratio < kLeastPixelRatio || ratio > kGreatestPixelRatio) {
        throw ArgumentError(QString("pixel ratio '%1' is not a number from %2 to %3")
                                .arg(text)
                                .arg(kLeastPixelRatio)
                                .arg(kGreatestPixelRatio));
    }
    // A window is measured in whole logical pixels, so another size would change the stage's.
    const QSize screen = deviceInfoOf(model).screenResolution;
    // On 768 x 1024, ratio 2 gives 384 x 512 and passes. Ratio 1.5 gives 512 x 682.67, which
    // rounds to 512 x 683, so the two differ and it is refused. QSizeF compares with a tolerance,
    // so tiny errors of the division don't count. Turning the screen swaps the numbers, so one
    // check serves both ways up.
    if (QSizeF(screen) / ratio != QSizeF((QSizeF(screen) / ratio).toSize())) {
        throw ArgumentError(
            QString("the %1's %2 x %3 pixels make no whole number of logical pixels at ratio %4")
                .arg(nameOf(model))
                .arg(screen.width())
                .arg(screen.height())
                .arg(text));
    }
    return ratio;
}

// Hands back the caller's own file, so that opening and using it fit in one expression.
QFile& openOrThrow(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) {
        throw IOError(QString("cannot read '%1': %2").arg(file.fileName(), file.errorString()));
    }
    return file;
}

QString readablePath(const QString& path) {
    QFile file(path);
    // Opening is just the test, and the file closes again on return. The absolute path stays right
    // even if the working directory changes later.
    return QFileInfo(openOrThrow(file)).absoluteFilePath();
}

QByteArray certificateIn(const QString& path) {
    QFile file(path);
    QByteArray pem = openOrThrow(file).readAll();
    // Looks for the PEM header alone, which catches a wrong file or a binary certificate; the
    // contents are not parsed here.
    if (!pem.contains("-----BEGIN CERTIFICATE-----")) {
        throw ArgumentError(QString("'%1' holds no certificate in PEM form").arg(path));
    }
    return pem;
}

}  // namespace

Options parseOptions(const QStringList& arguments) {
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption landscape("landscape");
    // These two defaults come from Options itself, so value() yields them when the option is
    // absent, and they pass through the same checks as typed ones.
    const QCommandLineOption device("device", {}, "NAME", nameOf(Options().model));
    const QCommandLineOption pixelRatio("pixel-ratio", {}, "N", QString::number(Options().pixelRatio));
    const QCommandLineOption config("config", {}, "FILE");
    const QCommandLineOption trust("trust", {}, "FILE");
    const QCommandLineOption storage("storage", {}, "DIR");
    const QCommandLineOption tour("tour", {}, "DIR");
    const QCommandLineOption user("user", {}, "ADDRESS");
    const QCommandLineOption password("password", {}, "PASSWORD");

    QCommandLineParser parser;
    parser.addOptions({help, landscape, device, pixelRatio, config, trust, storage, tour, user, password});
    // Unlike process, parse neither prints nor exits on an error, so the caller decides what to do
    // with it.
    if (!parser.parse(arguments)) {
        throw ArgumentError(parser.errorText() + " See --help.");
    }
    // The parser has already taken off the program's name, so whatever is left is a stray word.
    if (!parser.positionalArguments().isEmpty()) {
        throw ArgumentError(
            QString("Unexpected argument '%1'. See --help.").arg(parser.positionalArguments().constFirst()));
    }

    const DeviceModel model = modelNamed(parser.value(device));
    Options options{.help = parser.isSet(help),
                    .model = model,
                    .landscape = parser.isSet(landscape),
                    .pixelRatio = pixelRatioIn(parser.value(pixelRatio), model),
                    .user = parser.value(user),
                    .password = parser.value(password)};
    // An option that is absent leaves its field empty, which callers can tell from one that was
    // given.
    if (parser.isSet(config)) {
        options.configFile = readablePath(parser.value(config));
    }
    // --trust may be repeated, and value() would give the last file alone. The line break keeps
    // one certificate's last line apart from the next one's first, should a file end without it.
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
    // The default device and the sizes are written out by hand, so they must be kept in step with
    // Options and the device models.
    return R"(Usage: oblanto-simulator [OPTION]...
Runs Oblanto Reader on a simulated device.

  --device NAME     tablet     768 x 1024 at 132 dpi, iOS (the default)
                    phone      360 x 640 at 160 dpi, Android
                    tablet-hd  1536 x 2048 at 264 dpi, iOS
  --landscape       start with the device on its side
  --pixel-ratio N   give the window the device pixel ratio N of a dense screen,
                    such as 2; the device keeps its pixels
  --config FILE     use FILE in place of the embedded configuration
  --trust CERT.pem  trust one more certificate
  --storage DIR     use DIR as the application storage directory
  --tour DIR        walk through the screens on a new device, without a
                    window, and write a picture of each step below DIR; with
                    --pixel-ratio, each must look the same in such a window
  --user ADDRESS, --password PASSWORD
                    the stand-in publisher's account, for the tour
  -h, --help        show this text

The left mouse button is a finger, Ctrl+wheel is a pinch about the pointer, a
touch screen works as it is, and resizing the window turns the device.
)";
}

}  // namespace oblanto::sim
