// A 220 kV double-circuit line that turns at its tension towers.
#include "tests/support/packages/line_catalogue.h"

namespace test_support {
namespace {

// X is the longitude and Y the latitude, matching east and north in Frame.
const osg::Vec2d kOrigin(117.205, 31.752);
// The sag in metres is K times the distances to both ends: a 300 m span hangs 0.00028 * 150 * 150
// = 6.3 m low in the middle.
constexpr double kConductorK = 0.00028;
constexpr double kGroundWireK = 0.00022;
constexpr double kBundleSpacing = 0.4;

/// A place in metres east, north and up of the origin, with Y turned along the line.
struct Frame
{
    osg::Vec3d position;
    // In degrees, counter-clockwise from north: 290 turns Y to about (0.94, 0.34).
    double angle = 0;

    osg::Vec3d ToSite(const osg::Vec3d& local) const
    {
        return position + osg::Quat(osg::DegreesToRadians(angle), osg::Z_AXIS) * local;
    }

    /// "latitude,longitude,height".
    CString Blh() const
    {
        // A flat approximation around the origin: 1108.82 m to the north add 0.01 degree. Nine
        // decimals keep about a tenth of a millimetre; the three of Number would be far too coarse
        // here.
        constexpr double kMetresPerDegreeNorth = 110'882, kMetresPerDegreeEast = 94'747;
        return u"%1,%2,%3"_s.arg(kOrigin.y() + position.y() / kMetresPerDegreeNorth, 0, 'f', 9)
            .arg(kOrigin.x() + position.x() / kMetresPerDegreeEast, 0, 'f', 9)
            .arg(Number(position.z()));
    }

    /// A package counts its angle so that 90 degrees leaves X pointing east.
    CString Blha() const { return Blh() + u',' + Number(angle + 90); }
};

// A tower on the route. PlanRoute fills in the geometry; the group and the strings stay empty
// until AddTowerGroup has written their entries.
struct Site
{
    int number = 0;
    Frame frame;
    TowerDesign design;
    double turn = 0;
    double span = 0; ///< to the next tower
    CString group;
    /// By hang point; the two differ on a tension tower.
    QStringList backStrings;
    // Like backStrings, holds one name for each hang point in the order of HangPoints, so the same
    // index serves all three.
    QStringList frontStrings;

    /// `side` is -1 behind the tower and 1 in front.
    osg::Vec3d WireEnd(const HangPoint& point, int side, double stringLength) const
    {
        return point.position + StringDirection(side) * stringLength;
    }

    osg::Vec3d StringDirection(int side) const
    {
        // The frame's Y halves the turn at a tension tower. Half the turn more leads the front
        // string along the next span, half less leads the back string along the previous one: 12
        // degrees either way for a turn of 24. On other towers the string hangs straight down,
        // whatever the side.
        const osg::Quat halfTurn(osg::DegreesToRadians(side * turn / 2), osg::Z_AXIS);
        return design.isTension ? halfTurn * osg::Vec3d(0, side * 0.995, -0.1) : osg::Vec3d(0, 0, -1);
    }
};

std::vector<Site> PlanRoute(SampleSize size)
{
    const int count = size == SampleSize::Small ? 12 : size == SampleSize::Quarter ? 83 : 330;
    const int heights = size == SampleSize::Small ? 4 : size == SampleSize::Quarter ? 6 : 23;
    std::vector<Site> sites;
    osg::Vec3d position;
    double heading = 290;
    for (int i = 0; i < count; ++i) {
        // Every fourth tower takes tension, and so does the last one, so that a strain section
        // doesn't end on a suspension tower.
        const bool isTension = i % 4 == 0 || i == count - 1;
        // Turns alternate: tower 5 turns by 24, tower 9 by -24, and so on. The heading swings
        // between 290 and 314, and the route doesn't curl up.
        const double turn = i % 4 != 0 || i == 0 ? 0 : i % 8 == 0 ? -24 : 24;
        const int step = size == SampleSize::Small ? 3 : 1;
        // Heights start at 24. A small sample has 24, 27, 30 and 33; tension towers step through
        // them one by one, the others in steps of seven places.
        const TowerDesign design{isTension, 24 + step * (isTension ? i / 4 % heights : i * 7 % heights),
                                 size == SampleSize::Small ? 4 : 222};
        position.z() = 9 - 8 * std::cos(i * 0.55);
        // The tower faces halfway between its two headings. The spans spread over 300 to 379 m:
        // 300, 337, 374, 331 and so on.
        sites.push_back({i + 1, {position, heading + turn / 2}, design, turn, 300. + i * 37 % 80});
        // The next position needs the heading after the turn, so this comes first. The height is
        // set anew at the start of each round.
        heading += turn;
        position = Frame{position, heading}.ToSite({0, sites.back().span, 0});
    }
    return sites;
}

struct Crossing
{
    int code;
    CString name;
    CString attributes;
    double length; ///< across the line
    // A width of 0 makes the crossing a line of two points instead of an area.
    double width;
    double height;
};

const std::vector<Crossing> kCrossings{
    {80, u"环城高速"_s, u"GRADE=等级=高速公路;WIDE=宽度=28"_s, 400, 28, 1},
    {191, u"清水河"_s, u"WATERLEVEL=水位高=3.5;WIDE=宽度=45"_s, 500, 45, 0},
    {201, u"李庄民房"_s, u"HIGH=高度=7"_s, 18, 10, 7},
    {1019, u"杨树林"_s, u"TREETYPE=树木种类=杨树;HIGH=高度=9"_s, 60, 40, 9},
    {30, u"10kV李庄线"_s, u"VOLTAGE=电压等级=AC10kV;HIGH=高度=10"_s, 200, 0, 10},
    {404, u"东山铁路"_s, u"GRADE=等级=I级;WIDE=宽度=12"_s, 500, 12, 2},
};

// Writes the line project from the leaves up, since a parent entry holds the names of its
// children. An object makes one package only, because Finish moves it out.
class CSampleLine : CLineCatalogue
{
public:
    CSampleLine(const CString& name, const SampleOptions& options) : CLineCatalogue(GimRootType::Line, name, options) {}

    CPackageBuilder MakeLine()
    {
        std::vector<Site> sites = PlanRoute(m_options.size);
        for (Site& site : sites)
            AddTowerGroup(site, site.number == 1, site.number == int(sites.size()));
        QStringList strainSections;
        // Neighbouring sections share the tension tower between them: 12 towers give sections of
        // towers 1 to 5, 5 to 9 and 9 to 12. The condition keeps a single left-over tower from
        // starting a section.
        for (size_t first = 0; first + 1 < sites.size(); first += 4)
            strainSections.append(
                AddStrainSection(std::span(sites).subspan(first, std::min<size_t>(5, sites.size() - first))));

        double length = 0;
        // In kilometres. The last tower's span leads to no tower and is left out.
        for (const Site& site : std::span(sites).first(sites.size() - 1))
            length += site.span / 1000;
        const CString sectionFamily = Family(u"LINELENGTH=线路长度=%1;WINDSPEED=基本风速=27;VOLTAGE=电压等级=AC220kV;"
                                             "ICETHICKNESS=覆冰厚度=10"_s.arg(Number(length)));
        const CString section = Cbm(Level(u"F2System"_s, sectionFamily).List(gim_link::kStrainSection, strainSections));
        const CString family =
            Family(u"PROJECTNAME=工程名称=%1;DESIGNUNIT=设计单位=示例电力设计院;"
                   "OPERATIONNAME=工程名称(运行)=%1;DESIGNSTAGE=设计阶段=施工图;DESIGNVOLTAGE=设计电压=AC220kV;"
                   "LINELENGTH=线路长度=%2;CIRCUITNUMBER=回路数=2"_s.arg(m_package.Header().fileName, Number(length)),
                   true);
        return Finish(Cbm(Level(u"F1System"_s, family).List(gim_link::kSection, {section})));
    }

    CPackageBuilder MakeTower() { return Finish(AddTower({.number = 1})); }

private:
    CString Cbm(const EntryText& text) { return m_package.Add(u"*.cbm"_s, text); }

    CString Family(const CString& attributes, bool isChosen = false)
    {
        return AddFamily(u"CBM"_s, attributes, IsFaulty(isChosen));
    }

    static EntryText Group(const CString& type) { return {u"ENTITYNAME=F4System"_s, u"GROUPTYPE="_s + type}; }

    CPackageBuilder Finish(const CString& first)
    {
        m_package.Add(u"project.cbm"_s, EntryText().Set(gim_link::kSubSystem, first));
        return std::move(m_package);
    }

    CString AddTower(const Site& site)
    {
        const TowerDesign& design = site.design;
        const CString family =
            Family(u"TOWERNUMBER=杆塔编号=N%1;TOWERHEIGHT=杆塔高=%2;TOWERTYPE=杆塔型号=%3;NOMINALHEIGHT=呼高=%4;"
                   u"LINEANGLE=转角=%5;"
                   "SPAN=档距=%6"_s.arg(Number(site.number), Number(design.Height()), design.Type(),
                                        Number(design.nominalHeight), Number(site.turn), Number(site.span)),
                   site.number == 3);
        return Cbm(Object(u"Tower_Device"_s, family, Tower(design, IsFaulty(site.number == 7))));
    }

    CString AddFoundation(const Site& site, int leg)
    {
        const bool isTension = site.design.isTension;
        const CString family =
            Family(u"TYPE=型号=%1;LEGNUMBER=塔腿编号=%2;DEPTH=埋深=%3;DEEP=基础埋深=%3;CONCRETEVOL=混凝土体积=%4;"
                   "WALLVOL=护壁混凝土体积=%5;SOILTYPE=土质类型=%6"_s.arg(
                       FoundationType(isTension), u"ABCD"_s.mid(leg, 1), Number(isTension ? 3600 : 4300),
                       Number(isTension ? 14.24 : 4.95), Number(isTension ? 0 : 0.82),
                       site.number % 5 ? u"普土"_s : u"坚土"_s),
                   site.number == 2 && leg == 0);
        // Under Some, leg C of tower 6 loses its model; Everywhere leaves it in place.
        const bool lacksModel = HasSomeDefects() && site.number == 6 && leg == 2;
        const CString device = lacksModel
                                   ? AddDeviceWithoutModel(u"BASE"_s, FoundationType(isTension),
                                                           u"CONCRETEGRADE=混凝土强度等级=C30"_s, {192, 192, 192})
                                   : Foundation(isTension, IsFaulty(site.number == 10));
        const double half = site.design.HalfWidth(0);
        // Legs A to D go round the tower: (+, -), (+, +), (-, +), (-, -).
        return Cbm(Object(u"Tower_Device"_s, family, device, At(leg < 2 ? half : -half, leg % 3 ? half : -half, 0.2)));
    }

    // The .phm names a .mod entry that isn't added here, such as base-lost.mod, so the reference
    // leads nowhere.
    CString AddDeviceWithoutModel(const CString& type, const CString& symbol, const CString& attributes, Rgb color)
    {
        return AddLineDevice(type, symbol, attributes, {AddAssembly(type.toLower() + u"-lost.mod"_s, color)}, false);
    }

    CString AddString(const Site& site, const HangPoint& point, int side)
    {
        // An empty phase marks a ground wire, here and in AddWireGroup.
        const bool isGroundWire = point.phase.isEmpty();
        const bool isChosen = site.number == 4 && point.phase == u"B";
        const CString family =
            Family(u"GPOINT=挂点=%1;PHASE=相序=%2"_s.arg(point.name, isGroundWire ? u"地线"_s : point.phase), isChosen);
        // Turns the hanging string into its direction first and then moves it to the hang point;
        // the other order would swing the hang point round as well.
        const osg::Matrixd placement = osg::Matrixd::rotate(osg::Vec3d(0, 0, -1), site.StringDirection(side)) *
                                       osg::Matrixd::translate(point.position);
        return Cbm(Object(u"Tower_Device"_s, family, String(site.design.isTension, isGroundWire, IsFaulty(isChosen)),
                          placement));
    }

    // Must run for each tower before the strain sections are written, as they read the group name
    // and the strings that it leaves in the site.
    void AddTowerGroup(Site& site, bool isFirst, bool isLast)
    {
        std::vector<std::pair<CString, CString>> strings;
        for (const HangPoint& point : site.design.HangPoints()) {
            const auto add = [&](int side) {
                return strings.emplace_back(AddString(site, point, side), point.name).first;
            };
            // The first tower has nothing behind it, but an empty name keeps the index in step
            // with the hang points.
            site.backStrings.append(isFirst ? CString() : add(-1));
            // A suspension tower has one string for both sides, and the last tower has none in
            // front. A tension tower within the line gets two.
            site.frontStrings.append(isLast || !site.design.isTension ? site.backStrings.last() : add(1));
        }
        QStringList foundations;
        for (int leg = 0; leg < 4; ++leg)
            foundations.append(AddFoundation(site, leg));

        EntryText group =
            Group(u"TOWER"_s).Set(gim_key::kBlha, site.frame.Blha()).Set(gim_link::kTower, AddTower(site));
        group.List(gim_link::kBase, foundations).Set(u"STRINGS.NUM"_s, CString::number(strings.size()));
        for (size_t i = 0; i < strings.size(); ++i) {
            const bool lacksPoint = HasSomeDefects() && site.number == 8 && i == 0;
            group.Set(u"STRING%1.STRING"_s.arg(i), strings[i].first);
            group.Set(u"STRING%1.GPOINT"_s.arg(i), lacksPoint ? CString() : strings[i].second);
        }
        site.group = Cbm(group.List(gim_link::kSubDevice, {}));
    }

    /// Two dampers and some spacers, each where the sagging conductor passes.
    QStringList AddWireFittings(const osg::Vec3d& from, const osg::Vec3d& to)
    {
        const osg::Vec3d chord = to - from;
        const double length = std::hypot(chord.x(), chord.y());
        // The inverse of Frame: Y at this angle runs along the span. A chord to the east, (1, 0),
        // gives -90.
        const double angle = osg::RadiansToDegrees(std::atan2(-chord.x(), chord.y()));
        const int spacers = IsSmall() ? 2 : 8;
        QStringList fittings;
        // The first and last rounds place dampers, those between them spacers. Two spacers on 300
        // m give distances of 1.5, 100, 200 and 298.5, as the clamp keeps the dampers off the
        // ends. It needs a span of at least 3 m.
        for (int i = 0; i <= spacers + 1; ++i) {
            const double distance = std::clamp(length * i / (spacers + 1), 1.5, length - 1.5);
            // At 100 m of 300 this is 0.00028 * 100 * 200 = 5.6 m below the chord.
            const osg::Vec3d sag(0, 0, kConductorK * distance * (length - distance));
            const bool isDamper = i == 0 || i > spacers;
            // A damper sits on one of the two conductors, 0.2 m from the middle; a spacer is
            // centred between them.
            EntryText fitting = Object(
                u"Wire_Device"_s, Family(u"SERIAL=序号=%1;DISTANCE=安装距离=%2"_s.arg(i + 1).arg(Number(distance))),
                isDamper ? Damper() : Spacer(), At(isDamper ? kBundleSpacing / 2 : 0, 0, 0));
            fittings.append(
                Cbm(fitting.Set(gim_key::kBlha, Frame{from + chord * (distance / length) - sag, angle}.Blha())));
        }
        return fittings;
    }

    /// From a tower to itself it is a jumper.
    CString AddWireGroup(const Site& back, const Site& front, size_t hangPoint)
    {
        // Compares addresses, so a jumper needs the same Site object twice; an equal copy would
        // count as a span.
        const bool isJumper = &back == &front;
        // One index picks both ends, so the two towers must list their hang points in the same
        // order.
        const HangPoint start = back.design.HangPoints()[hangPoint], end = front.design.HangPoints()[hangPoint];
        const bool isGroundWire = start.phase.isEmpty();
        const CString type = !isGroundWire ? u"CONDUCTOR"_s : start.position.x() < 0 ? u"OPGW"_s : u"GROUNDWIRE"_s;
        // The wire leaves the back tower by its front string and reaches the front tower by its
        // back string. For a jumper both lie on one tower.
        const std::array ends{back.WireEnd(start, 1, StringLength(isGroundWire)),
                              front.WireEnd(end, -1, StringLength(isGroundWire))};
        const int split = isGroundWire ? 1 : 2;

        const CString family =
            Family(u"WIRETYPE=导线类型=%1;MAXTENSION=最大张力=39400;EVERYDAYTENSION=年平均张力=24620;"
                   "BUNDLENUMBER=导线分裂数=%2;PHASE=相序=%3"_s.arg(type, Number(split),
                                                                    isGroundWire ? u"地线"_s : start.phase),
                   back.number == 2 && hangPoint == 0);
        EntryText wire = Object(u"WIRE"_s, family, Wire(type)).Set(u"SPLIT"_s, Number(split));
        if (!(HasSomeDefects() && back.number == 10 && hangPoint == 3))
            wire.Set(u"KVALUE"_s, CString::number(isJumper ? 0.25 : isGroundWire ? kGroundWireK : kConductorK));
        // Each end is given by its tower's place and an offset from that tower. Two conductors lie
        // at -0.2 and 0.2 m from the string's end, a ground wire exactly on it.
        for (size_t point = 0; point < ends.size(); ++point) {
            wire.Set(u"POINT%1.BLHA"_s.arg(point), (point == 0 ? back : front).frame.Blha());
            for (int i = 0; i < split; ++i)
                wire.Set(u"POINT%1.MATRIX%2"_s.arg(point).arg(i),
                         MatrixText(osg::Matrixd::translate(ends[point]) *
                                    At((i - (split - 1) / 2.) * kBundleSpacing, 0, 0)));
        }

        QStringList leaves{Cbm(wire)};
        if (!isJumper && !isGroundWire)
            leaves += AddWireFittings(back.frame.ToSite(ends[0]), front.frame.ToSite(ends[1]));
        return Cbm(Group(u"WIRE"_s)
                       .Set(gim_key::kWireType, type)
                       .Set(u"ISJUMPER"_s, Number(isJumper))
                       .Set(u"BACKSTRING"_s, back.frontStrings[qsizetype(hangPoint)])
                       .Set(u"FRONTSTRING"_s, front.backStrings[qsizetype(hangPoint)])
                       .List(gim_link::kSubDevice, leaves));
    }

    CString AddCrossGroup(const Site& back, const Site& front, const Crossing& crossing)
    {
        // The frame's angle plus half the turn is the heading of this span; 15 degrees more make
        // the crossing oblique.
        const Frame middle{(back.frame.position + front.frame.position) / 2, back.frame.angle + back.turn / 2 + 15};
        const int count = crossing.width > 0 ? 4 : 2;
        EntryText model = EntryText().Set(gim_key::kCode, Number(crossing.code)).Set(u"POINTNUM"_s, Number(count));
        for (int i = 0; i < count; ++i) {
            // Goes round the rectangle: (-, -), (+, -), (+, +), (-, +). The first two points alone
            // are the ends of a line of no width.
            const osg::Vec3d corner((i % 3 ? 0.5 : -0.5) * crossing.length, (i < 2 ? -0.5 : 0.5) * crossing.width,
                                    crossing.height);
            model.Set(u"POINT%1"_s.arg(i + 1), u"%1,%2,0"_s.arg(i + 1).arg(Frame{middle.ToSite(corner)}.Blh()));
        }
        const int lines = count == 2 ? 1 : count;
        model.Set(u"LINENUM"_s, Number(lines));
        for (int i = 1; i <= lines; ++i)
            model.Set(u"LINE%1"_s.arg(i), u"%1,%2"_s.arg(i).arg(i % count + 1));

        const CString device = AddLineDevice(u"CROSS"_s, crossing.name, {},
                                             {AddAssembly(m_package.Add(u"*.mod"_s, model), {160, 160, 160})}, false);
        const CString family =
            Family(u"NAME=名称=%1;%2"_s.arg(crossing.name, crossing.attributes), crossing.code == 191);
        return Cbm(Group(u"CROSS"_s).List(gim_link::kSubDevice, {Cbm(Object(u"CROSS"_s, family, device))}));
    }

    CString AddStrainSection(std::span<const Site> sites)
    {
        QStringList groups;
        for (const Site& site : sites)
            groups.append(site.group);
        const std::vector<HangPoint> points = sites.front().design.HangPoints();
        for (size_t point = 0; point < points.size(); ++point) {
            // A tension tower between two sections stands in both, and its jumpers go to the one
            // that starts there. The line's first tower and the ground wires get none.
            if (sites.front().number > 1 && !points[point].phase.isEmpty())
                groups.append(AddWireGroup(sites.front(), sites.front(), point));
            for (size_t i = 1; i < sites.size(); ++i)
                groups.append(AddWireGroup(sites[i - 1], sites[i], point));
        }
        // Every second span is crossed. Sections start at odd towers, so sites[i] has an even
        // number: towers 2, 4 and 6 pick crossings 0, 1 and 2, and 12 towers show all six.
        for (size_t i = 1; i < sites.size(); i += 2)
            groups.append(
                AddCrossGroup(sites[i - 1], sites[i], kCrossings[size_t(sites[i].number / 2 - 1) % kCrossings.size()]));

        const CString family =
            Family(u"CONDUCTORKVALUE=导线K值=%1;RULINGSPAN=代表档距=340;GROUNDWIREKVALUE=地线K值=%2"_s.arg(kConductorK)
                       .arg(kGroundWireK),
                   sites.front().number == 5);
        return Cbm(Level(u"F3System"_s, family).List(gim_link::kGroup, groups));
    }
};

} // namespace

CPackageBuilder MakeSampleLine(const SampleOptions& options)
{
    return CSampleLine(u"东山220kV线路工程"_s, options).MakeLine();
}

CPackageBuilder MakeSampleTower()
{
    return CSampleLine(u"220kV双回路直线塔"_s, {}).MakeTower();
}

} // namespace test_support
