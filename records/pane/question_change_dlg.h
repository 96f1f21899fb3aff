// The pane in which a reviewer keeps the questions found in a project. It reads the project's question document when
// it opens, and writes it when it is confirmed. While it is hidden it keeps what is unsaved.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "host/data_model/k_node.h"

#include <QTemporaryDir>
#include <QTimer>

class CFileOpenThread;
class CQuestionAddDlg;
class CTreeListCtrl;
class QCheckBox;
class QLabel;
class QProgressBar;
struct FAQEntity;

class CQuestionChangeDlg final : public CBaseDialog
{
public:
    explicit CQuestionChangeDlg(CString projectFolder);
    ~CQuestionChangeDlg() override;

    void accept() override;
    void reject() override;
    void OnCloseRequest() override;

private:
    enum class State { Idle, Loading, Saving, TakingScreenshot };

    QLayout* CreateListColumn();
    QLayout* CreateBottomRow();
    void SetState(State state);
    void OnTimer();

    void LoadRecords();
    void FinishLoading();
    bool IsModified() const;
    bool CheckTitles() const;
    bool SaveRecords();
    void Finish(DialogCode code);
    void PreviewDocument() const;

    KNode* GetCurRecord() const;
    void ShowList(int focusedRow);
    void OnRecordSelChanged();
    void UpdateTotalScore();
    void AddRecord();
    void DeleteRecord();
    void OnFieldEdited(const CString& key, const CString& text);
    void ApplyFAQEntity(const FAQEntity& entry);

    CString NewPicturePath(const CString& extension);
    void SetPictures(const QStringList& paths);
    void TakeScreenshot();
    void AddPictureFiles();
    void DeletePicture(int index);

    CString m_projectFolder;
    QTemporaryDir m_workFolder; ///< holds the records' pictures
    int m_pictureCounter = 0;
    KNode m_root;
    KNode m_loadedRoot; ///< the records as the document has them
    State m_state = State::Idle;
    std::unique_ptr<CFileOpenThread> m_loader;
    QTimer m_progressTimer;

    CTreeListCtrl* m_list;
    CQuestionAddDlg* m_editor;
    QLabel* m_total;
    QProgressBar* m_progress;
    QCheckBox* m_hidesMainFrame;
    QPushButton* m_addPictureFiles = nullptr;
};
