// A 220 kV outdoor substation: line bays north of a tubular bus, transformer bays and the control building south of it.
#include "tests/support/packages/equipment_design.h"
#include "tests/support/packages/ifc_text.h"

namespace test_support {
namespace {

// The layout is in metres.
constexpr double kBayWidth = 14;
constexpr double kGantryHeight = 14;
// Beyond the last device of a line bay, which stands at 32, and inside the fence at 48.
constexpr double kGantryY = 36;
constexpr double kYardDepth = 96;
constexpr double kBuildingY = -39;

constexpr Rgb kConcrete{176, 176, 168};
constexpr Rgb kSteel{231, 235, 218};
constexpr Rgb kPlaster{228, 222, 208};
constexpr std::array kPhaseColors{Rgb{250, 210, 1}, Rgb{48, 132, 70}, Rgb{204, 6, 5}};

struct BayItem
{
    EquipmentDesign (*design)(Rgb);
    double distance; ///< from the bus
};

// Ordered from the bus outwards, since AddBay leads each conductor past the items in this order.
const std::vector<BayItem> kLineBay{{Disconnector, 8},        {Breaker, 14},
                                    {CurrentTransformer, 19}, {Disconnector, 24},
                                    {VoltageTransformer, 29}, {Arrester, 32}};
const std::vector<BayItem> kTransformerBay{
    {Disconnector, 8}, {Breaker, 13}, {CurrentTransformer, 17}, {Transformer, 25}};

/// The two pieces of a system's code stand for its group and for itself.
struct SystemName
{
    CString code;
    CString group;
    CString name;
};

/// An A-frame of two tubes under the peak for the ground wire.
std::vector<CIfcText::Rod> GantryColumn()
{
    const osg::Vec3d head(0, 0, kGantryHeight);
    // The tie sits at half height, where the legs, 3.2 m apart on the ground, are 1.6 m apart, so
    // its ends meet them.
    return {{{0, -1.6, 0}, head, 0.19},
            {{0, 1.6, 0}, head, 0.19},
            {{0, -0.8, kGantryHeight / 2}, {0, 0.8, kGantryHeight / 2}, 0.1},
            {head, head + osg::Vec3d(0, 0, 4), 0.14}};
}

/// A triangular truss over one bay.
std::vector<CIfcText::Rod> GantryBeam()
{
    constexpr int kPanels = 10;
    const osg::Vec3d top(0, 0, 1), span(kBayWidth, 0, 0), panel = span / kPanels;
    // The top chord is half a panel, 0.7 m, shorter at each end, because the diagonals meet it
    // above the middle of the panels.
    std::vector<CIfcText::Rod> rods{{top + panel / 2, top + span - panel / 2, 0.06}};
    for (const osg::Vec3d& chord : {osg::Vec3d(0, -0.5, 0), osg::Vec3d(0, 0.5, 0)}) {
        rods.push_back({chord, chord + span, 0.06});
        // In each panel two diagonals rise from the lower chord to one point on the top chord.
        // With ten panels and two lower chords the beam has 43 rods.
        for (int i = 0; i < kPanels; ++i) {
            rods.push_back({chord + panel * i, top + panel * (i + 0.5), 0.03});
            rods.push_back({chord + panel * (i + 1), top + panel * (i + 0.5), 0.03});
        }
    }
    return rods;
}

// Writes the substation project, children first, and gathers the yard's IFC model on the way.
// m_serial counts the equipment and decides its code, its colour and most of its defects, so a
// change in the order of the Add calls moves all of these. An object makes one package only,
// because Finish moves it out.
class CSampleSubstation : CSampleBuilder
{
public:
    CSampleSubstation(const CString& name, const SampleOptions& options)
        : CSampleBuilder(GimRootType::Substation, name, options), m_bayCount(IsSmall()                             ? 4
                                                                             : options.size == SampleSize::Quarter ? 5
                                                                                                                   : 20)
    {
    }

    CPackageBuilder MakeStation()
    {
        // The bus takes serials 0 to 5 in a small sample, so the first line bay starts at 6.
        QStringList switchyard{AddBus()}, transformers;
        for (int bay = 0; bay < m_bayCount; ++bay) {
            switchyard.append(
                AddBay({u"AD_01"_s, u"220kV系统"_s, u"%1号出线间隔"_s.arg(bay + 1)}, kLineBay, BayX(bay), 1));
            // Every third line bay faces a transformer bay across the bus: of 4 bays, 0 and 3 do,
            // and these are named 1 and 2.
            if (bay % 3 == 0)
                transformers.append(AddBay({u"BA_01"_s, u"主变系统"_s, u"%1号主变间隔"_s.arg(bay / 3 + 1)},
                                           kTransformerBay, BayX(bay), -1));
        }
        // A braced list is evaluated from left to right, so the protection panels get their
        // serials before the earthing.
        const QStringList units{AddUnit(u"1"_s, u"220kV配电装置"_s, switchyard),
                                AddUnit(u"2"_s, u"主变压器区"_s, transformers),
                                AddUnit(u"Y"_s, u"公用设施"_s, {AddProtection(), AddEarthing()})};
        AddYard();
        // The bays and the bus have put their footings into m_yard, so Finish must wait for them
        // and for AddYard.
        const QStringList civilWorks{m_package.AddBytes(u"主控楼.ifc"_s, ControlBuilding()),
                                     m_package.AddBytes(u"构支架及基础.ifc"_s, m_yard.Finish())};

        const CString family = Family(
            u"工程名称=%1;建设地点=东山镇;电压等级=AC220kV;设计阶段=施工图;设计单位=示例电力设计院;高压侧出线规模=4/"
            u"6回;"
            "主变压器规模=2/3×180MVA;高压侧配电装置接线形式=本期及远期双母线;高压侧配电装置布置形式=户外软母线"_s.arg(
                m_package.Header().fileName),
            true);
        return Finish(Cbm(Level(u"F1System"_s, family)
                              .List(gim_link::kSubSystem, units)
                              .List(gim_link::kIfc, civilWorks, u"IFC.NUM"_s)));
    }

    CPackageBuilder MakeDevice() { return Finish(AddEquipment(Transformer(kSilverGrey), u"1号"_s, {})); }

private:
    CString Cbm(const EntryText& text) { return m_package.Add(u"*.cbm"_s, text); }

    CString Family(const CString& attributes, bool isChosen = false)
    {
        return AddFamily(u"CBM"_s, attributes, IsFaulty(isChosen));
    }

    CPackageBuilder Finish(const CString& first)
    {
        m_package.Add(u"project.cbm"_s, {u"BLHA=31.7512,117.2036,1,15"_s, u"TYPE=TS"_s, u"SUBSYSTEM="_s + first});
        return std::move(m_package);
    }

    // Centres the bays on X = 0: 4 bays lie at -21, -7, 7 and 21.
    double BayX(int bay) const { return (bay - (m_bayCount - 1) / 2.) * kBayWidth; }
    // Leaves the width of one bay free at either end: 84 m for 4 bays.
    double YardWidth() const { return (m_bayCount + 2) * kBayWidth; }

    /// The colour of the equipment that is added next.
    Rgb Paint(Rgb standard) const { return IsFaulty(m_serial % 17 == 6) ? kWrongColor : standard; }

    CString AddPartDevice(const CString& name, const CString& attributes, const std::vector<Placed>& solids)
    {
        // The serial still belongs to the equipment in work; in a small sample, 7 is the breaker
        // of the first line bay.
        const CString family =
            AddFamily(u"DEV"_s, attributes + u";生产厂家=示例电气"_s, IsFaulty(m_serial == 7 && name == u"灭弧室"));
        return AddDevice(EntryText().Set(gim_key::kSymbolName, name), family, solids);
    }

    /// The sub-devices of the equipment's device, with their names.
    std::vector<std::pair<CString, Placed>> AddParts(const EquipmentDesign& design)
    {
        std::vector<std::pair<CString, Placed>> parts;
        std::vector<PartDesign> designs = design.parts;
        constexpr size_t kPartsOfLargeSamples = 15;
        // Fills the equipment of larger samples up to 15 parts; each added box sits 60 mm above
        // the one before.
        while (!IsSmall() && designs.size() < kPartsOfLargeSamples)
            designs.push_back({u"附件"_s, u"型号=FJ-1"_s,
                               CModelText().Add(u"Cuboid L=230 W=230 H=20"_s, At(115, 115, -20), kSilverGrey),
                               At(200, 0, 200 + 60. * double(designs.size()))});
        for (const PartDesign& part : designs) {
            std::vector<Placed> solids{AddModel(part.model.ToBytes(), kSilverGrey)};
            // The cover goes before the XML model. Being an .stl, it gets its colour from the
            // .phm, where AddAssembly leaves the colour of a .mod empty.
            if (!IsSmall())
                solids.insert(solids.begin(),
                              AddAssembly(m_package.AddBytes(u"*.stl"_s, CoverMesh(++m_meshCount)), kSilverGrey));
            parts.push_back({part.name, {AddPartDevice(part.name, part.attributes, solids), part.placement}});
        }
        return parts;
    }

    // Enters each part twice: as a sub-device in the .dev and as a PARTINDEX object below the
    // F4System object, both naming the same part device. The design already has its colour, so the
    // caller must ask Paint before this call raises m_serial.
    CString AddEquipment(const EquipmentDesign& design, const CString& owner, const osg::Matrixd& placement,
                         const CString& moreAttributes = {})
    {
        std::vector<Placed> subDevices;
        QStringList parts;
        for (const auto& [name, subDevice] : AddParts(design)) {
            subDevices.push_back(subDevice);
            // This family has one attribute, which AddFamily leaves in place even when defects are
            // everywhere.
            parts.append(Cbm(Level(u"PARTINDEX"_s, Family(u"部件名称="_s + name))
                                 .Set(gim_key::kPartName, name)
                                 .Set(gim_link::kObjectModel, subDevice.name)));
        }
        const bool lacksModel = HasSomeDefects() && (m_serial == 19 || m_serial == 37);
        // No entry called lost.mod is added, so under Some these two devices refer to a missing
        // model.
        const Placed model =
            lacksModel ? AddAssembly(u"lost.mod"_s, kSilverGrey) : AddModel(design.model.ToBytes(), kSilverGrey);
        // With no further attributes the text ends in a semicolon, which AddFamily skips as an
        // empty part.
        const CString common =
            AddFamily(u"DEV"_s, design.attributes + u";生产厂家=示例电气;物料编码=500001234;"_s + moreAttributes,
                      IsFaulty(m_serial % 23 == 8));
        const CString device =
            AddDevice(EntryText().Set(gim_key::kSymbolName, design.name).Set(gim_key::kType, design.type), common,
                      {model}, subDevices);

        // Three digits, counted from 1: serial 6 becomes GS007.
        const CString code = u"GS%1"_s.arg(m_serial + 1, 3, 10, QChar(u'0'));
        const CString family = Family(
            u"工程中名称=%1%2;建设期次=一期;电网工程标识系统编码=%3;调度编码=%4;实物ID=0100%4;模型分类名称=%2;%5"_s.arg(
                owner, design.name, code, Number(2200 + m_serial), moreAttributes),
            m_serial % 19 == 9);
        const bool lacksCode = HasSomeDefects() && (m_serial == 11 || m_serial == 26);
        // Everything above works with the old serial; what follows may only use the code made from
        // it.
        ++m_serial;
        return Cbm(Object(u"F4System"_s, family, device, placement)
                       .Set(gim_key::kClassName, lacksCode ? CString() : code + u' ' + design.name)
                       .List(gim_link::kSubDevice, parts));
    }

    CString AddSystem(const SystemName& system, const QStringList& equipment)
    {
        // Ends in an open 系统名称=, which the two families below complete with the group's and the
        // system's name.
        const CString attributes = u"电压等级=AC220kV;系统名称="_s;
        return Cbm(
            EntryText{u"ENTITYNAME=F3System"_s, u"SYSTEMNAME1="_s + system.group, u"SYSTEMNAME2="_s + system.name}
                .Set(gim_key::kClassName, system.code)
                .Set(u"BASEFAMILY1"_s, Family(attributes + system.group))
                .Set(u"BASEFAMILY2"_s, Family(attributes + system.name, system.name == u"2号出线间隔"))
                .List(gim_link::kSubSystem, equipment));
    }

    CString AddUnit(const CString& code, const CString& name, const QStringList& systems)
    {
        const CString family = Family(u"单元名称=%1;电压等级=AC220kV;名称=%1"_s.arg(name), code == u"2");
        return Cbm(Level(u"F2System"_s, family).Set(gim_key::kClassName, code).List(gim_link::kSubSystem, systems));
    }

    void AddFooting(const CString& owner, double x, double y, const osg::Vec2d& size)
    {
        // Reaches from 1.6 m below the ground to 0.15 m above it.
        m_yard.AddBox(u"IFCFOOTING"_s, owner + u"基础"_s, u"独立基础"_s, {x, y, -1.6}, {size.x(), size.y(), 1.75},
                      kConcrete);
    }

    /// `side` is 1 north of the bus and -1 south of it.
    CString AddBay(const SystemName& bay, const std::vector<BayItem>& items, double x, int side)
    {
        const CString& owner = bay.name;
        QStringList equipment;
        for (const BayItem& item : items) {
            // Paint looks at the serial that AddEquipment will use for this same item below.
            const EquipmentDesign design = item.design(Paint(kSilverGrey));
            const double y = side * item.distance;
            // Devices are placed in millimetres, while the footings and the rest of the yard stay
            // in metres.
            equipment.append(AddEquipment(design, owner, At(x * 1000, y * 1000, 0)));
            // Three footings, one for each phase, unless the footing is wider than the phase
            // spacing; then a single one is enough.
            const int outer = design.footing.x() * 1000 > kPhaseSpacing ? 0 : 1;
            for (int phase = -outer; phase <= outer; ++phase)
                AddFooting(design.name, x + phase * kPhaseSpacing / 1000, y, design.footing);
        }
        for (int phase = 0; phase < 3; ++phase) {
            const double offset = (phase - 1) * kPhaseSpacing;
            // The offset counts along Y as well, so the three phases leave the bus at different
            // places instead of all on its axis.
            std::vector<osg::Vec3d> points{{offset, offset, kBusHeight}};
            for (const BayItem& item : items)
                points.emplace_back(offset, side * item.distance * 1000, kTerminalHeight);
            // To the north the conductor ends at the gantry beam. To the south its last point
            // moves in to 70 % of the phase spacing, 900 mm back towards the bus and 1000 mm up.
            if (side > 0)
                points.emplace_back(offset, kGantryY * 1000, kGantryHeight * 1000);
            else
                points.back() += osg::Vec3d(-0.3 * offset, 900, 1000);
            equipment.append(AddEquipment(FlexibleConductor(points, Paint(kPhaseColors[size_t(phase)])), owner,
                                          At(x * 1000, 0, 0), u"PHASE=相序="_s + u"ABC"_s[phase]));
        }
        return AddSystem(bay, equipment);
    }

    CString AddBus()
    {
        // The bus is 2 m longer than the bays are wide: 58 m for 4 bays.
        QStringList equipment{
            AddEquipment(TubularBus((m_bayCount * kBayWidth + 2) * 1000, Paint(kSilverGrey)), u"220kV"_s, {})};
        // Supports stand on the borders of the bays, one more than there are bays: 4 bays need 5,
        // from -28 to 28.
        for (int i = 0; i <= m_bayCount; ++i) {
            const double x = BayX(i) - kBayWidth / 2;
            equipment.append(AddEquipment(BusSupport(Paint(kSilverGrey)), u"%1号"_s.arg(i + 1), At(x * 1000, 0, 0)));
            AddFooting(u"母线支架"_s, x, 0, {1.8, 1.8});
        }
        return AddSystem({u"AD_02"_s, u"220kV系统"_s, u"220kV母线"_s}, equipment);
    }

    CString AddProtection()
    {
        QStringList panels;
        // The panels stand 900 mm apart at a height of 300, the top of the control building's
        // floor slab.
        for (int bay = 0; bay < m_bayCount; ++bay)
            panels.append(AddEquipment(ProtectionPanel(Paint({215, 215, 215})), u"%1号出线"_s.arg(bay + 1),
                                       At((bay - m_bayCount / 2.) * 900, kBuildingY * 1000, 300)));
        return AddSystem({u"CB_01"_s, u"二次系统"_s, u"继电保护"_s}, panels);
    }

    CString AddEarthing()
    {
        // Stays 2 m inside the fence on each side.
        const osg::Vec2d size = osg::Vec2d(YardWidth() - 4, kYardDepth - 4) * 1000;
        return AddSystem({u"XA_01"_s, u"辅助系统"_s, u"防雷接地"_s},
                         {AddEquipment(EarthGrid(size, Paint({49, 127, 67})), {}, {})});
    }

    void AddYard()
    {
        const double width = YardWidth();
        m_yard.AddBox(u"IFCSLAB"_s, u"碎石地坪"_s, u"场地"_s, {0, 0, -0.2}, {width, kYardDepth, 0.2}, {150, 156, 140});
        m_yard.AddBox(u"IFCSLAB"_s, u"站内道路"_s, u"道路"_s, {0, -31.5, 0}, {width - 1, 4, 0.05}, {104, 108, 94});
        for (const int side : {-1, 1}) {
            m_yard.AddBox(u"IFCWALL"_s, u"围墙"_s, u"围墙"_s, {0, side * kYardDepth / 2, 0}, {width, 0.3, 2.3},
                          kPlaster);
            m_yard.AddBox(u"IFCWALL"_s, u"围墙"_s, u"围墙"_s, {side * width / 2, 0, 0}, {0.3, kYardDepth, 2.3},
                          kPlaster);
        }
        // Columns stand on the borders of the bays, and each beam runs from its column to the
        // next, so the last column has none.
        for (int i = 0; i <= m_bayCount; ++i) {
            const double x = BayX(i) - kBayWidth / 2;
            AddFooting(u"构架"_s, x, kGantryY, {2, 4.6});
            m_yard.AddFrame(u"IFCCOLUMN"_s, u"构架柱"_s, u"构架"_s, {x, kGantryY, 0}, GantryColumn(), kSteel);
            // Every second column carries a rod that goes on from the peak at 18 m up to 26 m,
            // thinner in its upper half.
            if (i % 2 == 0)
                m_yard.AddFrame(u"IFCCOLUMN"_s, u"避雷针"_s, u"构架"_s, {x, kGantryY, kGantryHeight + 4},
                                {{{}, {0, 0, 4}, 0.08}, {{0, 0, 4}, {0, 0, 8}, 0.035}}, kSteel);
            if (i < m_bayCount)
                m_yard.AddFrame(u"IFCBEAM"_s, u"构架梁"_s, u"构架"_s, {x, kGantryY, kGantryHeight}, GantryBeam(),
                                kSteel);
        }
    }

    static QByteArray ControlBuilding()
    {
        CIfcText building(u"主控楼"_s);
        building.AddBox(u"IFCSLAB"_s, u"地面"_s, u"楼板"_s, {0, kBuildingY, 0}, {24, 9, 0.3}, kConcrete);
        // The roof lies on the walls: 0.3 m of floor and 4.5 m of wall make 4.8.
        building.AddBox(u"IFCSLAB"_s, u"屋面"_s, u"楼板"_s, {0, kBuildingY, 4.8}, {25, 10, 0.3}, {96, 116, 140});
        for (const int side : {-1, 1}) {
            // With walls 0.3 m thick, 4.35 here and 11.85 below put the outer faces flush with the
            // 24 by 9 m slab. The gables are 8.4 m long to fit between the long walls.
            const double y = kBuildingY + side * 4.35;
            building.AddBox(u"IFCFOOTING"_s, u"条形基础"_s, u"条形基础"_s, {0, y, -1.5}, {25, 1.2, 1.5}, kConcrete);
            building.AddBox(u"IFCWALL"_s, u"纵墙"_s, u"墙体"_s, {0, y, 0.3}, {24, 0.3, 4.5}, kPlaster);
            building.AddBox(u"IFCWALL"_s, u"山墙"_s, u"墙体"_s, {side * 11.85, kBuildingY, 0.3}, {0.3, 8.4, 4.5},
                            kPlaster);
            // Doors and windows are boxes 0.4 m deep in a wall of 0.3 m, so they stand out by 0.05
            // m on both faces.
            building.AddBox(u"IFCPLATE"_s, u"门"_s, u"门窗"_s, {0, y, 0.3}, {1.8, 0.4, 2.6}, {90, 96, 104});
            for (const double x : {-9, -5, 5, 9})
                building.AddBox(u"IFCPLATE"_s, u"窗"_s, u"门窗"_s, {x, y, 1.5}, {2.1, 0.4, 1.6}, {110, 160, 200});
        }
        return building.Finish();
    }

    int m_bayCount;
    int m_serial = 0; ///< of the equipment that is added next
    // Gives each cover mesh a number of its own.
    unsigned m_meshCount = 0;
    CIfcText m_yard{u"配电装置场地"_s};
};

} // namespace

CPackageBuilder MakeSampleSubstation(const SampleOptions& options)
{
    return CSampleSubstation(u"东山220kV变电站"_s, options).MakeStation();
}

CPackageBuilder MakeSampleDevice()
{
    return CSampleSubstation(u"220kV主变压器"_s, {}).MakeDevice();
}

} // namespace test_support
