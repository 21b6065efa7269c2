// The templates that the game finds by their resource path.
#include "app/tables/Tables.h"
#include "engine/scene/Template.h"

namespace zezavedi::app {

void RegisterTemplates() {}

}  // namespace zezavedi::app
