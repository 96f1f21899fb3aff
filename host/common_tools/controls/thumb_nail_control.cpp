/*
 * Shows pictures as a horizontal strip of fixed-size tiles followed by the add tile. SetPictures
 * throws the old tiles away and builds new ones through CreateTile, which loads a reduced picture
 * and puts a delete button on top. Deleting is only announced, by index; the strip changes when
 * the owner calls SetPictures again.
 */
#include "host/common_tools/controls/thumb_nail_control.h"

#include "host/common_tools/windows/def_image.h"

#include <QImageReader>
#include <QScrollBar>
#include <QToolButton>

namespace {

constexpr int kMargin = 6;

QPixmap LoadThumbnail(const CString& path, QSize bounds)
{
    // With bounds of 100x80, a 4000x1000 picture is read at 100x25, and one of 40x30 stays as it
    // is. The lower limit of 1x1 matters for extreme shapes: 4000x10 would come out with a height
    // of 0.
    QImageReader reader(path);
    // A file whose extension does not match its format can still be read.
    reader.setDecideFormatFromContent(true);
    // Read at the size shown: a large picture read whole can pass the reader's memory limit.
    if (const QSize size = reader.size(); size.isValid())
        reader.setScaledSize(size.scaled(size.boundedTo(bounds), Qt::KeepAspectRatio).expandedTo({1, 1}));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    // Needed where the reader could not tell the size beforehand and the picture was read whole;
    // one already reduced keeps its size.
    return QPixmap::fromImage(
        image.scaled(image.size().boundedTo(bounds), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

CThumbNailControl::CThumbNailControl(QSize tileSize, QWidget* parent)
    : QScrollArea(parent), m_tileSize(tileSize), m_tiles(new QHBoxLayout), m_addTile(new QToolButton)
{
    m_addTile->setObjectName(u"addTile"_s);
    m_addTile->setAutoRaise(true);
    m_addTile->setIconSize(tileSize);

    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Picture tiles have a layout of their own, so appending one never puts it behind the add
    // tile.
    row->addLayout(m_tiles);
    row->addWidget(m_addTile);
    row->addStretch();
    setWidget(strip);
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Base);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Measured while there are no pictures, so the add tile sets the height. The scroll bar's
    // height is reserved from the start, so that its appearance does not cut into the tiles.
    setFixedHeight(strip->sizeHint().height() + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth());
}

void CThumbNailControl::SetPictures(const QStringList& paths)
{
    // One of the old tiles may be in the middle of its click.
    while (const std::unique_ptr<QLayoutItem> item{m_tiles->takeAt(0)}) {
        // Taking the item out of the layout leaves the widget in the strip, where it would stay
        // visible until it is deleted.
        item->widget()->hide();
        item->widget()->deleteLater();
    }
    m_paths = paths;
    for (int index = 0; index < m_paths.size(); ++index) {
        QWidget* tile = CreateTile(index);
        m_tiles->addWidget(tile);
        tile->show();
    }
}

QWidget* CThumbNailControl::CreateTile(int index)
{
    auto* tile = new QLabel;
    tile->setFixedSize(m_tileSize);
    tile->setFrameShape(QFrame::StyledPanel);
    tile->setAlignment(Qt::AlignCenter);
    if (const QPixmap thumbnail = LoadThumbnail(m_paths[index], tile->contentsRect().size()); !thumbnail.isNull())
        tile->setPixmap(thumbnail);
    else
        tile->setText(u"无法预览"_s);

    auto* button = new QToolButton(tile);
    // Object names count from 1, while DeleteClicked carries the index from 0.
    button->setObjectName(u"deletePicture%1"_s.arg(index + 1));
    button->setIcon(CDefImage::LoadIcon(u"edit-delete"_s));
    button->setToolTip(u"删除图片"_s);
    button->adjustSize();
    // The button is in no layout and is placed by hand: on a tile 100 wide, a button 24 wide
    // starts at 74.
    button->move(m_tileSize.width() - button->width() - 2, 2);
    // The captured index stays right because SetPictures never shifts tiles but makes them all
    // anew.
    connect(button, &QToolButton::clicked, this, [this, index] { emit DeleteClicked(index); });
    return tile;
}
