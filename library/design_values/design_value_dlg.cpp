#include "library/design_values/design_value_dlg.h"

#include "host/common_tools/windows/user_prompts.h"
#include "library/design_values/design_choices.h"
#include "library/res_lib_tool_service.h"
#include "library/save_gim.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace design_key;

namespace {

const QStringList kScaleKeys{kHighLines,     kMediumLines, kLowLines,     kLowReactors,
                             kLowCapacitors, kSvc,         kTransformers, kHighReactors};
const QStringList kFormKeys{kHighWiring, kMediumWiring, kLowWiring, kHighLayout, kMediumLayout, kLowLayout};
const QStringList kKeysWithoutChoices{kLowReactors, kSvc, kHighReactors};

QComboBox* CreateChoiceBox(const QStringList& choices)
{
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->addItems(choices);
    box->setCurrentIndex(-1);
    constexpr int kPopupMargin = 24;
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + kPopupMargin);
    return box;
}

} // namespace

CDesignValueDlg::CDesignValueDlg(std::unique_ptr<IProject> package, CString targetPath)
    : CBaseDialog(u"designValues"_s, u"设计属性"_s), m_item(std::move(package)), m_targetPath(std::move(targetPath))
{
    if (IResLibToolService::Find()->BuildStationNodes(m_item.GetRoot(), m_item.GetPackage()))
        m_station = m_item.FindFirst(gim_tag::kStation);

    auto* groups = new QHBoxLayout;
    groups->addWidget(CreateGroup(u"规模"_s, kScaleKeys), 2);
    groups->addWidget(CreateGroup(u"接线及布置形式"_s, kFormKeys), 3);
    QPushButton* ok = CreateButton(u"ok"_s, u"确定"_s, [this] { accept(); });
    ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(880, sizeHint().height());
}

QWidget* CDesignValueDlg::CreateGroup(const CString& title, const QStringList& keys)
{
    auto* group = new QGroupBox(title);
    auto* form = new QFormLayout(group);
    for (const CString& key : keys)
        form->addRow(key.toUpper() + u"："_s, CreateField(key));
    return group;
}

QWidget* CDesignValueDlg::CreateField(const CString& key)
{
    QComboBox* box = kKeysWithoutChoices.contains(key)
                         ? nullptr
                         : CreateChoiceBox(GetDesignChoices(m_station.GetFamValue(kVoltage), key));
    QLineEdit* edit = box ? box->lineEdit() : new QLineEdit;
    edit->setText(m_station.GetFamValue(key));
    m_fields.emplace_back(key, edit);

    QWidget* field = box ? static_cast<QWidget*>(box) : edit;
    field->setObjectName(key);
    return field;
}

void CDesignValueDlg::accept()
{
    if (FamNode* family = m_station.GetFamNode())
        WriteValues(*family);
    else if (m_station)
        return ShowMessage(u"该GIM文件缺少工程属性，无法保存设计属性！"_s);

    const auto store = m_changed ? SaveGim : CopyGim;
    if (ReportFailure(store(m_item.GetPackage(), m_targetPath)))
        CBaseDialog::accept();
}

void CDesignValueDlg::WriteValues(FamNode& family)
{
    for (const auto& [key, edit] : m_fields) {
        if (const CString text = edit->text().trimmed(); text != family.GetValue(key)) {
            family.SetValue(key, text);
            m_changed = true;
        }
    }
}
