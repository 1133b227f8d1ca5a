#include "dialogs/CurrentResources.h"

#include <vector>

namespace host {
namespace {

std::vector<HINSTANCE> pushedModules;
std::vector<HINSTANCE> extensionModules;

} // namespace

void pushResourceModule(HINSTANCE module)
{
    pushedModules.push_back(module);
}

void popResourceModule()
{
    if (!pushedModules.empty())
        pushedModules.pop_back();
}

void addExtensionModule(HINSTANCE module)
{
    extensionModules.push_back(module);
}

void removeExtensionModule(HINSTANCE module)
{
    std::erase(extensionModules, module);
    std::erase(pushedModules, module);
}

const Resources& resourcesHolding(ResourceType type, UINT id)
{
    std::vector<HINSTANCE> candidates = extensionModules;
    if (!pushedModules.empty())
        candidates.insert(candidates.begin(), pushedModules.back());
    for (const HINSTANCE module : candidates) {
        const Resources& resources = Resources::of(module);
        if (!resources.find(type, id).empty())
            return resources;
    }
    return Resources::of(nullptr);
}

} // namespace host
