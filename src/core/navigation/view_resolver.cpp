/*
 * Moves from one path to another by comparing their segments: goTo makes and shows the screens
 * that the new path adds, then sends away those it no longer holds. A request fills in wildcards,
 * stores the arguments for the screens and records the old path in the history, from which retrace
 * takes it back. A leaving screen stays in `screens_` until its tween completes, so a request in
 * the meantime finds it there and shows it again instead of making a new one.
 */
#include "core/navigation/view_resolver.h"

#include "core/navigation/transitions.h"
#include "foundation/interfaces/i_disposable.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"
#include "platform/display/sprite.h"

namespace oblanto {
namespace {

/// The segments of `state` that `other` doesn't account for.
QStringList segmentsBeyond(const NavigationState& state, const NavigationState& other) {
    if (const auto rest = state.subtract(other)) {
        return rest->segments();
    }
    // Going from "/reader/thumbnavigation/" to "/reader/" enters nothing, as the old path contains
    // the new one. Paths that share no segment at the same place count in full.
    return other.contains(state) ? QStringList() : state.getDifferences(other).value_or(state).segments();
}

}  // namespace

void ViewResolver::addEntry(const QString& segment, ViewEntry entry) {
    mappings_.insert_or_assign(segment, std::move(entry));
}

TransitionEntry& ViewResolver::addTransition(const QStringList& segments) {
    const TransitionEntry entry(segments);
    // Registering the same first segment again replaces the whole entry, its factories included.
    return transitions_.insert_or_assign(entry.primarySegment(), entry).first->second;
}

void ViewResolver::request(const QString& path, const std::vector<ViewArguments>& args) {
    const NavigationState requested = NavigationState::create(path).mask(currentState_);
    if (requested == currentState_) {
        return;
    }
    QStringList segments = requested.segments();
    for (auto arguments = args.begin(); arguments != args.end() && !segments.isEmpty(); ++arguments) {
        // Walks from the last segment backwards. A segment without a mapping still uses up its
        // arguments, and arguments beyond the first segment are ignored.
        if (const auto mapping = mappings_.find(segments.takeLast()); mapping != mappings_.end()) {
            // Kept for later too: a screen made anew by retrace gets these again, while one
            // already on display isn't given them.
            mapping->second.viewInitializationArgs = *arguments;
        }
    }
    // Recorded before goTo, which overwrites the current state and may run further requests while
    // it makes screens.
    history_.push_back(currentState_);
    goTo(requested);
}

void ViewResolver::retrace() {
    // The oldest entry is the empty state from before the first request, which is no place to return to.
    if (history_.size() < 2) {
        return;
    }
    NavigationState earlier = std::move(history_.back());
    history_.pop_back();
    goTo(std::move(earlier));
}

void ViewResolver::goTo(NavigationState state) {
    const QStringList entering = segmentsBeyond(state, currentState_);
    const QStringList leaving = segmentsBeyond(currentState_, state);
    // Set after both lists are worked out from the old path, and before any screen is made, so
    // that a request from within a new screen starts from the right path.
    currentState_ = std::move(state);
    for (const QString& segment : entering) {
        add(segment);
    }
    // The entering are looked at too, because a screen may navigate away while it is being made.
    for (const QString& segment : leaving + entering) {
        // A segment may have changed its place only: from "/start/info/" to "/info/", `info` is in
        // both lists, and its screen must stay.
        if (!inPath(segment)) {
            remove(segment);
        }
    }
}

void ViewResolver::add(const QString& segment) {
    if (!screens_.contains(segment)) {
        // Making the screen may lead to further requests. If one of them has already added this
        // segment, try_emplace keeps that screen, and the look-up below takes it.
        screens_.try_emplace(segment, Screen{.view = createView(segment)});
    }
    const auto view = screens_.at(segment).view;
    // Undoes the lock that remove puts on a leaving screen, in case this one is called back.
    view->setTouchChildren(true);
    contextView_->itemContainer().addChild(view);

    const TransitionEntry transition = transitionOf(segment);
    play(segment, transition.getInTween(pairsOf(transition)));
}

void ViewResolver::remove(const QString& segment) {
    if (!screens_.contains(segment)) {
        return;
    }
    const TransitionEntry transition = transitionOf(segment);
    if (const auto tween = transition.getOutTween(pairsOf(transition))) {
        // A second tap on the button that closed the screen must not go back one step more.
        screens_.at(segment).view->setTouchChildren(false);
        // Attached before play starts the tween, so that its completion can't be missed.
        tween->complete().add(lifetime_, [this, segment] { discard(segment); });
        play(segment, tween);
    }
}

void ViewResolver::discard(const QString& segment) {
    // Takes the entry out first, so a later request makes a new screen; the local pointer keeps
    // this one alive through the steps below.
    const auto view = screens_.extract(segment).mapped().view;
    view->removeFromParent();
    disposeIfPossible(view.get());
    // The default fade has left the alpha at 0, which would hide the view if it were shown again.
    view->setAlpha(1);
}

// One transition at a time: a screen that comes back thereby calls off its own removal.
void ViewResolver::play(const QString& segment, std::shared_ptr<Tween> transition) {
    // Without a new transition, the earlier one is stopped all the same.
    if (const auto earlier = std::exchange(screens_.at(segment).transition, transition)) {
        earlier->stop();
    }
    if (transition) {
        transition->play();
    }
}

bool ViewResolver::inPath(const QString& segment) const {
    return currentState_.segments().contains(segment);
}

std::shared_ptr<DisplayObject> ViewResolver::createView(const QString& segment) {
    try {
        if (!mappings_.contains(segment)) {
            throw ArgumentError("No screen is mapped to it");
        }
        // A copy, because a request made while the screen is being built may replace the stored
        // arguments.
        const ViewEntry entry = mappings_.at(segment);
        return entry.viewClass(injector_, entry.viewInitializationArgs);
    } catch (const std::exception& error) {
        Logger::log(
            this, StringUtils::format("Failed to create view for segment [{0}]: {1}", segment, error.what()),
            Logger::levels.error);
        // An empty Sprite takes the place of the failed screen, so navigation goes on and the rest
        // of the path is still shown.
        return std::make_shared<Sprite>();
    }
}

TransitionEntry ViewResolver::transitionOf(const QString& segment) const {
    if (const auto registered = transitions_.find(segment); registered != transitions_.end()) {
        return registered->second;
    }
    return TransitionEntry({segment}).tweenInBy(Transitions::inDefault).tweenOutBy(Transitions::outDefault);
}

SegmentViewPairs ViewResolver::pairsOf(const TransitionEntry& transition) const {
    SegmentViewPairs pairs;
    for (const QString& segment : transition.targetSegments) {
        if (const auto screen = screens_.find(segment); screen != screens_.end()) {
            pairs.push_back({segment, screen->second.view});
        } else {
            pairs.push_back({QString(), std::make_shared<Sprite>()});
        }
    }
    return pairs;
}

}  // namespace oblanto
