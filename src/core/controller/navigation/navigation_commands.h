/*
 * Carries navigation signals over to the view resolver: one command passes on its stored path and
 * arguments, the other asks the resolver to retrace. Both call the resolver without checking the
 * pointer, so it must not be null.
 */
#pragma once

#include <memory>

#include "core/navigation/i_view_resolver.h"

namespace oblanto {

/// Runs for each `RequestSignal`.
class RequestCommand {
public:
    RequestCommand(ViewRequest viewRequest, std::shared_ptr<IViewResolver> viewResolver)
        : viewRequest_(std::move(viewRequest)), viewResolver_(std::move(viewResolver)) {}

    void execute() { viewResolver_->request(viewRequest_.path, viewRequest_.args); }

private:
    ViewRequest viewRequest_;
    std::shared_ptr<IViewResolver> viewResolver_;
};

/// Runs for each `RetraceSignal`.
class RetraceCommand {
public:
    explicit RetraceCommand(std::shared_ptr<IViewResolver> viewManager)
        : viewManager_(std::move(viewManager)) {}

    void execute() { viewManager_->retrace(); }

private:
    std::shared_ptr<IViewResolver> viewManager_;
};

}  // namespace oblanto
