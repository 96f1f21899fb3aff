/*
 * Creates the line's devices through the base class and hands out their references. Each public
 * step asks Once for a device by key and builds it only if that key, with the same faulty flag, is
 * new; String in turn asks for its fittings and discs the same way. AddLineDevice then joins the
 * family, the entry and the placed solids. Solids are modelled in millimetres, while their places
 * in a string are in metres.
 */
#include "tests/support/packages/line_catalogue.h"

namespace test_support {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kConcrete{192, 192, 192};
constexpr Rgb kGlass{193, 255, 255};
constexpr Rgb kGalvanised{208, 208, 208};

constexpr int kDiscCount = 16;
constexpr double kDiscHeight = 0.146;

} // namespace

// An empty entry means that the device hasn't been added yet. `add` may call Once again, as String
// does for its parts, and the reference survives that because a std::map doesn't move its entries
// when it grows; a vector or QHash would break it. All kinds of device share this map, so their
// keys must differ.
CString CLineCatalogue::Once(const CString& key, bool isFaulty, const std::function<CString()>& add)
{
    CString& device = m_devices[{key, isFaulty}];
    if (device.isEmpty())
        device = add();
    return device;
}

CString CLineCatalogue::AddLineDevice(const CString& type, const CString& symbol, const CString& attributes,
                                      const std::vector<Placed>& solids, bool isFaulty)
{
    const CString family = AddFamily(u"DEV"_s, u"TYPE=型号=%1;%2"_s.arg(symbol, attributes), isFaulty);
    return AddDevice(EntryText().Set(gim_key::kDeviceType, type).Set(gim_key::kSymbolName, symbol), family, solids);
}

CString CLineCatalogue::Tower(const TowerDesign& design, bool isFaulty)
{
    return Once(design.Type(), isFaulty, [&] {
        return AddLineDevice(u"TOWER"_s, design.Type(),
                             u"VOLTAGE=电压等级=AC220kV;TEXTURE=杆塔材质=角钢塔;TOWERTYPE=塔型="_s + design.Type(),
                             {AddModel(design.ModelText(), isFaulty ? kWrongColor : kWhite)}, isFaulty);
    });
}

CString CLineCatalogue::Foundation(bool isTension, bool isFaulty)
{
    return Once(FoundationType(isTension), isFaulty, [&] {
        const CString model =
            isTension ? u"type=台阶基础\nH1=2700\nH2=500\nH3=600\nb=1000\nB1=2400\nL1=2400\nB2=3800\nL2=3800\n"_s
                      : u"type=掏挖基础\nH1=3400\nH2=900\nH3=200\nd=1000\nD=2000\ne1=0\ne2=0\n"_s;
        return AddLineDevice(u"BASE"_s, FoundationType(isTension), u"CONCRETEGRADE=混凝土强度等级=C30"_s,
                             {AddModel(model.toUtf8(), isFaulty ? kWrongColor : kConcrete)}, isFaulty);
    });
}

CString CLineCatalogue::Insulator(bool isFaulty)
{
    return Once(u"INSULATOR"_s, isFaulty, [&] {
        const Rgb color = isFaulty ? kWrongColor : kGlass;
        // The disc hangs down from its origin and is 146 mm high, the same as kDiscHeight in
        // metres, so discs placed at that pitch touch. Change both together.
        const auto model = CModelText()
                               .Add(u"Cylinder R=40 H=146"_s, At(0, 0, -146), color)
                               .Add(u"TruncatedCone TR=50 BR=140 H=45"_s, At(0, 0, -115), color);
        return AddLineDevice(u"INSULATOR"_s, u"U120BP/146"_s,
                             u"CREEPAGEDISTANCE=爬电距离=450;MATERIAL=材质=2;STRUCTUREHEIGHT=结构高度=146;"
                             "RATEDLOAD=额定机械负荷=120"_s,
                             {AddModel(model.ToBytes(), color)}, isFaulty);
    });
}

CString CLineCatalogue::Fitting(const CString& type, const CString& name)
{
    // Decided before Once, because the result is part of the key.
    const bool isFaulty = IsFaulty(type == u"XGU-2");
    return Once(type, isFaulty, [&] {
        const Rgb color = isFaulty ? kWrongColor : kGalvanised;
        CModelText model;
        model.Rod({0, 0, 0}, {0, 0, -280}, 18, color);
        // Only the clamps, whose names end this way, get the plate at the lower end; the shackle
        // stays a bare rod.
        if (name.endsWith(u"线夹"))
            model.Add(u"Cuboid L=440 W=40 H=80"_s, At(0, 0, -290), color);
        return AddLineDevice(u"FITTINGS"_s, type, u"FAILINGLOAD=破坏荷重=120;NAME=名称="_s + name,
                             {AddModel(model.ToBytes(), color)}, isFaulty);
    });
}

CString CLineCatalogue::String(bool isTension, bool isGroundWire, bool isFaulty)
{
    const CString type = (isGroundWire ? u"BX-%1"_s : u"2%1D21-12"_s).arg(isTension ? u'N' : u'X');
    return Once(type, isFaulty, [&] {
        std::vector<Placed> parts{{Fitting(u"U-12"_s, u"U型挂环"_s)}};
        const int discs = isGroundWire ? 0 : kDiscCount;
        // The first disc starts below the 0.28 m shackle, and 16 discs of 0.146 m reach down to
        // 2.616 m. A ground wire's string has none.
        for (int i = 0; i < discs; ++i)
            parts.push_back({Insulator(isFaulty), At(0, 0, -0.28 - i * kDiscHeight)});
        const CString clamp = isTension ? Fitting(u"NY-400"_s, u"耐张线夹"_s)
                                        : Fitting(isGroundWire ? u"XGU-2"_s : u"XGU-5"_s, u"悬垂线夹"_s);
        // The clamp is 0.28 m long, so it is placed that much above the wire: a conductor's starts
        // at -2.62 and ends at -2.9. StringLength must leave room for the discs.
        parts.push_back({clamp, At(0, 0, 0.28 - StringLength(isGroundWire))});
        return AddLineDevice(u"STRING"_s, type,
                             u"VOLTAGE=电压等级=AC220kV;INSULATORTYPE=绝缘子型号=%1;SETTYPE=串类型=%2"_s.arg(
                                 isGroundWire ? u"无"_s : u"U120BP/146"_s, isTension ? u"耐张串"_s : u"悬垂串"_s),
                             parts, isFaulty);
    });
}

CString CLineCatalogue::Wire(const CString& wireType)
{
    // The values are name, cross-section, diameter, weight and strength, split at spaces, so a
    // name can't contain one. A wire type that isn't listed makes at() throw.
    static const std::map<CString, QStringList> wires{
        {u"CONDUCTOR"_s, u"JL/G1A-400/35 425.24 26.8 1347.5 103670"_s.split(u' ')},
        {u"GROUNDWIRE"_s, u"JLB40-150 148.07 15.75 696.7 90620"_s.split(u' ')},
        {u"OPGW"_s, u"OPGW-150 150 16.6 747 95000"_s.split(u' ')}};
    const bool isFaulty = IsFaulty(wireType == u"OPGW");
    return Once(wireType, isFaulty, [&] {
        const QStringList& data = wires.at(wireType);
        const CString model = u"TYPE=%1\nSECTIONALAREA=%2\nOUTSIDEDIAMETER=%3\nWIREWEIGHT=%4\nRATEDSTRENGTH=%5\n"_s.arg(
            data[0], data[1], data[2], data[3], data[4]);
        // When HasSomeDefects() holds, the ground wire gets an assembly in place of a model built
        // from its data, whatever isFaulty says.
        const Placed solid = HasSomeDefects() && wireType == u"GROUNDWIRE"
                                 ? AddAssembly(u"groundwire-lost.mod"_s, kWhite)
                                 : AddModel(model.toUtf8(), isFaulty ? kWrongColor : kWhite);
        return AddLineDevice(wireType, data[0],
                             u"SECTIONALAREA=截面积=%1;OUTSIDEDIAMETER=外径=%2;WIREWEIGHT=单位长度质量=%3;"
                             "RATEDSTRENGTH=额定拉断力=%4"_s.arg(data[1], data[2], data[3], data[4]),
                             {solid}, isFaulty);
    });
}

CString CLineCatalogue::Damper()
{
    return Once(u"DAMPER"_s, false, [&] {
        // A short hanger carries a 500 mm cable with a weight at each end; the weights reach 270
        // from the middle, 20 beyond the cable.
        const auto model = CModelText()
                               .Rod({0, 0, 0}, {0, 0, -100}, 12, kGalvanised)
                               .Rod({0, -250, -100}, {0, 250, -100}, 8, kGalvanised)
                               .Rod({0, -270, -100}, {0, -130, -100}, 32, kGalvanised)
                               .Rod({0, 130, -100}, {0, 270, -100}, 32, kGalvanised);
        // The key is always the one for a sound device, so IsFaulty is asked only when the damper
        // is first built.
        return AddLineDevice(u"DAMPER"_s, u"FRY-4/5"_s, u"MATCHEDCONDUCTORTYPE=适用导线型号=JL/G1A-400/35"_s,
                             {AddModel(model.ToBytes(), kGalvanised)}, IsFaulty(false));
    });
}

CString CLineCatalogue::Spacer()
{
    return Once(u"SPACER"_s, false, [&] {
        // The bar is lowered by half its height to centre it on the origin, and its 460 mm span
        // the 400 mm between the wires with 30 to spare at each end.
        const auto model = CModelText().Add(u"Cuboid L=460 W=50 H=50"_s, At(0, 0, -25), kGalvanised);
        return AddLineDevice(u"SPACER"_s, u"FJQ-405"_s,
                             u"BUNDLESPACING=分裂间距=400;MATCHEDCONDUCTORTYPE=适用导线型号=JL/G1A-400/35"_s,
                             {AddModel(model.ToBytes(), kGalvanised)}, IsFaulty(false));
    });
}

} // namespace test_support
