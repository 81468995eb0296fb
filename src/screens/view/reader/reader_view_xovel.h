#pragma once

#include <QPointF>
#include <memory>

#include "core/signals/analytics_signal.h"
#include "foundation/interfaces/i_initializable.h"
#include "reader/reader.h"
#include "screens/view/components/bottom_bar.h"
#include "screens/viewmodel/i_reader_view_model.h"
#include "toolkit/components/containers/container.h"
#include "toolkit/components/toggle_button.h"

namespace oblanto {

/// The screen in which an issue is read: the pages, and a bar that a short tap hides and shows. It reports
/// what is viewed. An issue that cannot be opened is deleted, after a notice, so that it can be downloaded
/// anew.
class ReaderViewXovel : public Container, public IInitializable<QString, int, InventoryItem> {
public:
    ReaderViewXovel(std::shared_ptr<IReaderViewModel> viewModel,
                    std::shared_ptr<AnalyticsSignal> analyticsSignal);

    /// `page` counts from 0; -1 means where the issue was left.
    void initialize(const QString& key, const int& page, const InventoryItem& item) override;
    void dispose() override;

private:
    void buildBar();
    void showIssue();
    void followReader();
    void reportFailure();
    void deleteIssue();
    void closeBusy();

    void layOutScreen();
    void chooseMode();
    void toggleMode();
    void openSearch();
    void showPage(int page);
    void onTouchEnd(const TouchEvent& event);

    std::shared_ptr<IReaderViewModel> viewModel_;
    std::shared_ptr<AnalyticsSignal> analyticsSignal_;
    std::shared_ptr<ReaderChangeDefinition> changes_ = std::make_shared<ReaderChangeDefinition>();
    std::shared_ptr<BottomBar> bar_;
    /// Its face is the mode that a press switches to: on shows a spread.
    std::shared_ptr<ToggleButton> modeToggle_;
    std::shared_ptr<Reader> reader_;
    DialogHandle busy_;
    ReaderMode landscapeMode_ = ReaderMode::SPREAD;
    QPointF touchDownPoint_;
    Duration touchDownTime_{};
};

}  // namespace oblanto
