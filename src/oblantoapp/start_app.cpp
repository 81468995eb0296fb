#include "oblantoapp/start_app.h"

namespace oblanto {

void startApp() {}

}  // namespace oblanto
