#pragma once

#include <functional>

namespace oblanto {

/// Runs `body`, which may start the real web engine. The sanitizers must overlook the engine's own faults,
/// and only there, so the current test is started again in a process of its own. It fails if it fails there,
/// or if the engine has stored anything. Call it as all that a test does.
void withWebEngine(const std::function<void()>& body);

}  // namespace oblanto
