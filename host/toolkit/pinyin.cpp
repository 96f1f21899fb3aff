/*
 * Reads a single character through one ICU transliterator, which is made on first use and shared
 * by all threads under a lock.
 */
#include "host/toolkit/pinyin.h"

#include <unicode/translit.h>

#include <memory>
#include <mutex>

namespace toolkit::CPinyin {
namespace {

std::unique_ptr<icu::Transliterator> MakeTransliterator()
{
    UErrorCode status = U_ZERO_ERROR;
    // Han-Latin gives the reading with its tone mark, "běi", and Latin-ASCII reduces that to
    // "bei".
    return std::unique_ptr<icu::Transliterator>(
        icu::Transliterator::createInstance(u"Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
}

} // namespace

bool IsChinese(QChar character)
{
    return character.script() == QChar::Script_Han;
}

CString GetPinyin(QChar character)
{
    static std::mutex mutex;
    static const auto transliterator = MakeTransliterator();

    icu::UnicodeString text(character.unicode());
    // If creation failed the pointer is null, and the character comes back unchanged.
    if (const std::scoped_lock lock(mutex); transliterator)
        transliterator->transliterate(text);
    return CString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace toolkit::CPinyin
