#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace oblanto {

/// Something that a dialog offers; its view finds it by the text.
struct Action {
    QString text;
    std::function<void()> callback;
};

/// What a dialog shows. A kind that needs more derives from it.
struct ModalArgs {
    explicit ModalArgs(QString message) : text(std::move(message)) {}
    virtual ~ModalArgs() = default;

    QString text;
    std::vector<Action> actions;
};

}  // namespace oblanto
