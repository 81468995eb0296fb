#include "simulator/tour/tour.h"

#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "core/navigation/segments.h"
#include "platform/display/stage.h"
#include "platform/storage/file_system.h"
#include "reader/reader.h"
#include "screens/view/archive/inventory_list_item.h"
#include "screens/view/dialogs/confirm_view_xovel.h"
#include "screens/view/dialogs/download_view_xovel.h"
#include "screens/view/dialogs/notice_view_xovel.h"
#include "screens/view/news/news_list_item.h"
#include "screens/view/reader/publication_page_thumbnail.h"
#include "screens/view/search/hit_cell.h"
#include "screens/view/start/top_ten_item.h"
#include "simulator/device/monitor.h"
#include "toolkit/components/web_browser.h"

namespace oblanto::sim {
namespace {

/// Whether an article's ground has been painted, and text on it.
bool showsLightOnBlack(const QImage& page) {
    QImage ground = page;
    ground.fill(Qt::black);
    return page.pixelColor(0, 0) == Qt::black && page != ground;
}

/// Every pixel differs between pictures of different sizes.
qsizetype differingPixels(const QImage& one, const QImage& other) {
    if (one.size() != other.size()) {
        return std::max(qsizetype{one.width()} * one.height(), qsizetype{other.width()} * other.height());
    }
    qsizetype count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            count += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

Tour::Tour(const Options& options) : options_(options), device_(options.model) {
    folder_.setPath(QDir(*options.tourDirectory)
                        .filePath(nameOf(options.model) + (options.landscape ? "-landscape" : "")));
    for (const QString& picture : folder_.entryList({"[0-9][0-9]-*.png"})) {
        folder_.remove(picture);
    }
    Environment& environment = device_.environment();
    environment.configFile = options.configFile.value_or(environment.configFile);
    environment.trustedCertificates = options.trustedCertificates;
}

void Tour::take() {
    launch();
    try {
        logIn();
        searchAllIssues();
        readNews();
        readHelp();
        download();
        read();
        browseThumbnails();
        searchInsideIssue();
        browseArchive();
        startOffline();
    } catch (const Error&) {
        show("failed", hand_.screenshot());
        throw;
    }
}

void Tour::launch() {
    app_.launch();
    Runtime& runtime = Runtime::current();
    runtime.uncaughtError().add(runtime.lifetime(),
                                [this](const Error& error) { uncaught_ << error.toString(); });
    hand_.hold(options_.landscape ? AspectRatio::Landscape : AspectRatio::Portrait);
}

void Tour::logIn() {
    device_.advance(250ms);
    show("launch");
    app_.awaitScreen(segments::kLogin);
    show("login");

    app_.logIn(options_.user, "wrong");
    app_.awaitDialog<NoticeViewXovel>();
    show("wrong-password");
    app_.press(symbols::ButtonCloseGraphic);

    app_.logIn(options_.user, options_.password);
    app_.awaitScreen(segments::kStart);
    app_.awaitRest();
    show("start");
}

void Tour::searchAllIssues() {
    app_.press(symbols::ButtonSearchGraphic);
    for (const auto& [phrase, step] :
         {std::pair("zeppelinare", "no-hits"), std::pair("östersund", "search")}) {
        app_.awaitScreen(segments::kSearch);
        app_.search(phrase);
        app_.awaitRest();
        show(step);
    }
    app_.press(symbols::ButtonBackGraphic);
    app_.awaitScreen(segments::kStart);
    app_.awaitRest();
}

void Tour::readNews() {
    app_.press(symbols::ButtonNewsGraphic);
    app_.awaitScreen(segments::kNews);
    app_.awaitRest();
    show("news");

    Monitor monitor(device_);
    hand_.tap(app_.all<NewsListItem>().at(0));
    app_.awaitScreen(segments::kNewsDetails);
    const QRect page = app_.the<WebBrowser>()->boundsIn(Stage::current()).toRect();
    if (!monitor.waitUntil([&] { return showsLightOnBlack(monitor.picture().copy(page)); })) {
        throw Error("The web engine did not show the article");
    }
    show("article", monitor.picture());

    for (const char* screen : {segments::kNews, segments::kStart}) {
        app_.press(symbols::ButtonBackGraphic);
        app_.awaitScreen(screen);
        app_.awaitRest();
    }
}

void Tour::readHelp() {
    app_.press(symbols::ButtonHelpGraphic);
    app_.awaitScreen(segments::kInfo);
    show("help");
    app_.press(symbols::ButtonBackGraphic);
    app_.awaitScreen(segments::kStart);
    app_.awaitRest();
}

void Tour::download() {
    hand_.tap(app_.all<TopTenItem>().at(0));
    app_.await("the download dialog", [&] { return !app_.all<DownloadViewXovel>().empty(); });
    // On loopback the download would be over before its dialog has faded in, so it is cancelled for the
    // picture and then restarted. Now and then it is quicker even than that.
    device_.runFrames();
    if (app_.button(symbols::ButtonCancelGraphic)) {
        app_.press(symbols::ButtonCancelGraphic);
    }
    app_.awaitRest();
    show("download");
    if (app_.dialog()) {
        app_.press(symbols::ButtonDownloadGraphic);
    }
    app_.awaitScreen(segments::kReader);
}

void Tour::read() {
    const auto at = [](double x, double y) {
        return QPointF(x * Stage::current().width(), y * Stage::current().height());
    };
    app_.awaitRest();
    show("reader");
    const auto turnPage = [&](const QString& step) {
        hand_.swipe(at(0.8, 0.5), at(0.2, 0.5));
        app_.awaitRest();
        show(step);
    };
    turnPage("next-page");

    hand_.pinch(at(0.25, 0.35), 80, 240);
    app_.awaitRest();
    show("zoomed");
    hand_.pinch(at(0.5, 0.5), 240, 60);
    app_.awaitRest();

    hand_.doubleTap(at(0.5, 0.3));
    app_.awaitRest();
    // As far down as it goes, so that the rim above the page shows.
    hand_.drag(at(0.5, 0.2), at(0.5, 0.9));
    app_.awaitRest();
    show("double-tap-zoomed");
    hand_.doubleTap(at(0.5, 0.5));
    app_.awaitRest();

    // A second finger that rests on the page for a moment leaves the drag going, and only the rest of the
    // drag turns the page.
    hand_.press(at(0.8, 0.5));
    hand_.slideTo(at(0.75, 0.5), 5);
    hand_.press(at(0.3, 0.7), 1);
    device_.advance(300ms);
    hand_.lift(1);
    hand_.slideTo(at(0.2, 0.5), 5);
    hand_.lift();
    app_.awaitRest();
    show("third-page");

    if (options_.landscape) {
        app_.press(symbols::ButtonSinglePageGraphic);
        app_.awaitRest();
        show("single-page");
        app_.press(symbols::ButtonSpreadGraphic);
    }
}

void Tour::browseThumbnails() {
    app_.press(symbols::ButtonContentGraphic);
    app_.awaitScreen("reader/thumbnavigation");
    app_.awaitRest();
    show("thumbnails");
    const int before = app_.the<Reader>()->currentIndex();
    // The strip is centred on the pages being read. Moved on by more than half a screen, it has later ones in
    // the middle, on any screen either way up, and none that the search inside the issue finds first.
    const Stage& stage = Stage::current();
    const double strip = app_.all<PublicationPageThumbnail>().at(0)->boundsIn(stage).center().y();
    hand_.drag({0.8 * stage.width(), strip}, {0.2 * stage.width(), strip});
    app_.awaitRest();
    const auto offMiddle = [&](const std::shared_ptr<PublicationPageThumbnail>& thumbnail) {
        return std::abs(thumbnail->boundsIn(stage).center().x() - stage.width() / 2);
    };
    const auto thumbnails = app_.all<PublicationPageThumbnail>();
    hand_.tap(*std::ranges::min_element(thumbnails, {}, offMiddle));
    app_.awaitScreen(segments::kReader);
    app_.awaitRest();
    if (app_.the<Reader>()->currentIndex() == before) {
        throw Error("The thumbnail chosen leads to the pages that were being read");
    }
    show("chosen-page");
}

void Tour::searchInsideIssue() {
    app_.press(symbols::ButtonSearchGraphic);
    app_.awaitScreen("reader/publicationsearch");
    app_.search("och");
    app_.awaitRest();
    show("search-in-issue");
    hand_.tap(app_.all<HitCell>().at(0));
    app_.awaitScreen(segments::kReader);
    app_.awaitRest();
    show("found-page");
}

void Tour::browseArchive() {
    const auto press = [&](Symbol face) {
        app_.press(face);
        app_.awaitScreen(segments::kInventory);
        app_.awaitRest();
    };
    // The reader's bar may be hidden, so the archive is reached from a new start. It finds the issues
    // stored and their covers gone, and must fetch them again.
    QDir(storagePath("cache/covers")).removeRecursively();
    launch();
    app_.awaitScreen(segments::kStart);
    app_.awaitRest();
    show("start-again");
    press(symbols::ButtonArchiveGraphic);
    show("archive");
    app_.press(symbols::ButtonReloadGraphic);
    app_.awaitDialog<ConfirmViewXovel>();
    show("question");
    press(symbols::ButtonRejectGraphic);
    press(symbols::ButtonFilterGraphic);
    show("filter");
    press(symbols::ButtonTrashGraphic);
    hand_.tap(app_.the<InventoryListItem>());
    show("delete");
}

void Tour::startOffline() {
    // A publisher that is not trusted cannot be reached.
    device_.environment().trustedCertificates.clear();
    launch();
    app_.awaitScreen(segments::kStart);
    app_.awaitRest();
    show("offline");

    app_.press(symbols::ButtonNewsGraphic);
    app_.awaitDialog<NoticeViewXovel>();
    show("news-failed");
}

void Tour::show(const QString& step) {
    if (options_.pixelRatio == 1) {
        show(step, hand_.screenshot());
        return;
    }
    // Opening the window lets the workers' results in, so the stage's picture is taken after it.
    const Monitor monitor(device_);
    const QImage picture = hand_.screenshot();
    const QImage shown = monitor.picture().convertToFormat(picture.format());
    if (shown != picture) {
        show(step + "-in-window", shown);
        throw Error(QString("At pixel ratio %1 the window shows %2 of %3 pixels otherwise")
                        .arg(options_.pixelRatio)
                        .arg(differingPixels(shown, picture))
                        .arg(qsizetype{picture.width()} * picture.height()));
    }
    show(step, picture);
}

void Tour::show(const QString& step, const QImage& picture) {
    const QString file = folder_.filePath(QString("%1-%2.png").arg(++steps_, 2, 10, QChar('0')).arg(step));
    savePicture(picture, file);
    QTextStream(stdout) << file << Qt::endl;
    if (!uncaught_.isEmpty()) {
        throw Error("Uncaught in the app: " + std::exchange(uncaught_, {}).join("; "));
    }
}

}  // namespace oblanto::sim
