#pragma once

#include <concepts>

namespace oblanto {

/// Marks the records that may be stored.
struct ISerializable {
    virtual ~ISerializable() = default;
};

/// A record class that says how it is stored. It can be created empty, and has:
///
///     static constexpr const char* kStoredName = "...";
///     static void forEachField(auto& self, auto visit) { visit("title", self.title); ... }
///
/// A field is a QString, an int or a double. Files outlive releases, so none of these names may change.
template <class T>
concept StorableRecord = std::derived_from<T, ISerializable> && std::default_initializable<T> && requires {
    T::kStoredName;
};

}  // namespace oblanto
