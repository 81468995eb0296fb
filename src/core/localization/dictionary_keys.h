/*
 * Names the app's messages as compile-time constants, so that the code that maps a text and the
 * code that asks for it share one spelling. A constant's value is the same text as its name, and
 * `Dictionary` stores and compares that text. A mistyped constant doesn't compile, whereas a
 * mistyped literal would quietly give the default. A new key also needs a text in `AppDictionary`,
 * or lookups fall back to the default.
 */
#pragma once

#include <string_view>

namespace oblanto {

using DictionaryKey = std::string_view;

/// The keys of the app's messages.
struct DictionaryKeys {
    // Values must be unique: two constants with the same text would share one entry, and the
    // message mapped last would win.
    static constexpr DictionaryKey yes = "yes";
    static constexpr DictionaryKey no = "no";
    static constexpr DictionaryKey loading = "loading";
    static constexpr DictionaryKey invocationError = "invocationError";
    static constexpr DictionaryKey invocationTimeout = "invocationTimeout";
    static constexpr DictionaryKey loginUser = "loginUser";
    static constexpr DictionaryKey loginPwd = "loginPwd";
    static constexpr DictionaryKey loginInvalidCredentials = "loginInvalidCredentials";
    static constexpr DictionaryKey loginDeviceQuotaExceeded = "loginDeviceQuotaExceeded";
    static constexpr DictionaryKey loginDeviceUnknown = "loginDeviceUnknown";
    static constexpr DictionaryKey loginUnknownResponse = "loginUnknownResponse";
    // `AppDictionary` uses the same spelling, so a rename has to cover both places.
    static constexpr DictionaryKey loginSubscribtionInfo = "loginSubscribtionInfo";
    static constexpr DictionaryKey loginAborted = "loginAborted";
    static constexpr DictionaryKey startNoAvailableItems = "startNoAvailableItems";
    static constexpr DictionaryKey downloadOutOfStorage = "downloadOutOfStorage";
    // In a search within an issue, this is for `SearchError::TIMEOUT` and `searchFailed` is for
    // other faults.
    static constexpr DictionaryKey searchTimeout = "searchTimeout";
    static constexpr DictionaryKey searchFailed = "searchFailed";
    static constexpr DictionaryKey searchAllPublications = "searchAllPublications";
    static constexpr DictionaryKey searchCurrentPublication = "searchCurrentPublication";
    static constexpr DictionaryKey searchNoHits = "searchNoHits";
    static constexpr DictionaryKey filterDownloadedOnly = "filterDownloadedOnly";
    static constexpr DictionaryKey thumbNavigationContent = "thumbNavigationContent";
    static constexpr DictionaryKey newsInvocationError = "newsInvocationError";
    static constexpr DictionaryKey inventoryLongOperation = "inventoryLongOperation";
    static constexpr DictionaryKey inventoryDeleteSelected = "inventoryDeleteSelected";
    static constexpr DictionaryKey inventoryFilterStart = "inventoryFilterStart";
    static constexpr DictionaryKey inventoryFilterEnd = "inventoryFilterEnd";
    // Used when a row says DOWNLOADED but its file isn't found.
    static constexpr DictionaryKey bundleIsMissing = "bundleIsMissing";
    static constexpr DictionaryKey bundleFailedDownload = "bundleFailedDownload";
    static constexpr DictionaryKey bundleFailedOpen = "bundleFailedOpen";
};

}  // namespace oblanto
