// Writes an IFC file of coloured boxes and frames, in metres, with one site, one building and one storey.
#pragma once

#include "tests/support/packages/sample_builder.h"

namespace test_support {

class CIfcText
{
public:
    struct Rod
    {
        osg::Vec3d from;
        osg::Vec3d to;
        double radius;
    };

    explicit CIfcText(CString building);

    /// `type` is "IFCWALL" or another building element; `base` is the centre of the box's bottom face.
    void AddBox(const CString& type, const CString& name, const CString& category, const osg::Vec3d& base,
                const osg::Vec3d& size, Rgb color);
    /// One element made of round rods, which are given relative to `base`.
    void AddFrame(const CString& type, const CString& name, const CString& category, const osg::Vec3d& base,
                  const std::vector<Rod>& rods, Rgb color);
    /// Closes the file.
    QByteArray Finish();

private:
    /// Returns the new entity's reference.
    CString Add(const CString& entity);
    CString AddObject(const CString& type, const CString& arguments);
    CString AddPlacement(const osg::Vec3d& position, const CString& axes = u"$,$"_s);
    CString AddDirection(const osg::Vec3d& direction);
    /// `profile` has "%1" for its centre.
    CString AddExtrusion(const CString& profile, const CString& placement, double length, const CString& style);
    CString AddStyle(Rgb color);
    void AddProduct(const CString& type, const CString& name, const CString& category, const osg::Vec3d& base,
                    const QStringList& solids);

    CString m_building;
    CString m_data;
    int m_count = 0;
    CString m_origin;
    CString m_context;
    QStringList m_products;
};

} // namespace test_support
