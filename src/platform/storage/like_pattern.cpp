#include "platform/storage/like_pattern.h"

#include <QChar>
#include <QString>
#include <cstring>

namespace oblanto {
namespace {

constexpr char32_t kAnyRun = U'%';
constexpr char32_t kAnyCharacter = U'_';

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Steps over the character at `text`, which must not be the terminator, and returns it without its case.
inline char32_t takeFolded(const char*& text) {
    char32_t character = static_cast<unsigned char>(*text++);
    if (character < 0x80) {
        return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
    }
    character &= character >= 0xF0 ? 0x07 : character >= 0xE0 ? 0x0F : 0x1F;
    while (continuesCharacter(*text)) {
        character = character << 6 | (static_cast<unsigned char>(*text++) & 0x3F);
    }
    return character <= QChar::LastValidCodePoint ? QChar::toCaseFolded(character) : character;
}

/// The first byte of every character that folds to `folded`.
std::string firstBytesOf(char32_t folded) {
    std::string bytes;
    const auto add = [&](char32_t character) { bytes += QString::fromUcs4(&character, 1).toUtf8().front(); };
    add(folded);
    add(QChar::toUpper(folded));
    // Some letters have a third form, such as the Ångström sign. None of those lies beyond it.
    for (char32_t character = 0x80; character <= U'\u212B'; ++character) {
        if (QChar::toCaseFolded(character) == folded) {
            add(character);
        }
    }
    return bytes;
}

}  // namespace

LikePattern::LikePattern(const char* pattern) : runs_(1) {
    while (*pattern) {
        const char32_t character = takeFolded(pattern);
        if (character == kAnyRun) {
            runs_.emplace_back();
            continue;
        }
        Run& run = runs_.back();
        if (run.folded.empty() && character != kAnyCharacter) {
            run.firstBytes = firstBytesOf(character);
        }
        run.folded += character;
    }
}

bool LikePattern::matches(const char* text) const {
    text = runs_.front().matchAt(text);
    if (runs_.size() == 1) {
        return text && !*text;
    }
    // The earliest place of each run leaves the most for the rest, so there is no need to go back.
    for (auto run = runs_.begin() + 1; text && run != runs_.end() - 1; ++run) {
        text = run->find(text);
    }
    return text && runs_.back().ends(text);
}

const char* LikePattern::Run::matchAt(const char* text) const {
    for (const char32_t wanted : folded) {
        if (!*text || (takeFolded(text) != wanted && wanted != kAnyCharacter)) {
            return nullptr;
        }
    }
    return text;
}

const char* LikePattern::Run::find(const char* text) const {
    while (true) {
        if (!firstBytes.empty()) {
            text += std::strcspn(text, firstBytes.c_str());
        }
        const char* end = matchAt(text);
        if (end || !*text) {
            return end;
        }
        do {
            ++text;
        } while (continuesCharacter(*text));
    }
}

bool LikePattern::Run::ends(const char* text) const {
    const char* start = text + std::strlen(text);
    for (std::size_t missing = folded.size(); missing > 0 && start > text;) {
        if (!continuesCharacter(*--start)) {
            --missing;
        }
    }
    return matchAt(start) != nullptr;
}

}  // namespace oblanto
