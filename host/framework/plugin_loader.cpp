/*
 * Gets a plug-in's activator in two steps: LoadPluginLibrary resolves the entry function, and
 * CreateActivator calls it with a key. Either step gives a message for the user when it fails.
 */
#include "host/framework/plugin_loader.h"

#include <QLibrary>

namespace sof::framework {

toolkit::Result<CreateObjectFunction> LoadPluginLibrary(const CString& path)
{
    QLibrary library(path);
    // The returned function and the vtables of the objects it makes lie in the library, so they
    // need it mapped after this local object is gone.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer entry = library.resolve("createObject");
    if (!entry)
        return toolkit::Failure{u"无法加载插件：%1"_s.arg(library.errorString())};
    return reinterpret_cast<CreateObjectFunction>(entry);
}

toolkit::Result<std::unique_ptr<IBundleActivator>> CreateActivator(CreateObjectFunction createObject,
                                                                   const CString& key)
{
    std::unique_ptr<IObject> object(createObject(key.toStdWString().c_str()));
    // Null and an object of another type both fail the cast. The object is released only
    // afterwards, so a rejected one is still deleted here.
    if (!dynamic_cast<IBundleActivator*>(object.get()))
        return toolkit::Failure{u"插件未提供“%1”！"_s.arg(key)};
    return std::unique_ptr<IBundleActivator>(static_cast<IBundleActivator*>(object.release()));
}

} // namespace sof::framework
