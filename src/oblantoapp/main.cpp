/*
 * Constructs the Program inside the callback, so that this too runs under exitCodeOf, whose result
 * main returns.
 */
#include "oblantoapp/start_app.h"
#include "platform/window/program.h"
#include "platform/window/system_environment.h"

int main() {
    using namespace oblanto;
    return exitCodeOf("oblanto-reader", [] {
        const Program program("oblanto-reader");
        Program::run(systemEnvironment(), {}, startApp);
    });
}
