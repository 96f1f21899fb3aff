// Small packages for the libraries, and a library's window as its user meets it.
#pragma once

#include "host/common_tools/controls/prop_list.h"
#include "host/views/preview/osg_preview_ctrl.h"
#include "library/library_kind.h"
#include "library/library_tree.h"
#include "tests/support/app_driver.h"
#include "tests/support/packages/sample_builder.h"

/// A 220 kV station with one device, "主变", of a red and a green cube that stand 10 m from its origin.
inline test_support::CPackageBuilder MakeSmallStation()
{
    using namespace test_support;
    CPackageBuilder package(GimRootType::Substation);
    const auto cube = [](double x, Rgb colour) {
        return CModelText().Add("Cuboid L=1000 W=1000 H=1000", osg::Matrixd::translate(x, 0, 0), colour).ToBytes();
    };
    package.AddBytes("red.mod", cube(0, {255, 0, 0}));
    package.AddBytes("green.mod", cube(1000, {0, 255, 0}));
    package.Add("a.phm", {"SOLIDMODELS.NUM=2", "SOLIDMODEL0=red.mod", "TRANSFORMMATRIX0=" + MatrixText(),
                          "SOLIDMODEL1=green.mod", "TRANSFORMMATRIX1=" + MatrixText()});
    package.Add("DEV/device.fam", EntryText().Attribute("MAKER", "厂家", "甲厂"));
    package.Add("a.dev", {"BASEFAMILYPOINTER=device.fam", "SOLIDMODELS.NUM=1", "SOLIDMODEL0=a.phm",
                          "TRANSFORMMATRIX0=" + MatrixText()});
    package.Add("equipment.fam", EntryText().Attribute("NAME", "名称", "主变"));
    package.Add("equipment.cbm", {"ENTITYNAME=F4System", "BASEFAMILY=equipment.fam", "OBJECTMODELPOINTER=a.dev",
                                  "TRANSFORMMATRIX=" + MatrixText(osg::Matrixd::translate(10000, 0, 0))});
    package.Add("station.fam", EntryText().Attribute("X", "ABC", "1").Attribute("VOLTAGE", "电压等级", "220kV"));
    package.Add("station.cbm",
                {"ENTITYNAME=F1System", "BASEFAMILY=station.fam", "SUBSYSTEMS.NUM=1", "SUBSYSTEM0=equipment.cbm"});
    package.Add("project.cbm", {"BLHA=31,117,0,0", "SUBSYSTEM=station.cbm"});
    return package;
}

inline CString DesignPath(const CString& name)
{
    return kDesignLibrary.Folder() + '/' + name;
}

struct LibraryWindow
{
    ModalAnswers& user;
    QWidget& dialog;
    CTreeListCtrl& tree = Find<CTreeListCtrl>(dialog, "libraryTree");
    CPropList& properties = Find<CPropList>(dialog, "libraryProperties");
    COsgPreviewCtrl& view = static_cast<COsgPreviewCtrl&>(Find<QOpenGLWidget>(dialog, "libraryPreview"));

    QStringList Rows() const { return ColumnTexts(tree, lib_key::kName); }
    void Select(const CString& row) { ClickCell(tree, RowOf(tree, row), lib_key::kName); }
    void Rename(const CString& row, const CString& name) { EditCell(tree, RowOf(tree, row), lib_key::kName, name); }

    void RunMenu(const CString& row, const CString& item)
    {
        user.ExpectMenu(item);
        RightClickCell(tree, RowOf(tree, row), lib_key::kName);
    }

    /// "group/name=value" for every row.
    QStringList Properties() const
    {
        QStringList rows;
        for (QTreeWidgetItemIterator row(&properties, QTreeWidgetItemIterator::NoChildren); *row; ++row)
            rows.append((*row)->parent()->text(0) + '/' + (*row)->text(0) + '=' + (*row)->text(1));
        return rows;
    }

    /// Leaves the editor open; false when the row has none.
    bool TypeProperty(const CString& name, const CString& value)
    {
        properties.setCurrentItem(properties.findItems(name, Qt::MatchRecursive).value(0));
        QTest::keyClick(&properties, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(properties.indexWidget(properties.currentIndex().siblingAtColumn(1)));
        if (editor)
            editor->setText(value);
        return editor;
    }

    /// The part of the preview whose pixels have about that hue.
    QRect AreaOf(const QColor& colour)
    {
        const QImage picture = view.grabFramebuffer();
        QRect area;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                if (const QColor pixel = picture.pixelColor(x, y);
                    pixel.saturation() > 200 && std::abs(pixel.hue() - colour.hue()) < 5)
                    area |= QRect(x, y, 1, 1);
        return area;
    }
    bool Shows(const QColor& colour) { return !AreaOf(colour).isEmpty(); }
    void ClickPreview() { QTest::mouseClick(&view, Qt::LeftButton); }
};

/// The program with an open project, without which two of the libraries stay shut.
class Library : public testing::Test
{
protected:
    Library() { app.OpenProject(MakeSmallStation()); }

    void Use(const CString& command, const std::function<void(LibraryWindow&)>& use)
    {
        app.ExpectDialog("universalLibrary", [&](QWidget& dialog) {
            LibraryWindow window{app, dialog};
            use(window);
            dialog.close();
        });
        app.RunCommand(command);
        app.WaitUntilAnswered();
    }
    void UseDesigns(const std::function<void(LibraryWindow&)>& use) { Use("CMD_DESIGNLIB", use); }

    AppDriver app;
    const QByteArray station = MakeSmallStation().ToBytes();
};
