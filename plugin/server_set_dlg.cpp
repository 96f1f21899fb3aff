/*
 * The address typed by the user passes a chain of checks, from its form to a trial connection, and
 * is written to the settings file only after the last of them. The first failure ends the chain
 * and is shown while the dialog stays open for a correction. The stored line fills the field the
 * next time.
 */
#include "plugin/server_set_dlg.h"

#include "host/business/online/app_start_interface.h"
#include "host/business/online/gis_server.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/files.h"
#include "host/toolkit/path_config.h"
#include "host/views/tools/sel_tool_manager.h"

#include <QFormLayout>
#include <QLineEdit>

using toolkit::Failure;

namespace {

const CString kSettingKey = u"GIS服务器:"_s;
const CString kScheme = u"http://"_s;

CString SettingsPath()
{
    return CPathConfig::GetSystemPath() + u"ProjectTemplate/地形场景/服务器设置.ini"_s;
}

CString StoredAddress()
{
    const toolkit::Result<QByteArray> bytes = toolkit::ReadFile(SettingsPath());
    // A file that cannot be read counts as empty and gives an empty address. If several lines hold
    // the key, the last one wins. Everything after the key is kept, colons included:
    // "GIS服务器:host:8000" gives "host:8000".
    const QStringList lines =
        toolkit::FromAnsi(bytes ? *bytes : QByteArray()).remove(u'\r').split(u'\n').filter(kSettingKey);
    return lines.isEmpty() ? CString() : lines.last().section(kSettingKey, 1);
}

toolkit::Status UseServer(const CString& text)
{
    if (text.isEmpty())
        return Failure{u"GIS服务器地址为空，请输入GIS服务器地址！"_s};
    // This also refuses full-width punctuation, such as the colon U+FF1A typed with a Chinese
    // input method.
    if (std::ranges::any_of(text, [](QChar character) { return character.unicode() > 254; }))
        return Failure{u"服务器地址有误，存在中文字符，请修改地址！"_s};

    const CString address = text.startsWith(kScheme) ? text.mid(kScheme.size()) : text;
    const std::optional<ServerAddress> server = ServerAddress::Parse(address);
    if (!server)
        return Failure{u"未输入地址端口号，请重新输入服务器地址!"_s};
    if (!CCheckIpPort::CheckIpPortConnect(*server))
        return Failure{u"无法连接服务器，请重新输入可用服务器地址!"_s};

    // This one line becomes the whole content of the file. It is encoded as ANSI because
    // StoredAddress decodes it so.
    const QByteArray setting = toolkit::ToAnsi(CString(kSettingKey + text + u"\r\n"_s));
    if (toolkit::Status stored = toolkit::ReplaceFile(SettingsPath(), setting, toolkit::OldFile::Discard); !stored)
        return stored;
    if (IAppStartInterface* edition = CBusinessCommonTools::GetCurAppStartService())
        edition->SetGisServerConnected(true);
    return CBusinessCommonTools::CreateEarthTempFile(address);
}

} // namespace

CServerSetDlg::CServerSetDlg() : CBaseDialog(u"serverSet"_s, u"服务器设置"_s), m_address(new QLineEdit(StoredAddress()))
{
    m_address->setObjectName("address");
    m_address->setPlaceholderText(u"例：http://192.168.1.10:8000"_s);
    m_address->setMinimumWidth(250);

    auto* form = new QFormLayout(this);
    form->setVerticalSpacing(12);
    form->addRow(u"GIS服务器："_s, m_address);
    form->addRow(CreateOkCancelRow());
    m_address->setFocus();
}

void CServerSetDlg::accept()
{
    if (ReportFailure(UseServer(m_address->text()), MessageIcon::Information))
        CBaseDialog::accept();
}

// The select tool is uninstalled first, and the dialog appears only if CloseDialog agrees.
void CServerSetCmd::Execute()
{
    CSelToolManager::Instance().UninstallSelectTool();
    if (CDlgMgrTool::CloseDialog())
        CServerSetDlg().DoModal();
}
