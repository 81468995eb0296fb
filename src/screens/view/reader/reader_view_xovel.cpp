/*
 * Opens an issue through the view model and shows it in a Reader under a bar of buttons.
 * initialize starts the opening behind a busy dialog; success leads to showIssue, failure to a
 * notice and then to deletion. The Reader shares this screen's change record and synchronizer, so
 * the two are laid out together in layOutScreen. Pages travel both ways: the reader's item changes
 * are written to the view model as the current page, while a new current thumb there turns the
 * reader. Until showIssue has run reader_ is null, which layOutScreen and showPage check for.
 */
#include "screens/view/reader/reader_view_xovel.h"

#include <QLineF>
#include <utility>

#include "core/app/resources.h"
#include "core/localization/dictionary_keys.h"
#include "core/modal/observer.h"
#include "core/navigation/segments.h"
#include "core/signals/publication_signals.h"
#include "foundation/binding/property_binder.h"
#include "platform/display/stage.h"
#include "screens/view/components/screen_orientation.h"
#include "toolkit/graphics/bitmap_resource.h"
#include "toolkit/graphics/symbols.h"

namespace oblanto {
namespace {

/// In pixels.
constexpr double kShortTapDistance = 5;
constexpr Duration kShortTapTime = 200ms;

// The reader's pages reach the touch handler as images or as the link layers over them. A null
// target fails both casts and so counts as no page.
bool isPage(const DisplayObject* target) {
    return dynamic_cast<const ImageAdapter*>(target) != nullptr ||
           dynamic_cast<const LinkLayer*>(target) != nullptr;
}

}  // namespace

ReaderViewXovel::ReaderViewXovel(std::shared_ptr<IReaderViewModel> viewModel,
                                 std::shared_ptr<AnalyticsSignal> analyticsSignal)
    : viewModel_(std::move(viewModel)), analyticsSignal_(std::move(analyticsSignal)) {
    // showIssue hands this same object to the Reader, so what either of them records as changed
    // ends up in one place.
    setPending(changes_);
    setLayout(LayoutDefinition::all(0));
    layOutOnRender([this] { layOutScreen(); });
    buildBar();

    // Both the thumbnail panel and the search have the reader's view model to work with; the
    // search sets its current thumb through the invocation made in openSearch, and that change
    // arrives here.
    viewModel_->propertyChange().add(IReaderViewModel::kCurrentThumb, lifetime_,
                                     [this] { showPage(viewModel_->currentThumb()); });
    addedToStage().add(lifetime_, allowAnyOrientation);
    touchBegin().add(lifetime_, [this](TouchEvent& event) {
        touchDownPoint_ = event.stagePosition;
        touchDownTime_ = runClock().elapsed();
    });
    touchEnd().add(lifetime_, [this](TouchEvent& event) { onTouchEnd(event); });
}

void ReaderViewXovel::initialize(const QString& key, const int& page, const InventoryItem& item) {
    const IPromise<> opening = viewModel_->initializePublication(key, page, item);
    busy_ = viewModel_->requestBusy();
    // The opening can outlast the screen. whileAlive drops a late result, which would otherwise
    // run against the view model that dispose has set to null.
    opening.fullfills(whileAlive([this] { showIssue(); }))
        .fails(whileAlive([this] { reportFailure(); }))
        .thenFinally(whileAlive([this] { closeBusy(); }));
}

void ReaderViewXovel::dispose() {
    Container::dispose();
    bar_->dispose();
    reader_.reset();
    closeBusy();
    // The member is null before the view model is disposed of, while the temporary pointer keeps
    // the object alive until the call returns.
    disposeIfPossible(std::exchange(viewModel_, nullptr).get());
}

void ReaderViewXovel::buildBar() {
    modeToggle_ = std::make_shared<ToggleButton>(buttonOf(symbols::ButtonSpreadGraphic),
                                                 buttonOf(symbols::ButtonSinglePageGraphic));
    modeToggle_->selected().add(lifetime_, [this] { toggleMode(); });
    const DisplayObjects left{
        buttonOf(symbols::ButtonBackGraphic, lifetime_, [this] { viewModel_->retrace(); }), modeToggle_};
    const DisplayObjects right{
        buttonOf(symbols::ButtonContentGraphic, lifetime_, [this] { viewModel_->showThumbnails(); }),
        buttonOf(symbols::ButtonSearchGraphic, lifetime_, [this] { openSearch(); }),
        buttonOf(symbols::ButtonHelpGraphic, lifetime_, [this] { viewModel_->request(segments::kInfo); })};
    bar_ = addChild(std::make_shared<BottomBar>(left, right));
    bar_->setBackground(std::make_shared<BitmapResource>(symbols::ReaderNavigationBackgroundGraphic));
    bar_->background()->setTouchEnabled(false);
}

void ReaderViewXovel::showIssue() {
    reader_ =
        std::make_shared<Reader>(viewModel_->key(), viewModel_->bundle(), *this, synchronizer(), changes_);
    // Mode and listeners are in place before the reader is initialized, so that page changes made
    // from then on are already followed.
    chooseMode();
    followReader();
    setItem(reader_);
    reader_->initialize();
    if (viewModel_->currentPage() != RequestPublicationArgs::NOT_AVAILABLE) {
        reader_->goToPage(viewModel_->currentPage());
    }
    analyticsSignal_->dispatch(AnalyticsPublicationViewData(viewModel_->inventoryItem()));
}

void ReaderViewXovel::followReader() {
    using Change = PropertyChangeItem<PageCell>;
    reader_->propertyChange().add(Reader::kItem, lifetime_, [this](const Change& change) {
        // Going through the spread index gives both pages of a spread the same current page,
        // whichever of them the reader reports.
        viewModel_->setCurrentPage(
            reader_->toBasicIndex(reader_->toSpreadIndex(change.newValue->itemIndex())));
    });
    // Each side is followed by itself, so a spread can report two page views, one for its left and
    // one for its right page.
    for (const auto side : {Reader::kTrackingItemLeft, Reader::kTrackingItemRight}) {
        reader_->propertyChange().add(side, lifetime_, [this](const Change& change) {
            analyticsSignal_->dispatch(
                AnalyticsPageViewData(viewModel_->inventoryItem(), change.newValue->itemIndex()));
        });
    }
}

void ReaderViewXovel::reportFailure() {
    viewModel_->requestNotice(ModalArgs(messageFor(DictionaryKeys::bundleFailedDownload)))
        ->add(Observer::of(whileAlive([this] { deleteIssue(); })));
}

void ReaderViewXovel::deleteIssue() {
    // The listener is added before the deletion starts, so that even an immediate end of it is
    // noticed. addOnce keeps a later deletion from stepping back again.
    viewModel_->deleteDone().addOnce(lifetime_, [this] {
        closeBusy();
        viewModel_->retrace();
    });
    busy_ = viewModel_->requestBusy();
    viewModel_->deleteBundle();
}

void ReaderViewXovel::closeBusy() {
    // The handle is cleared before the dialog is notified, so further calls do nothing. That
    // matters because the end of the opening, the end of a deletion and dispose all come through
    // here.
    if (const DialogHandle busy = std::exchange(busy_, nullptr)) {
        busy->notify();
    }
}

void ReaderViewXovel::layOutScreen() {
    const QSize screen = stage()->size();
    setSize(screen.width(), screen.height());
    if (!reader_) {
        return;
    }
    reader_->setWidth(screen.width());
    reader_->setHeight(screen.height());
    chooseMode();
    draw();
    reader_->setPosition({0, 0});
    bar_->fitStage();
    bar_->draw();
    bar_->setY(screen.height() - BottomBar::barHeight());
}

// Outside landscape the mode is SINGLE and the toggle is disabled, but landscapeMode_ is left
// alone. Someone who picks SINGLE in landscape, turns to portrait and back again therefore still
// gets SINGLE, not the initial SPREAD.
void ReaderViewXovel::chooseMode() {
    const bool landscape = reader_->orientation() == ReaderOrientation::LANDSCAPE;
    const ReaderMode mode = landscape ? landscapeMode_ : ReaderMode::SINGLE;
    reader_->setMode(mode);
    modeToggle_->setEnabled(landscape);
    modeToggle_->setState(mode == ReaderMode::SINGLE ? ToggleState::on : ToggleState::off);
}

void ReaderViewXovel::toggleMode() {
    reader_->setMode(reader_->mode() == ReaderMode::SPREAD ? ReaderMode::SINGLE : ReaderMode::SPREAD);
    if (reader_->orientation() == ReaderOrientation::LANDSCAPE) {
        landscapeMode_ = reader_->mode();
    }
}

void ReaderViewXovel::openSearch() {
    // The search gets a suspended call instead of the reader itself. Releasing it with a page sets
    // the current thumb, and the listener added in the constructor then turns the reader.
    const MoveToInvocation moveTo =
        suspended<int>().suspend(PropertyBinder::bind(viewModel_, &IReaderViewModel::setCurrentThumb));
    viewModel_->request(QString("*/") + segments::kPublicationSearch,
                        {ViewArguments::of(viewModel_->bundle(), moveTo)});
}

void ReaderViewXovel::showPage(int page) {
    allowAnyOrientation();
    if (reader_) {
        reader_->goToPage(page);
    }
}

// Both limits are inclusive: a finger that moves 3 pixels across and 4 down has gone exactly 5 and
// still taps, while 4 and 4 make about 5.7 and do not. Taps on the bar's buttons leave the bar as
// it is, since the target has to be the bar itself or a page.
void ReaderViewXovel::onTouchEnd(const TouchEvent& event) {
    const bool shortTap = QLineF(touchDownPoint_, event.stagePosition).length() <= kShortTapDistance &&
                          runClock().elapsed() - touchDownTime_ <= kShortTapTime;
    if (shortTap && (event.target == bar_ || isPage(event.target.get()))) {
        bar_->setVisible(!bar_->visible());
    }
}

}  // namespace oblanto
