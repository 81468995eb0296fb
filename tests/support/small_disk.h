#pragma once

#include <QTemporaryDir>

namespace oblanto {

/// A directory on which writes really fail for want of room. It is a tmpfs that only this thread, and those
/// that it starts from now on, can see. Where mounting is not allowed, the size of files is limited instead.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();

    [[nodiscard]] QString path() const { return directory_.path(); }
    [[nodiscard]] bool mounted() const { return mounted_; }

    /// Takes all room but `bytes`.
    void fillLeaving(qint64 bytes);
    /// Gives back what `fillLeaving` took.
    void clear();

private:
    QTemporaryDir directory_;
    bool mounted_ = false;
};

}  // namespace oblanto
