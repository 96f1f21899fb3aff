// Views of what line and substation models have in common: devices, their models, and families.
#pragma once

#include "host/gim/package/entry_text.h"
#include "host/gim/package/gim_file_reader.h"
#include "host/gim/wrappers/gim_base.h"

/// A .dev entry; its base family holds the common attributes.
class CGimDev : public CGimView
{
public:
    using CGimView::CGimView;

    CString GetSymbolName() const { return GetData(gim_key::kSymbolName); }
    void SetSymbolName(const CString& name) const { SetValue(gim_key::kSymbolName, name); }
};

/// The models of a device.
class CGimMod : public CGimView
{
public:
    using CGimView::CGimView;

    /// The "CODE" of the first model, which tells the kind of a crossed object.
    CString GetCode() const;
};

/// A FamNode, or any node with the data "FamDataNum", "KeyName0", "KeyEng0", "KeyValue0"…
class CGimFam : public CGimView
{
public:
    using CGimView::CGimView;

    int GetFamDataNum() const;
    FamDatum GetFamDataByIndex(int index) const;
    /// Chinese names are put in lower case; of two equal keys the later one counts.
    KeyValueMap GetFamDataMap(FamKeys keys) const;
};
