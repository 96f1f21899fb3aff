// The installation's rule files for one kind of project, read once for a whole run.
#pragma once

#include "host/gim/gim_keys.h"
#include "host/toolkit/xml_document.h"

using RuleElement = toolkit::CXmlElement;

/// The folder of rule files, report templates and standards; it ends with a separator.
CString GetCheckConfigPath();

struct CheckRuleFiles
{
    static CheckRuleFiles Load(GimRootType kind);

    /// A check whose file could not be read leaves out its modules.
    toolkit::Result<toolkit::CXmlDocument> compliance;
    toolkit::Result<toolkit::CXmlDocument> attributes;
};

/// The first child of that name. An empty element stands in for a missing one: it has no rules.
const RuleElement& FindRules(const RuleElement& parent, const CString& name);
