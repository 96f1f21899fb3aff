/*
 * Collects the entities of an IFC file as text and wraps them in header and footer at the end.
 * Every entity goes through Add, which numbers it and returns its "#n" reference, so whatever is
 * referred to is added first. The constructor writes the shared origin and context, AddBox and
 * AddFrame add products and remember their references, and Finish builds the project tree and
 * hangs those products on the storey.
 */
#include "tests/support/packages/ifc_text.h"

#include <QCryptographicHash>

namespace test_support {
namespace {

// Writes each UTF-16 unit as four hex digits, so "体" becomes 4F53. The file stays plain ASCII, and
// an apostrophe in a name, as 0027, can't end the string early.
CString Quoted(const CString& text)
{
    CString digits;
    for (const QChar c : text)
        digits += u"%1"_s.arg(int(c.unicode()), 4, 16, QChar(u'0')).toUpper();
    return uR"('\X2\%1\X0\')"_s.arg(digits);
}

// The fixed format always has a decimal point and never an exponent, as a real in this file format
// needs: 3 becomes "3.000". Lengths are in metres, so they are rounded to the millimetre.
CString Real(double value)
{
    return CString::number(value, 'f', 3);
}

} // namespace

CIfcText::CIfcText(CString building) : m_building(std::move(building))
{
    m_origin = AddPlacement({});
    m_context = Add(u"IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,%1,$)"_s.arg(m_origin));
}

CString CIfcText::Add(const CString& entity)
{
    const CString reference = u"#%1"_s.arg(++m_count);
    m_data += reference + u"= "_s + entity + u";\n"_s;
    return reference;
}

CString CIfcText::AddObject(const CString& type, const CString& arguments)
{
    // An IFC identifier has 22 characters from a base-64 alphabet with _ and $ in place of + and
    // /. It holds 128 bits, so the first character must be 0 to 3; here it is 0, followed by 21
    // from the hash. The count grows with every entity, which varies the hash input, and the same
    // calls give the same file.
    const QByteArray hash = QCryptographicHash::hash((m_building + Number(m_count)).toUtf8(), QCryptographicHash::Md5);
    const CString guid = u'0' + CString::fromLatin1(hash.toBase64().left(21).replace('+', '_').replace('/', '$'));
    return Add(u"%1('%2',$,%3)"_s.arg(type, guid, arguments));
}

CString CIfcText::AddPlacement(const osg::Vec3d& position, const CString& axes)
{
    const CString point =
        Add(u"IFCCARTESIANPOINT((%1,%2,%3))"_s.arg(Real(position.x()), Real(position.y()), Real(position.z())));
    return Add(u"IFCAXIS2PLACEMENT3D(%1,%2)"_s.arg(point, axes));
}

CString CIfcText::AddDirection(const osg::Vec3d& direction)
{
    return Add(u"IFCDIRECTION((%1,%2,%3))"_s.arg(Real(direction.x()), Real(direction.y()), Real(direction.z())));
}

CString CIfcText::AddStyle(Rgb color)
{
    const CString rgb = Add(
        u"IFCCOLOURRGB($,%1,%2,%3)"_s.arg(Real(color.red / 255.), Real(color.green / 255.), Real(color.blue / 255.)));
    const CString rendering = Add(u"IFCSURFACESTYLERENDERING(%1,0.,$,$,$,$,$,$,.NOTDEFINED.)"_s.arg(rgb));
    return Add(u"IFCSURFACESTYLE($,.BOTH.,(%1))"_s.arg(rendering));
}

CString CIfcText::AddExtrusion(const CString& profile, const CString& placement, double length, const CString& style)
{
    const CString centre = Add(u"IFCAXIS2PLACEMENT2D(%1,$)"_s.arg(Add(u"IFCCARTESIANPOINT((0.,0.))"_s)));
    // Fills the "%1" that the caller left in the profile.
    const CString area = Add(profile.arg(centre));
    const CString up = AddDirection(osg::Z_AXIS);
    const CString solid = Add(u"IFCEXTRUDEDAREASOLID(%1,%2,%3,%4)"_s.arg(area, placement, up, Real(length)));
    // The colour refers to the solid and not the other way round, so only the solid's reference is
    // returned.
    Add(u"IFCSTYLEDITEM(%1,(%2),$)"_s.arg(solid, style));
    return solid;
}

void CIfcText::AddProduct(const CString& type, const CString& name, const CString& category, const osg::Vec3d& base,
                          const QStringList& solids)
{
    const CString body =
        Add(u"IFCSHAPEREPRESENTATION(%1,'Body','SweptSolid',(%2))"_s.arg(m_context, solids.join(u',')));
    const CString shape = Add(u"IFCPRODUCTDEFINITIONSHAPE($,$,(%1))"_s.arg(body));
    const CString placement = Add(u"IFCLOCALPLACEMENT($,%1)"_s.arg(AddPlacement(base)));
    m_products.append(AddObject(type, u"%1,$,%2,%3,%4,$,$"_s.arg(Quoted(name), Quoted(category), placement, shape)));
}

void CIfcText::AddFrame(const CString& type, const CString& name, const CString& category, const osg::Vec3d& base,
                        const std::vector<Rod>& rods, Rgb color)
{
    const CString style = AddStyle(color);
    QStringList solids;
    for (const auto& [from, to, radius] : rods) {
        osg::Quat turn;
        // Turns the Z axis, along which the profile is extruded, into the rod's direction. The X
        // axis is turned with it and so stays perpendicular. A rod from the origin to (3, 0, 4)
        // gets axis (0.6, 0, 0.8) and length 5. Its ends must differ, or there is no direction.
        turn.makeRotate(osg::Vec3d(osg::Z_AXIS), to - from);
        const CString axis = AddDirection(turn * osg::Z_AXIS);
        const CString placement = AddPlacement(from, axis + u',' + AddDirection(turn * osg::X_AXIS));
        solids.append(AddExtrusion(u"IFCCIRCLEPROFILEDEF(.AREA.,$,%1,"_s + Real(radius) + u')', placement,
                                   (to - from).length(), style));
    }
    AddProduct(type, name, category, base, solids);
}

void CIfcText::AddBox(const CString& type, const CString& name, const CString& category, const osg::Vec3d& base,
                      const osg::Vec3d& size, Rgb color)
{
    const CString profile = u"IFCRECTANGLEPROFILEDEF(.AREA.,$,%1,"_s + Real(size.x()) + u',' + Real(size.y()) + u')';
    AddProduct(type, name, category, base, {AddExtrusion(profile, m_origin, size.z(), AddStyle(color))});

    const CString volume = Add(u"IFCPROPERTYSINGLEVALUE(%1,$,IFCVOLUMEMEASURE(%2),$)"_s.arg(
        Quoted(u"体积"_s), Real(size.x() * size.y() * size.z())));
    const CString set = AddObject(u"IFCPROPERTYSET"_s, u"%1,$,(%2)"_s.arg(Quoted(u"尺寸"_s), volume));
    // Refers to the box through the last product, so this must follow its AddProduct before
    // another product is added.
    AddObject(u"IFCRELDEFINESBYPROPERTIES"_s, u"$,$,(%1),%2"_s.arg(m_products.last(), set));
}

// Call it once, after the last product: it adds the project entities to the same data, and a
// second call would repeat them.
QByteArray CIfcText::Finish()
{
    const CString units = Add(u"IFCUNITASSIGNMENT((%1))"_s.arg(Add(u"IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)"_s)));
    CString parent = AddObject(u"IFCPROJECT"_s, u"%1,$,$,$,$,(%2),%3"_s.arg(Quoted(u"变电站土建"_s), m_context, units));
    const std::array<CString, 3> levels[] = {{u"IFCSITE"_s, u"站区"_s, u"$,$,$,$,$"_s},
                                             {u"IFCBUILDING"_s, m_building, u"$,$,$"_s},
                                             {u"IFCBUILDINGSTOREY"_s, u"地面层"_s, u"0."_s}};
    // Each level is attached to the one before, so after the loop `parent` is the storey, which
    // then receives the products.
    for (const auto& [type, name, rest] : levels) {
        const CString placement = Add(u"IFCLOCALPLACEMENT($,%1)"_s.arg(m_origin));
        const CString level = AddObject(type, u"%1,$,$,%2,$,$,.ELEMENT.,%3"_s.arg(Quoted(name), placement, rest));
        AddObject(u"IFCRELAGGREGATES"_s, u"$,$,%1,(%2)"_s.arg(parent, level));
        parent = level;
    }
    AddObject(u"IFCRELCONTAINEDINSPATIALSTRUCTURE"_s, u"$,$,(%1),%2"_s.arg(m_products.join(u','), parent));
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
           "FILE_NAME('','2024-05-20T09:30:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n" +
           m_data.toUtf8() + "ENDSEC;\nEND-ISO-10303-21;\n";
}

} // namespace test_support
