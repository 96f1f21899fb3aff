// The design-quality sheet of a project: an installed .xls template, in which the row of common design problems gets
// the totals of the question records. The other rows are the reviewer's, so a sheet that exists is filled again.
#pragma once

#include "host/toolkit/result.h"

class CProject;

class CQualityScoreSheet
{
public:
    explicit CQualityScoreSheet(const CProject& project) : m_project(project) {}

    CString GetPath() const;
    /// A failure leaves an earlier sheet as it was.
    toolkit::Status Export() const;

private:
    CString GetTemplatePath() const;

    const CProject& m_project;
};
