#include "host/common_tools/singleton_tool.h"

#include <mutex>
#include <vector>

namespace {

struct Singleton
{
    CString name;
    std::unique_ptr<CSingletonBase> object;
};

// Recursive, because one singleton's constructor may ask for another.
std::recursive_mutex g_mutex;
std::vector<Singleton> g_singletons;

CSingletonBase* Find(const CString& name)
{
    const auto found = std::ranges::find(g_singletons, name, &Singleton::name);
    return found == g_singletons.end() ? nullptr : found->object.get();
}

} // namespace

bool CSingletonTool::Has(const CString& name)
{
    const std::scoped_lock lock(g_mutex);
    return Find(name);
}

void CSingletonTool::InitSingletonList()
{
    const std::scoped_lock lock(g_mutex);
    while (!g_singletons.empty()) {
        const Singleton newest = std::move(g_singletons.back());
        g_singletons.pop_back();
    }
}

CSingletonBase& CSingletonTool::FindOrRegister(const CString& name,
                                               const std::function<std::unique_ptr<CSingletonBase>()>& create)
{
    const std::scoped_lock lock(g_mutex);
    if (CSingletonBase* existing = Find(name))
        return *existing;
    return *g_singletons.emplace_back(Singleton{name, create()}).object;
}
