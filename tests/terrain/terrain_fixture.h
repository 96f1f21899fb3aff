// The running program, and small lines and substations whose every measure is known.
#pragma once

#include "host/gim/gim_common_tools.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/globe_view_port.h"
#include "shared/solution_getters.h"
#include "tests/support/app_driver.h"
#include "tests/support/packages/ifc_text.h"
#include "tests/support/packages/sample_packages.h"

using test_support::CPackageBuilder;
using test_support::EntryText;
using test_support::MakeSampleLine;
using test_support::MakeSampleSubstation;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each tower ("latitude,longitude,height") stands on one block of 2 by 2 m. Each span is a strain section.
inline CPackageBuilder MakeLine(const QStringList& towers, bool withFamily = true)
{
    // The package is built from the leaves up: what Add returns for an entry goes into the list of
    // its parent, so a child must be added before the entry that names it.
    CPackageBuilder package(GimRootType::Line);
    package.Add("base.mod", {"type=台阶基础", "H1=2000", "b=2000"});
    package.Add("base.phm", EntryText().List("SOLIDMODEL", {"base.mod"}));
    package.Add("base.dev", EntryText{"DEVICETYPE=BASE"}.List("SOLIDMODEL", {"base.phm"}));
    package.Add("base.fam", {"TYPE=型号=J1", "DEEP=基础埋深=2450.6", "CONCRETEVOL=混凝土体积=8"});
    QStringList groups;
    for (const CString& place : towers) {
        EntryText base{"ENTITYNAME=Tower_Device", "OBJECTMODELPOINTER=base.dev"};
        // Without the family the base keeps its model but has no reference to base.fam, whose
        // entry is in the package all the same.
        if (withFamily)
            base.Set("BASEFAMILY", "base.fam");
        EntryText group{"ENTITYNAME=F4System", "GROUPTYPE=TOWER", "BLHA=" + place + ",90"};
        groups.append(package.Add("*.cbm", group.List("BASE", {package.Add("*.cbm", base)})));
    }
    QStringList sections;
    // Neighbouring sections share a tower: three towers give the sections 1-2 and 2-3. With fewer
    // than two towers there is no section, and a single tower's group is listed nowhere.
    for (qsizetype first = 0; first + 1 < groups.size(); ++first)
        sections.append(package.Add("*.cbm", EntryText{"ENTITYNAME=F3System"}.List("GROUP", groups.mid(first, 2))));
    package.Add("line.cbm", EntryText{"ENTITYNAME=F2System"}.List("STRAINSECTION", sections));
    package.Add("top.cbm", EntryText{"ENTITYNAME=F1System"}.List("SECTION", {"line.cbm"}));
    package.Add("project.cbm", {"SUBSYSTEM=top.cbm"});
    return package;
}

struct IfcBox
{
    CString name;
    osg::Vec3d size;
    CString category = "构件";
};

/// The boxes stand 13.7 m apart.
inline CPackageBuilder MakeStation(const std::vector<IfcBox>& boxes)
{
    test_support::CIfcText ifc("场地");
    // The base moves before each box is added, so the first stands at 13.7, 13.7 and the second at
    // 27.4, 27.4. All keep the height of -2.
    osg::Vec3d base(0, 0, -2);
    for (const IfcBox& box : boxes)
        ifc.AddBox("IFCFOOTING", box.name, box.category, base += {13.7, 13.7, 0}, box.size, {200, 200, 200});
    CPackageBuilder package(GimRootType::Substation);
    package.Add("top.cbm",
                EntryText{"ENTITYNAME=F1System"}.List("IFC", {package.AddBytes("a.ifc", ifc.Finish())}, "IFC.NUM"));
    package.Add("project.cbm", {"SUBSYSTEM=top.cbm", "BLHA=40,116,50,120"});
    return package;
}

// GoogleTest makes a new fixture object for each test, so each one starts with its own driver and
// no test sees what another has opened.
class TerrainTest : public testing::Test
{
protected:
    // Looked up on each call and not kept. A view must be active by then.
    static CGlobeViewPort& View() { return *CGlobeViewPort::GetActive(); }
    // The first package of the current solution, so a test must have opened one before it asks.
    static CGimRoot Root() { return GetCurSolution()->GetGims().front()->GetGimRoot(); }

    AppDriver app;
};
