#pragma once

#include <memory>

#include "core/app/i_context_view.h"
#include "oblantoapp/app_context.h"
#include "platform/display/sprite.h"
#include "platform/display/symbol.h"

namespace oblanto {

/// The root view: the background, the screens' layer and the dialogs' layer. Making it starts the app.
class App : public Sprite, public IContextView {
public:
    App();
    ~App() override;

    [[nodiscard]] Sprite& itemContainer() override { return *itemContainer_; }
    [[nodiscard]] Sprite& modalContainer() override { return *modalContainer_; }

    [[nodiscard]] AppContext& context() { return *context_; }

private:
    void listenToRuntime();
    void fillStage();

    std::shared_ptr<SymbolSprite> background_;
    std::shared_ptr<Sprite> itemContainer_ = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> modalContainer_ = std::make_shared<Sprite>();
    std::unique_ptr<AppContext> context_;
};

}  // namespace oblanto
