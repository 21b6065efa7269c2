/*
 * Registers the combined filter as a module built from the two single filters, off the info debug
 * page.
 */
#include "analytics/filters/GroupAndSampleFilter.h"

#include "analytics/Modules.h"
#include "core/startup/Module.h"

namespace zezavedi::analytics {

ModuleDeclaration DeclareGroupAndSampleFilter() {
    return Module<GroupAndSampleFilter, SampleFiltering, GroupFiltering>({.ShowInInfoDebugPage = false});
}

}  // namespace zezavedi::analytics
