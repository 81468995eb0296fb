#pragma once

#include "core/localization/dictionary.h"

namespace oblanto {

/// The app's messages, in Swedish. `loginSubscribtionInfo` is HTML; the others are plain text.
class AppDictionary final : public Dictionary {
public:
    AppDictionary() { initialize(); }

private:
    void initialize() override;
};

}  // namespace oblanto
