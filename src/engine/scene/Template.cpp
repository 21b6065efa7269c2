/*
 * Keeps templates by path and builds them inside SceneRuntime's BuildWhole, which holds back the
 * components until the tree is complete.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/base/PerLaunch.h"
#include "engine/scene/SceneRuntime.h"

namespace zezavedi {
namespace {

struct TemplateRegistry {
    std::map<std::string, Template, std::less<>> ByPath;
};

}  // namespace

void BuildWhole(const std::function<void()>& build) {
    SceneRuntime::Instance().BuildWhole(build);
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    SceneObject* top = nullptr;
    // If source throws, BuildWhole rethrows, so the null pointer is never read.
    BuildWhole([&] { top = &source(parent); });
    return *top;
}

void Templates::Register(std::string path, Template source) {
    // A path registered again replaces the earlier template.
    PerLaunch<TemplateRegistry>().ByPath[std::move(path)] = std::move(source);
}

Template Templates::Find(std::string_view path) {
    const auto& templates = PerLaunch<TemplateRegistry>().ByPath;
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : found->second;
}

}  // namespace zezavedi
