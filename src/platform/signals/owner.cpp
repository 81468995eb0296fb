#include "platform/signals/owner.h"

#include <unordered_set>

namespace oblanto {
namespace {

// A waiting command, its service and the service's promise form a cycle that settling breaks. Work that
// is still pending when the run ends never settles, so the holds are listed and can be cut from outside.
struct Hold {
    explicit Hold(std::shared_ptr<Owner> held) : owner(std::move(held)) { all().insert(this); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { all().erase(this); }

    static std::unordered_set<Hold*>& all() {
        static std::unordered_set<Hold*> holds;
        return holds;
    }

    std::shared_ptr<Owner> owner;
};

}  // namespace

void Owner::abandonAllWork() {
    auto& holds = Hold::all();
    while (!holds.empty()) {
        const std::shared_ptr<Owner> released = std::move(holds.extract(holds.begin()).value()->owner);
    }
}

std::shared_ptr<void> Owner::hold() {
    return std::make_shared<Hold>(shared_from_this());
}

}  // namespace oblanto
