#pragma once

namespace oblanto {

/// Marks, for as long as it exists, that a result is on its way from outside the main thread. A simulated
/// device waits for such work before it lets its clock run on. Main thread only.
class Activity {
public:
    enum class Kind {
        Job,      ///< Work on a worker thread, which always ends.
        Request,  ///< An exchange with a server, which may stall.
    };

    explicit Activity(Kind kind) : kind_(kind) { ++counter(kind_); }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity() { --counter(kind_); }

    [[nodiscard]] static bool any(Kind kind) { return counter(kind) > 0; }

private:
    static int& counter(Kind kind) {
        static int jobs = 0;
        static int requests = 0;
        return kind == Kind::Job ? jobs : requests;
    }

    Kind kind_;
};

}  // namespace oblanto
