// The modules of this layer, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi::engagement {

ModuleDeclaration DeclareAppRatingModule();
ModuleDeclaration DeclareCrossPromo();
ModuleDeclaration DeclareInAppUpdateController();
ModuleDeclaration DeclareLocalNotifications();
ModuleDeclaration DeclareNativeSharing();
ModuleDeclaration DeclareShareManager();
ModuleDeclaration DeclareUserDistractionsModule();
ModuleDeclaration DeclareZenDeskManager();

}  // namespace zezavedi::engagement
