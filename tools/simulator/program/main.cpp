/*
 * Chooses between help, the tour and an interactive window from the parsed options, in that order,
 * and lets exitCodeOf turn the outcome into the exit code.
 */
#include <QTextStream>

#include "oblantoapp/start_app.h"
#include "platform/window/program.h"
#include "platform/window/system_environment.h"
#include "simulator/program/options.h"
#include "simulator/tour/tour.h"

namespace oblanto::sim {
namespace {

constexpr auto kProgramName = "oblanto-simulator";

void simulate(const Options& options) {
    const Program program(kProgramName, options.pixelRatio);
    Environment environment = systemEnvironment(options.storageDirectory);
    environment.device = deviceInfoOf(options.model);
    // Without --config the system environment's own file stays in use.
    environment.configFile = options.configFile.value_or(environment.configFile);
    environment.trustedCertificates = options.trustedCertificates;

    // Just the window is turned: a 768 x 1024 tablet opens as 1024 x 768, while the device's
    // resolution stays upright.
    const QSize screen = environment.device.screenResolution;
    Program::run(std::move(environment), options.landscape ? screen.transposed() : screen, startApp);
}

void takeTour(const Options& options) {
    // Has to come before the Program is made, since Qt chooses its platform when the application
    // object is created.
    Program::useNoDisplay();
    const Program program(kProgramName, options.pixelRatio);
    Tour(options).take();
}

}  // namespace
}  // namespace oblanto::sim

int main(int argc, char** argv) {
    using namespace oblanto;
    return exitCodeOf(sim::kProgramName, [&] {
        // Parsed inside the function, so that a bad option's error also passes through exitCodeOf.
        const sim::Options options = sim::parseOptions(QStringList(argv, argv + argc));
        if (options.help) {
            QTextStream(stdout) << sim::usage();
        } else if (options.tourDirectory) {
            sim::takeTour(options);
        } else {
            sim::simulate(options);
        }
    });
}
