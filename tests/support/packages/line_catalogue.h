// The devices of the sample line: towers, foundations, strings, wires and fittings. Each is added on first use.
#pragma once

#include "tests/support/packages/sample_builder.h"
#include "tests/support/packages/tower_design.h"

namespace test_support {

class CLineCatalogue : protected CSampleBuilder
{
protected:
    using CSampleBuilder::CSampleBuilder;

    /// The length in metres from a string's origin down to its wire.
    static double StringLength(bool isGroundWire) { return isGroundWire ? 0.4 : 2.9; }
    static CString FoundationType(bool isTension) { return isTension ? u"DB3845"_s : u"TW1020"_s; }

    CString Tower(const TowerDesign& design, bool isFaulty);
    CString Foundation(bool isTension, bool isFaulty);
    CString String(bool isTension, bool isGroundWire, bool isFaulty);
    CString Wire(const CString& wireType);
    CString Damper();
    CString Spacer();

    CString AddLineDevice(const CString& type, const CString& symbol, const CString& attributes,
                          const std::vector<Placed>& solids, bool isFaulty);

private:
    CString Insulator(bool isFaulty);
    CString Fitting(const CString& type, const CString& name);
    CString Once(const CString& key, bool isFaulty, const std::function<CString()>& add);

    std::map<std::pair<CString, bool>, CString> m_devices;
};

} // namespace test_support
