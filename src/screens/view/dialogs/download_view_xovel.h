#pragma once

#include "screens/view/components/cover/async_cover_bitmap.h"
#include "screens/view/components/load_bar.h"
#include "screens/view/dialogs/dialog_view.h"
#include "toolkit/components/button.h"
#include "toolkit/components/label.h"

namespace oblanto {

/// An issue's title and cover while it downloads, with the progress and the buttons Close, Cancel and
/// Restart. The box is built at one size, and scaled down as a whole on a stage that is too small for it.
class DownloadViewXovel : public DialogView {
public:
    DownloadViewXovel();

    /// Takes a DownloadModalArgs.
    void setArgs(const ModalArgs& args) override;

private:
    [[nodiscard]] std::shared_ptr<DisplayObject> titleRow(int width);
    [[nodiscard]] std::shared_ptr<DisplayObject> buttonRow(int width);
    void showCover();
    void setRunning(bool running);
    void perform(const QString& action);
    void sizeParts() override;

    std::vector<Action> actions_;
    std::shared_ptr<HtmlLabel> title_;
    std::shared_ptr<Container> middle_ = std::make_shared<Container>();
    std::shared_ptr<AsyncCoverBitmap> image_;
    std::shared_ptr<Button> startBtn_;
    std::shared_ptr<LoadBar> progressBar_ = std::make_shared<LoadBar>();
    std::shared_ptr<Button> stopBtn_;
    std::shared_ptr<Container> outer_;
};

}  // namespace oblanto
