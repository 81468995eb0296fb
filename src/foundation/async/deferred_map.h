#pragma once

#include <map>
#include <vector>

#include "foundation/async/promise.h"
#include "foundation/interfaces/i_disposable.h"

namespace oblanto {

/// Deferreds grouped by a token and settled together: everyone who waits on a token gets its first result.
template <class Token, class... Values>
class DeferredMap : public IDisposable {
public:
    IDeferred<Values...> createFor(const Token& token) { return deferreds_[token].emplace_back(); }

    void resolveFor(const Token& token, const Values&... values) {
        for (const auto& deferred : take(token)) {
            deferred.resolve(values...);
        }
    }

    void rejectFor(const Token& token, const Fault& fault) {
        for (const auto& deferred : take(token)) {
            deferred.reject(fault);
        }
    }

    /// Forgets the token's deferreds without settling them.
    void removeFor(const Token& token) { take(token); }

    void dispose() override { std::exchange(deferreds_, {}); }

private:
    using Group = std::vector<Deferred<Values...>>;

    // A group leaves the map before it is settled, so that a listener who asks again starts a new one.
    Group take(const Token& token) {
        auto node = deferreds_.extract(token);
        return node ? std::move(node.mapped()) : Group();
    }

    std::map<Token, Group> deferreds_;
};

}  // namespace oblanto
