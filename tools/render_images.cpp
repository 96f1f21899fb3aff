// Makes the installation's bitmaps from text at build time.
//     render-images PICTURE.svg OUTPUT    the picture at its own size
//     render-images STRIP.txt OUTPUT      a strip of icons: "size N", then lines of "INDEX NAME", where NAME is an
//                                         icon of the Breeze theme or an .svg file beside the list
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <iostream>

using namespace toolkit;

namespace {

QImage ClearImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

Result<QImage> RenderPicture(const CString& path)
{
    QSvgRenderer picture(path);
    if (!picture.isValid())
        return Failure{u"cannot read "_s + path};
    QImage image = ClearImage(picture.defaultSize());
    QPainter painter(&image);
    picture.render(&painter);
    painter.end();
    return image;
}

Result<QImage> RenderStrip(const CString& path)
{
    const Result<QByteArray> list = ReadFile(path);
    if (!list)
        return list.Error();

    int size = 16;
    std::map<int, QIcon> icons;
    for (const CString& line : DecodeText(*list).split(u'\n')) {
        const QStringList words = line.section(u'#', 0, 0).split(u' ', Qt::SkipEmptyParts);
        if (words.size() != 2)
            continue;
        if (words[0] == u"size")
            size = words[1].toInt();
        else if (HasExtension(words[1], u".svg") && QFile::exists(GetFileDirectory(path) + words[1]))
            icons[words[0].toInt()] = QIcon(GetFileDirectory(path) + words[1]);
        else if (QIcon::hasThemeIcon(words[1]))
            icons[words[0].toInt()] = QIcon::fromTheme(words[1]);
        else
            return Failure{u"no icon "_s + words[1]};
    }
    if (icons.empty())
        return Failure{u"no icons in "_s + path};

    QImage strip = ClearImage({size * (icons.rbegin()->first + 1), size});
    QPainter painter(&strip);
    for (const auto& [index, icon] : icons)
        icon.paint(&painter, index * size, 0, size, size);
    painter.end();
    return strip;
}

// Qt writes no alpha channel into a .bmp file, though it reads one behind a version 4 header.
QByteArray ToBitmap(const QImage& image)
{
    constexpr quint32 kFileHeaderSize = 14, kInfoHeaderSize = 108, kBitFields = 3, kSrgb = 0x73524742;
    constexpr quint32 kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
    const auto pixelBytes = quint32(image.sizeInBytes());

    QByteArray bytes = "BM";
    QDataStream header(&bytes, QIODevice::Append);
    header.setByteOrder(QDataStream::LittleEndian);
    header << kPixelOffset + pixelBytes << 0U << kPixelOffset;
    header << kInfoHeaderSize << image.width() << image.height() << quint16(1) << quint16(32) << kBitFields;
    header << pixelBytes << 0U << 0U << 0U << 0U << 0xFF0000U << 0xFF00U << 0xFFU << 0xFF000000U << kSrgb;
    const QImage bottomUp = image.mirrored();
    return bytes.leftJustified(kPixelOffset, '\0') +
           QByteArray(reinterpret_cast<const char*>(bottomUp.constBits()), pixelBytes);
}

Status Render(const CString& source, const CString& output)
{
    const Result<QImage> image = HasExtension(source, u".svg") ? RenderPicture(source) : RenderStrip(source);
    if (!image)
        return image.Error();
    if (HasExtension(output, u".bmp"))
        return ReplaceFile(output, ToBitmap(*image), OldFile::Discard);
    return image->save(output) ? Status() : Failure{u"cannot write "_s + output};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // a build often has no desktop session, which Qt remarks on
    const QGuiApplication application(argc, argv);
    QIcon::setThemeSearchPaths({u"/usr/share/icons"_s});
    QIcon::setThemeName(u"breeze"_s);

    const QStringList arguments = QGuiApplication::arguments();
    const Status rendered =
        arguments.size() == 3 ? Render(arguments[1], arguments[2]) : Failure{u"usage: render-images SOURCE OUTPUT"_s};
    if (!rendered)
        std::cerr << qPrintable(rendered.Reason()) << '\n';
    return rendered ? 0 : 1;
}
