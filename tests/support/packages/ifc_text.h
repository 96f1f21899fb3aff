// Writes an IFC file of coloured boxes, in metres, with one site, one building and one storey.
#pragma once

#include "tests/support/packages/sample_builder.h"

namespace test_support {

class CIfcText
{
public:
    explicit CIfcText(CString building);

    /// `type` is "IFCWALL" or another building element; `base` is the centre of the box's bottom face.
    void AddBox(const CString& type, const CString& name, const CString& category, const osg::Vec3d& base,
                const osg::Vec3d& size, Rgb color);
    /// Closes the file.
    QByteArray Finish();

private:
    /// Returns the new entity's reference.
    CString Add(const CString& entity);
    CString AddObject(const CString& type, const CString& arguments);
    CString AddPlacement(const osg::Vec3d& position);

    CString m_building;
    CString m_data;
    int m_count = 0;
    CString m_origin;
    CString m_context;
    QStringList m_products;
};

} // namespace test_support
