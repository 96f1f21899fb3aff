/*
 * Writes the pieces that the sample projects are made of: rounded numbers, XML models and the
 * entries around them. A model goes into a .mod entry, AddAssembly wraps it in a .phm, AddDevice
 * places assemblies and sub-devices in a .dev, and Object ties a device to a family and a place.
 * Each adding step returns the entry name that the next one writes down, so children are added
 * before their parents.
 */
#include "tests/support/packages/sample_builder.h"

namespace test_support {
namespace {

// Matrices are numbered from 0 in each list. A device with sub-devices and solids thus holds the
// same matrix key twice, and only its position shows which list it belongs to.
void AddPlaced(EntryText& text, const CString& key, const std::vector<Placed>& items)
{
    text.Set(key + u"S.NUM"_s, CString::number(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        text.Set(key + CString::number(i), items[i].name);
        text.Set(gim_key::kTransformMatrix + CString::number(i), MatrixText(items[i].placement));
    }
}

} // namespace

CString Number(double value)
{
    // Three decimals at most: 14.2404 gives 14.24 and 0.0002 gives 0, so small coefficients can't
    // be written this way.
    return CString::number(std::round(value * 1000) / 1000, 'g', 12);
}

osg::Matrixd At(double x, double y, double z)
{
    return osg::Matrixd::translate(x, y, z);
}

CModelText& CModelText::Add(const CString& shape, const osg::Matrixd& placement, Rgb color)
{
    QStringList words = shape.split(u' ');
    // Skips the tag and quotes each value, so R=50 becomes R="50". A value with a space in it
    // would be torn apart.
    for (CString& word : words | std::views::drop(1))
        word = word.replace(u'=', u"=\""_s) + u'"';
    m_entities += uR"(    <Entity ID="%1" Type="simple" Visible="True">
      <%2 />
      <TransformMatrix Value="%3" />
      <Color R="%4" G="%5" B="%6" A="100" />
    </Entity>
)"_s.arg(Number(++m_count), words.join(u' '), MatrixText(placement), Number(color.red), Number(color.green),
         Number(color.blue));
    return *this;
}

CModelText& CModelText::Rod(const osg::Vec3d& from, const osg::Vec3d& to, double radius, Rgb color)
{
    // OSG applies the left matrix first: the bar is turned from Z to its direction, then moved to
    // its start. From (0, 0, 0) to (0, 300, 400) H is 500.
    return Add(u"Cylinder R=%1 H=%2"_s.arg(Number(radius), Number((to - from).length())),
               osg::Matrixd::rotate(osg::Vec3d(0, 0, 1), to - from) * osg::Matrixd::translate(from), color);
}

QByteArray CModelText::ToBytes() const
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Device>\n  <Entities>\n" + m_entities.toUtf8() +
           "  </Entities>\n</Device>\n";
}

CSampleBuilder::CSampleBuilder(GimRootType kind, const CString& name, const SampleOptions& options)
    : m_options(options), m_package(kind)
{
    m_package.Header().fileName = name;
    if (options.defects != Defects::None)
        m_package.Header().designer.clear();
}

bool CSampleBuilder::IsFaulty(bool isChosen) const
{
    // Everywhere ignores the choice, and without defects the answer is no.
    return m_options.defects == Defects::Everywhere || (HasSomeDefects() && isChosen);
}

CString CSampleBuilder::AddFamily(const CString& folder, const CString& attributes, bool isFaulty)
{
    EntryText family;
    for (const CString& attribute : attributes.split(u';', Qt::SkipEmptyParts)) {
        // An attribute with one name gets it twice: 名称=value becomes 名称=名称=value. One with both
        // names stays as it is.
        const bool hasOneName = attribute.count(u'=') == 1;
        family.lines.append(hasOneName ? attribute.section(u'=', 0, 0) + u'=' + attribute : attribute);
    }
    // A family of one attribute keeps it even when faulty.
    if (isFaulty && family.lines.size() > 1)
        family.lines.removeAt(1);
    return m_package.Add(folder + u"/*.fam"_s, family);
}

Placed CSampleBuilder::AddAssembly(const CString& model, Rgb color)
{
    EntryText assembly;
    AddPlaced(assembly, gim_link::kSolidModel, {{model}});
    // An XML model of a substation keeps the colours of its own entities.
    const bool keepsOwnColors = m_package.Header().fileType == gim_file_type::kSubstation && model.endsWith(u".mod");
    return {m_package.Add(u"*.phm"_s, assembly.Set(u"COLOR0"_s, keepsOwnColors ? CString() : color.Text()))};
}

CString CSampleBuilder::AddDevice(EntryText keys, const CString& family, const std::vector<Placed>& solids,
                                  const std::vector<Placed>& subDevices)
{
    keys.Set(gim_key::kBaseFamilyPointer, family);
    AddPlaced(keys, gim_link::kSubDevice, subDevices);
    AddPlaced(keys, gim_link::kSolidModel, solids);
    return m_package.Add(u"*.dev"_s, keys);
}

EntryText CSampleBuilder::Object(const CString& entity, const CString& family, const CString& device,
                                 const osg::Matrixd& placement)
{
    return Level(entity, family)
        .Set(gim_link::kObjectModel, device)
        .Set(gim_key::kTransformMatrix, MatrixText(placement));
}

EntryText CSampleBuilder::Level(const CString& entity, const CString& family)
{
    return EntryText().Set(gim_key::kEntityName, entity).Set(gim_key::kBaseFamily, family);
}

} // namespace test_support
