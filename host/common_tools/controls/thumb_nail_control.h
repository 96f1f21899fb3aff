// A strip of picture tiles, each with a button that deletes it, and one last tile that adds a picture.
#pragma once

#include "host/toolkit/text.h"

#include <QScrollArea>

class QBoxLayout;
class QToolButton;

class CThumbNailControl : public QScrollArea
{
    Q_OBJECT

public:
    explicit CThumbNailControl(QSize tileSize, QWidget* parent = nullptr);

    void SetPictures(const QStringList& paths);
    const QStringList& GetPictures() const { return m_paths; }

    QToolButton& GetAddTile() const { return *m_addTile; }

signals:
    void DeleteClicked(int index);

private:
    QWidget* CreateTile(int index);

    QSize m_tileSize;
    QStringList m_paths;
    QBoxLayout* m_tiles;
    QToolButton* m_addTile;
};
