/*
 * Indexes the statements of a STEP text by entity number. The constructor passes over the bytes
 * once, cuts them at semicolons and hands the pieces to Add, which keeps those whose first
 * argument is a quoted text. Types and arguments stay views into the caller's bytes, and decoding
 * waits until Text or Ids is asked for an argument.
 */
#include "host/gim/parser/step_file.h"

#include <QRegularExpression>

#include <charconv>

namespace qmr::gim {
namespace {

using std::string_view;

string_view Trimmed(string_view text)
{
    constexpr string_view kBlanks = " \t\r\n";
    // For blank text the search returns npos, which min turns into the full length. The search
    // below then returns npos too, and npos + 1 wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

int LeadingNumber(string_view text)
{
    // Stays 0 when no digits lead or the value overflows; "12=IFCWALL" gives 12.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// The arguments between the outer brackets, which `text` begins with.
std::vector<string_view> SplitArguments(string_view text)
{
    std::vector<string_view> arguments;
    size_t start = 1;
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        quoted ^= text[i] == '\'';
        if (quoted)
            continue;
        depth += (text[i] == '(') - (text[i] == ')');
        // Commas split at depth 1 only, so (1,(2,3),'a,b') gives 1, (2,3) and 'a,b'. The outer
        // closing bracket brings the depth to 0, which stores the last argument.
        if (depth == 0 || (depth == 1 && text[i] == ',')) {
            arguments.push_back(Trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
        if (depth == 0)
            break;
    }
    return arguments;
}

CString DecodeEscape(const QRegularExpressionMatch& escape)
{
    if (escape.hasCaptured(2))
        return QChar(escape.capturedView(2).toUShort(nullptr, 16));
    // \S\d gives 0x64 + 0x80 = 0xE4, which is ä.
    if (escape.hasCaptured(3))
        return QChar(escape.capturedView(3).front().unicode() + 0x80);
    // What remains is a doubled backslash or quote, which stands for a single one.
    if (!escape.hasCaptured(1))
        return escape.captured().left(1);
    CString text;
    for (QStringView digits = escape.capturedView(1); digits.size() >= 4; digits = digits.sliced(4))
        text += QChar(digits.first(4).toUShort(nullptr, 16));
    return text;
}

CString Unescaped(const CString& text)
{
    static const QRegularExpression escapes(uR"(\\X2\\([0-9A-Fa-f]*)\\X0\\|\\X\\([0-9A-Fa-f]{2})|\\S\\(.)|\\\\|'')"_s);
    if (!text.contains(u'\\') && !text.contains(u'\''))
        return text;
    CString plain;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& escape : escapes.globalMatch(text)) {
        plain += text.mid(done, escape.capturedStart() - done) + DecodeEscape(escape);
        done = escape.capturedEnd();
    }
    return plain + text.mid(done);
}

} // namespace

CString CStepFile::Entity::Text(size_t index) const
{
    string_view text = index < arguments.size() ? arguments[index] : "$";
    // Unwraps a typed value: IFCREAL(2.5) has 12 characters and its bracket at 7, so 12 - 7 - 2 =
    // 3 characters remain.
    if (const size_t open = text.find('('); text.starts_with("IFC") && text.ends_with(')') && open != text.npos)
        text = Trimmed(text.substr(open + 1, text.size() - open - 2));
    if (text == ".T." || text == ".F.")
        return text == ".T." ? u"是"_s : u"否"_s;
    if (text.size() >= 2 && text.front() == '\'')
        return Unescaped(toolkit::DecodeText(QByteArrayView(text.substr(1, text.size() - 2))));
    const CString plain = CString::fromLatin1(text.data(), qsizetype(text.size()));
    const auto number = toolkit::ParseNumber(plain);
    return number ? toolkit::CStringToolkit::DblToStr(*number) : CString();
}

std::vector<int> CStepFile::Entity::Ids(size_t index) const
{
    std::vector<int> ids;
    const string_view text = index < arguments.size() ? arguments[index] : "";
    for (size_t mark = text.find('#'); mark != text.npos; mark = text.find('#', mark + 1))
        ids.push_back(LeadingNumber(text.substr(mark + 1)));
    return ids;
}

CStepFile::CStepFile(QByteArrayView bytes)
{
    const string_view text(bytes.data(), size_t(bytes.size()));
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            // A doubled quote ends the text here and at once begins another, so a semicolon after
            // it still counts as quoted.
            i = std::min(text.find('\'', i + 1), text.size());
        } else if (text[i] == '/' && text.substr(i).starts_with("/*")) {
            const bool isLeading = Trimmed(text.substr(start, i - start)).empty();
            i = std::min(text.find("*/", i + 2), text.size()) + 1;
            // A comment ahead of a statement is cut off, since Add expects the '#' first; one in
            // the middle stays in the statement.
            start = isLeading ? i + 1 : start;
        } else if (text[i] == ';') {
            Add(Trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
}

const CStepFile::Entity* CStepFile::Find(int id) const
{
    const auto found = m_entities.find(id);
    return found == m_entities.end() ? nullptr : &found->second;
}

void CStepFile::Add(string_view statement)
{
    const size_t sign = statement.find('=');
    // Without a '=' the search starts at npos and finds nothing, so the check below rejects that
    // case too.
    const size_t open = statement.find('(', sign);
    // Everything of interest begins with a text: its GUID or, for a property, its name.
    if (!statement.starts_with('#') || open == statement.npos || !Trimmed(statement.substr(open + 1)).starts_with('\''))
        return;
    const int id = LeadingNumber(statement.substr(1));
    // A repeated id replaces the earlier entity.
    m_entities[id] = {id, Trimmed(statement.substr(sign + 1, open - sign - 1)), SplitArguments(statement.substr(open))};
}

} // namespace qmr::gim
