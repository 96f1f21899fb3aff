// Lets a plug-in set how a view draws its models.
#pragma once

#include "host/framework/bundle_context.h"

class IOsgViewPort;

class IViewAttributesService : public sof::framework::IService
{
public:
    static inline const CString kName = u"service_viewAttributeservice"_s;

    /// The one attribute, and its values.
    static inline const CString kShading = u"着色"_s;
    static inline const CString kShaded = u"着色"_s;
    static inline const CString kWireframe = u"线框"_s;

    /// False for an unknown attribute or value.
    virtual bool SetAttribute(IOsgViewPort& view, const CString& attribute, const CString& value) = 0;
};

void RegisterViewAttributesService(sof::framework::CBundleContext& context);
