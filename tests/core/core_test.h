#pragma once

#include <memory>

#include "core/app/i_context_view.h"
#include "core/modal/i_modal.h"
#include "platform/display/sprite.h"
#include "platform/injection/signal_context.h"
#include "support/backend_test.h"

namespace oblanto {

/// A dialog view that only remembers what it was given.
struct PlainDialog : Sprite, IModal {
    enum class Kind { Busy, Notice, Confirm, Download };

    explicit PlainDialog(Kind ofKind) : kind(ofKind) {}

    [[nodiscard]] ModalResponse response() const override { return answer; }
    void setArgs(const ModalArgs& given) override { args = given; }
    void setSubject(DialogHandle::weak_type given) override { subject = std::move(given); }

    /// As the user would.
    void close(int value = 0);
    void choose(const QString& action);

    Kind kind;
    ModalArgs args{{}};
    ModalResponse answer;
    DialogHandle::weak_type subject;
};

/// A test of the wired core, with empty screens and plain dialogs. A run starts offline and not logged in.
class CoreTest : public BackendTest {
protected:
    CoreTest() { startCore(); }

    [[nodiscard]] Injector& injector();
    [[nodiscard]] IContextView& layers() { return *get<IContextView>(); }

    template <class T>
    [[nodiscard]] std::shared_ptr<T> get() {
        return injector().get<T>();
    }

    /// Takes the publisher on or off the network, and waits until the app has noticed.
    void setOnline(bool online);

    /// Goes online with a stored device key that the publisher knows.
    void registerDevice();

    /// The current path, such as "/start/".
    [[nodiscard]] QString path();

    /// The dialog that is up, or null.
    [[nodiscard]] std::shared_ptr<PlainDialog> dialog();
    [[nodiscard]] bool showsDialog(PlainDialog::Kind kind);

    void runStarted() override;

private:
    void startCore();
};

}  // namespace oblanto
