#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/app/i_context_view.h"
#include "core/navigation/i_view_resolver.h"
#include "core/navigation/transition_entry.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Keeps the item layer in step with the path. A screen lives from when its segment enters the path until it
/// has faded out after leaving; if the segment comes back meanwhile, so does the same screen.
class ViewResolver : public Owner, public IViewResolver {
public:
    ViewResolver(std::shared_ptr<IContextView> contextView, Injector& injector)
        : contextView_(std::move(contextView)), injector_(injector) {}

    [[nodiscard]] const NavigationState& currentState() const override { return currentState_; }
    TransitionEntry& addTransition(const QStringList& segments) override;
    using IViewResolver::request;
    void request(const QString& path, const std::vector<ViewArguments>& args) override;
    void retrace() override;

private:
    struct Screen {
        std::shared_ptr<DisplayObject> view;
        std::shared_ptr<Tween> transition;
    };

    void addEntry(const QString& segment, ViewEntry entry) override;

    void goTo(NavigationState state);
    void add(const QString& segment);
    void remove(const QString& segment);
    void discard(const QString& segment);
    void play(const QString& segment, std::shared_ptr<Tween> transition);

    [[nodiscard]] bool inPath(const QString& segment) const;
    [[nodiscard]] std::shared_ptr<DisplayObject> createView(const QString& segment);
    [[nodiscard]] TransitionEntry transitionOf(const QString& segment) const;
    [[nodiscard]] SegmentViewPairs pairsOf(const TransitionEntry& transition) const;

    std::shared_ptr<IContextView> contextView_;
    Injector& injector_;
    std::map<QString, ViewEntry> mappings_;
    std::map<QString, TransitionEntry> transitions_;
    std::map<QString, Screen> screens_;
    NavigationState currentState_;
    std::vector<NavigationState> history_;
};

}  // namespace oblanto
