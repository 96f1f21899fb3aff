// What the sample packages share: families, devices, XML models, and the choice of which objects are faulty.
#pragma once

#include "tests/support/packages/sample_packages.h"

namespace test_support {

CString Number(double value);
osg::Matrixd At(double x, double y, double z);

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    CString Text() const { return u"%1,%2,%3"_s.arg(red).arg(green).arg(blue); }
};

inline constexpr Rgb kWrongColor{255, 128, 0};

/// The text of an XML model, in millimetres.
class CModelText
{
public:
    /// `shape` is a tag with its attributes: `Cylinder R=50 H=200`.
    CModelText& Add(const CString& shape, const osg::Matrixd& placement, Rgb color);
    /// A round bar between two points.
    CModelText& Rod(const osg::Vec3d& from, const osg::Vec3d& to, double radius, Rgb color);
    QByteArray ToBytes() const;

private:
    CString m_entities;
    int m_count = 0;
};

/// An entry that a device places.
struct Placed
{
    CString name;
    osg::Matrixd placement;
};

class CSampleBuilder
{
protected:
    CSampleBuilder(GimRootType kind, const CString& name, const SampleOptions& options);

    /// Whether an object has the defect that, among a few defects, only the chosen one has.
    bool IsFaulty(bool isChosen) const;
    bool HasSomeDefects() const { return m_options.defects == Defects::Some; }
    bool IsSmall() const { return m_options.size == SampleSize::Small; }

    /// `attributes` are "KEY=名称=value" or "名称=value", separated by ";". A faulty family lacks its second attribute.
    CString AddFamily(const CString& folder, const CString& attributes, bool isFaulty = false);
    /// A .phm with one model.
    Placed AddAssembly(const CString& model, Rgb color);
    Placed AddModel(const QByteArray& text, Rgb color)
    {
        return AddAssembly(m_package.AddBytes(u"*.mod"_s, text), color);
    }
    CString AddDevice(EntryText keys, const CString& family, const std::vector<Placed>& solids,
                      const std::vector<Placed>& subDevices = {});
    /// The keys of an object that has a family, a device and a place.
    static EntryText Object(const CString& entity, const CString& family, const CString& device,
                            const osg::Matrixd& placement = {});
    static EntryText Level(const CString& entity, const CString& family);

    SampleOptions m_options;
    CPackageBuilder m_package;
};

} // namespace test_support
