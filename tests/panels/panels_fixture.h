// The running program, and what a reviewer sees in its panes.
#pragma once

#include "host/common_tools/controls/prop_list.h"
#include "host/gim/gim_common_tools.h"
#include "host/gis_view/globe_view_port.h"
#include "shared/solution_getters.h"
#include "tests/support/app_driver.h"
#include "tests/support/packages/sample_packages.h"

using test_support::Defects;
using test_support::MakeSampleLine;
using test_support::MakeSampleSubstation;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Everything here reads the live program through its frame and the current solution, so a test has
// to open a project before it asks for towers or nodes.
class PanelsTest : public testing::Test
{
protected:
    CTreeListCtrl& Tree(const CString& name) const { return Find<CTreeListCtrl>(app.Frame(), name); }
    static CGlobeViewPort& View() { return *CGlobeViewPort::GetActive(); }

    static CGimRoot Root() { return GetCurSolution()->GetGims().front()->GetGimRoot(); }
    // Numbers count from 1 in line order: Tower(3) reads index 2.
    static CGimTowerPackage Tower(int number)
    {
        return CGimCommonTools::GetGimTowerPackageListInOrder(Root()).at(size_t(number - 1));
    }

    // A node whose mask is 0 is skipped by OpenSceneGraph's traversals, which is what hidden means
    // here.
    static bool IsShown(const CGimBase& element) { return GetKNodeOsgNode(element.get())->getNodeMask() != 0; }
    // Highlighting is told by the mere presence of a state set on the element's own node, not by
    // its colour.
    static bool IsHighlighted(const CGimBase& element) { return GetKNodeOsgNode(element.get())->getStateSet(); }

    /// The names of the band's groups, each followed by its rows as "name=value".
    QStringList Band() const
    {
        QStringList lines;
        // The iterator visits a parent before its children, so a group's name comes before its
        // rows.
        for (QTreeWidgetItemIterator row(&Find<CPropList>(app.Frame(), "properties")); *row; ++row)
            lines.append((*row)->parent() ? (*row)->text(0) + '=' + (*row)->text(1) : (*row)->text(0));
        return lines;
    }

    AppDriver app;
};
