#pragma once

#include <string>
#include <vector>

namespace oblanto {

/// A pattern of SQL's LIKE that ignores the case of every letter: "%" stands for any run of characters and
/// "_" for any one. Patterns and texts are zero-terminated UTF-8, and are matched without being converted.
class LikePattern {
public:
    explicit LikePattern(const char* pattern);

    [[nodiscard]] bool matches(const char* text) const;

private:
    /// What stands between two "%".
    struct Run {
        /// Where the run ends if it stands at the start of `text`, else null.
        [[nodiscard]] const char* matchAt(const char* text) const;
        /// Where its first occurrence in `text` ends, or null.
        [[nodiscard]] const char* find(const char* text) const;
        [[nodiscard]] bool ends(const char* text) const;

        std::u32string folded;
        /// The bytes with which an occurrence can begin; empty if with any.
        std::string firstBytes;
    };

    std::vector<Run> runs_;
};

}  // namespace oblanto
