/*
 * Builds the download dialog once, as a column of title row, cover area and button row in a dark
 * box, and afterwards rescales that box as a whole to suit the stage. The row builders run in the
 * constructor, so that setArgs finds the title label and the progress bar in place when it fills
 * them. A press on a button looks its action up by text in the list that setArgs has stored. The
 * cover arrives later and is fitted into the area reserved for it.
 */
#include "screens/view/dialogs/download_view_xovel.h"

#include <algorithm>

#include "core/app/app_config.h"
#include "core/modal/download_modal_args.h"
#include "platform/display/stage.h"
#include "screens/view/components/cover/publication_cover_image.h"
#include "screens/view/components/dark_box.h"

namespace oblanto {
namespace {

constexpr Length kGap = 2_mm;
constexpr Length kMargin = 3_mm;
constexpr Length kMinCoverWidth = 39_mm;
constexpr Interval kTitleSize{2.1_mm, 4_mm};
constexpr double kCloseButtonScale = 0.75;
constexpr double kFirstProgress = 0.01;
/// The share of a small stage that the box is scaled to.
constexpr double kLargestShare = 0.9;

/// The largest of three sizes that stays below half of the stage's height.
QSize coverAreaSize() {
    constexpr int height = PublicationCoverImage::kLargeHeight;
    const int width = static_cast<int>(height * AppConfig::current().pageDimensionRatio);
    const int room = Stage::current().stageHeight() / 2;
    // Both comparisons are strict. If the large height were 200, a stage 800 high would leave a
    // room of 400, which is not above 400, so the factor would be 1.5 and the area 300 high.
    const double factor = room > height * 2 ? 2 : room > height * 1.5 ? 1.5 : 1;
    // The minimum can make the area wider than the page ratio asks for; showCover keeps the
    // picture's own proportions all the same.
    return {std::max(static_cast<int>(width * factor), Units::mmToPx(kMinCoverWidth)),
            static_cast<int>(height * factor)};
}

}  // namespace

DownloadViewXovel::DownloadViewXovel() {
    const QSize cover = coverAreaSize();
    middle_->setSize(cover.width(), cover.height());

    const auto column = columnOf({{titleRow(cover.width()), {0, kMargin, 0, 0}},
                                  {middle_, {0, kGap, 0, kGap}},
                                  {buttonRow(cover.width()), {0, 0, 0, kMargin}}});
    column->setWidth(cover.width());
    column->draw();
    outer_ = darkBoxOf(column, LayoutDefinition::all(kMargin));
    outer_->draw();
    setItem(outer_);
}

std::shared_ptr<DisplayObject> DownloadViewXovel::titleRow(int width) {
    const auto closeBtn = buttonOf(symbols::ButtonCloseGraphic);
    const int side = static_cast<int>(closeBtn->height() * kCloseButtonScale);
    closeBtn->setSize(side);
    closeBtn->selected().add(lifetime_, [this] {
        perform(DownloadModalArgs::kClose);
        close();
    });

    LabelFormat format = LabelFormat::boxed();
    format.size = kTitleSize.pixels();
    title_ = std::make_shared<HtmlLabel>(" ", format);
    // The row is as wide as the cover, so the title gets what the close button leaves.
    title_->setWidth(width - side);

    const auto row = rowOf({title_, closeBtn}, {});
    row->setHeight(side);
    return row;
}

std::shared_ptr<DisplayObject> DownloadViewXovel::buttonRow(int width) {
    startBtn_ = buttonOf(symbols::ButtonDownloadGraphic);
    stopBtn_ = buttonOf(symbols::ButtonCancelGraphic);
    // Both buttons have to exist by now, since this enables one and disables the other. The dialog
    // opens in the running state, with Cancel enabled.
    setRunning(true);
    startBtn_->selected().add(lifetime_, [this] {
        setRunning(true);
        perform(DownloadModalArgs::kRestart);
    });
    stopBtn_->selected().add(lifetime_, [this] {
        setRunning(false);
        perform(DownloadModalArgs::kCancel);
    });

    progressBar_->setProgress(kFirstProgress);
    // The bar takes the rest of the row: with a width of 400, buttons 60 wide and a gap of 8
    // pixels, 400 - 60 - 60 - 16 = 264.
    progressBar_->setWidth(width - startBtn_->width() - stopBtn_->width() - 2 * Units::mmToPx(kGap));
    // The bar is drawn around its origin, while a row places its children by their top edges.
    const auto bar = std::make_shared<Sprite>();
    bar->addChild(progressBar_)->setY(LoadBar::THICKNESS / 2);

    return rowOf(
        {{startBtn_, {.left = 0, .right = kGap}}, {bar, {}}, {stopBtn_, {.left = kGap, .right = 0}}});
}

void DownloadViewXovel::setArgs(const ModalArgs& args) {
    // The cast is to a reference, so arguments of another type throw std::bad_cast.
    const auto& download = dynamic_cast<const DownloadModalArgs&>(args);
    title_->setHtmlText(download.text);
    actions_ = download.actions;
    download.progressSignal->add(lifetime_,
                                 [this](double fraction, bool) { progressBar_->setProgress(fraction); });

    image_ = std::make_shared<AsyncCoverBitmap>(download.publicationKey, PublicationCoverType::Large);
    image_->complete().addOnce(lifetime_, [this] { showCover(); });
    image_->startLoadPromise();
}

void DownloadViewXovel::showCover() {
    // The smaller ratio lets the picture fit both ways: in an area 300 wide and 400 high, a
    // picture of 200 by 200 gets min(2, 1.5) = 1.5 and becomes 300 by 300.
    image_->setScale(std::min(middle_->height() / image_->height(), middle_->width() / image_->width()));
    middle_->setItem(image_);
    middle_->draw();
}

void DownloadViewXovel::setRunning(bool running) {
    startBtn_->setEnabled(!running);
    stopBtn_->setEnabled(running);
}

void DownloadViewXovel::perform(const QString& action) {
    const auto found = std::ranges::find(actions_, action, &Action::text);
    // An action that is not in the list, or has no callback, is passed over silently.
    if (found != actions_.end() && found->callback) {
        found->callback();
    }
}

void DownloadViewXovel::sizeParts() {
    const QSizeF box = outer_->bounds().size();
    const QSizeF stage = Stage::current().size();
    const double fit = std::min(stage.width() / box.width(), stage.height() / box.height());
    // A box of 500 by 800 on a stage of 400 by 1000 has a fit of 0.8 and is scaled to 0.72, so 360
    // of the 400 are used. From a fit of 1 upwards it keeps its built size.
    outer_->setScale(fit < 1 ? kLargestShare * fit : 1);
}

}  // namespace oblanto
