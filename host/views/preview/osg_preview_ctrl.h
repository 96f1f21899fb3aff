// A 3D view of one model in its own frame, for a dialog. It has a tool of its own and shares nothing with the main
// view. Its manipulator also hears of double clicks and arrow keys.
#pragma once

#include "host/views/osg_view_port.h"
#include "host/views/preview/pre_view_manipulator.h"
#include "host/views/tools/tool.h"

class COsgPreviewCtrl : public COsgViewPort
{
public:
    COsgPreviewCtrl();

    void SetManipulator(osg::ref_ptr<CPreViewManipulator> manipulator);
    /// Escape counts as its reset button, and does not reach the dialog.
    void SetCurTool(osg::ref_ptr<CTool> tool) { m_tool = std::move(tool); }

    /// Shows the whole of the scene in place of the last one; null leaves the view empty.
    void ShowScene(osg::Node* scene);

protected:
    void OnClick(Qt::MouseButton button, const osg::Vec2d& point) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    osg::ref_ptr<CPreViewManipulator> m_manipulator;
    osg::ref_ptr<CTool> m_tool;
};
