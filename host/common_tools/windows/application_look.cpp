/*
 * Sets the program's locale, Qt texts, style, palette, font and icon theme in one pass, so none of
 * them is taken from the desktop's settings.
 */
#include "host/common_tools/windows/application_look.h"

#include "host/toolkit/text.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace {

// The icons are drawn for a light background.
QPalette LightPalette()
{
    QPalette palette(QColor(0xF3F5F8), QColor(0xF3F5F8));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor writes the colour to all groups, so the grey for Disabled has
        // to come after it; in the other order it would be overwritten.
        palette.setColor(role, QColor(0x1F2933));
        palette.setColor(QPalette::Disabled, role, QColor(0x9AA3AD));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xE3E7EC));
    palette.setColor(QPalette::Highlight, QColor(0xA9CFF5));
    palette.setColor(QPalette::HighlightedText, QColor(0x1F2933));
    palette.setColor(QPalette::PlaceholderText, QColor(0x8A939D));
    return palette;
}

} // namespace

void ApplyApplicationLook()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(qApp);
    // If the translation file cannot be loaded, nothing is installed and Qt's own texts stay
    // untranslated; qApp owns the translator either way.
    if (translator->load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle(u"Fusion"_s);
    QApplication::setPalette(LightPalette());
    QFont font(u"WenQuanYi Micro Hei"_s);
    font.setPixelSize(13);
    QApplication::setFont(font);

    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << u"/usr/share/icons"_s);
    QIcon::setThemeName(u"breeze"_s);
}
