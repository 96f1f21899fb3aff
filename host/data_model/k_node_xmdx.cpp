// The .xmdx file: a signature, then the nodes in pre-order as a QDataStream. A text is written once and afterwards
// named by its number, because result trees repeat their keys and most of their values.
#include "host/data_model/k_node.h"

#include <QDataStream>
#include <QHash>

namespace PlatformKernel {
namespace {

constexpr QByteArrayView kSignature = "XMDX\x01";
// Writer and reader must agree on this, as QDataStream can encode a type differently from version
// to version; another value could make existing files unreadable.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
// ReadNode calls itself for each level, so this bounds the stack that a damaged file can use up.
// The root is at depth 0, and a node at depth 257 is rejected.
constexpr int kMaxDepth = 256;

class XmdxWriter
{
public:
    // Append keeps the signature that SaveToLargeXmdx has already put into the bytes.
    explicit XmdxWriter(QByteArray& bytes) : m_stream(&bytes, QIODevice::Append)
    {
        m_stream.setVersion(kStreamVersion);
    }

    void WriteNode(const KNode& node)
    {
        // The counts go before the items because the stream has no end marks that the reader could
        // look for.
        m_stream << qint32(node.GetTag()) << quint32(node.GetDataList().size()) << quint32(node.GetNodeCount());
        for (const auto& [key, value] : node.GetDataList()) {
            WriteText(key);
            WriteValue(value);
        }
        for (const KNode* child : node.GetNodeList())
            WriteNode(*child);
    }

private:
    void WriteText(const CString& text)
    {
        const auto next = quint32(m_texts.size());
        // An unknown text gets the next free number, which tells the reader that the text itself
        // follows. The texts a, b, a are written as 0 a, 1 b, 0.
        const quint32 number = m_texts.value(text, next);
        m_stream << number;
        if (number == next) {
            m_texts.insert(text, number);
            m_stream << text;
        }
    }

    void WriteNumbers(std::span<const double> numbers)
    {
        for (const double number : numbers)
            m_stream << number;
    }

    void WriteValue(const CAny& value)
    {
        m_stream << quint8(value.GetType());
        switch (value.GetType()) {
        case CAny::Type::Empty:
            break;
        case CAny::Type::Bool:
            m_stream << value.ToBool();
            break;
        case CAny::Type::Int:
            m_stream << qint32(value.ToInt());
            break;
        case CAny::Type::Double:
            m_stream << value.ToDouble();
            break;
        case CAny::Type::Text:
            WriteText(value.ToString());
            break;
        case CAny::Type::Vector:
            WriteNumbers({value.ToVec3d().ptr(), 3});
            break;
        case CAny::Type::Matrix:
            WriteNumbers({value.ToMatrix().ptr(), 16});
            break;
        }
    }

    QDataStream m_stream;
    QHash<CString, quint32> m_texts;
};

class XmdxReader
{
public:
    explicit XmdxReader(const QByteArray& bytes) : m_stream(bytes) { m_stream.setVersion(kStreamVersion); }

    bool ReadTree(KNode& root)
    {
        ReadNode(root, 0);
        // Bytes left over after the root's last descendant count as damage too.
        return IsSound() && m_stream.atEnd();
    }

private:
    bool IsSound() const { return m_stream.status() == QDataStream::Ok; }
    // The stream itself carries the failure, so one IsSound check covers both bad content and a
    // file that ends too soon.
    void Reject() { m_stream.setStatus(QDataStream::ReadCorruptData); }

    template <class T>
    T Read()
    {
        T value{};
        m_stream >> value;
        return value;
    }

    template <class Numbers>
    Numbers ReadNumbers(int count)
    {
        Numbers numbers;
        std::generate_n(numbers.ptr(), count, [this] { return Read<double>(); });
        return numbers;
    }

    CString ReadText()
    {
        const auto number = Read<quint32>();
        // A number equal to the list's size introduces a new text, mirroring WriteText. A larger
        // one names a text that has not come yet, so the stream is marked as corrupt and the
        // result is empty.
        if (number == m_texts.size())
            m_texts.append(Read<CString>());
        else if (number > m_texts.size())
            Reject();
        return m_texts.value(number);
    }

    CAny ReadValue()
    {
        switch (CAny::Type(Read<quint8>())) {
        case CAny::Type::Empty:
            return {};
        case CAny::Type::Bool:
            return Read<bool>();
        case CAny::Type::Int:
            return Read<qint32>();
        case CAny::Type::Double:
            return Read<double>();
        case CAny::Type::Text:
            return ReadText();
        case CAny::Type::Vector:
            return ReadNumbers<osg::Vec3d>(3);
        case CAny::Type::Matrix:
            return ReadNumbers<osg::Matrixd>(16);
        }
        Reject();
        return {};
    }

    void ReadNode(KNode& node, int depth)
    {
        if (depth > kMaxDepth)
            return Reject();
        node.SetTag(Read<qint32>());
        const auto dataCount = Read<quint32>();
        const auto childCount = Read<quint32>();
        // A damaged count can be huge; checking the stream each time ends the loop after the first
        // failed read.
        for (quint32 i = 0; i < dataCount && IsSound(); ++i) {
            // Read in its own statement, since the evaluation order of arguments is unspecified
            // and the key comes before the value in the stream.
            const CString key = ReadText();
            node.SetData(key, ReadValue());
        }
        for (quint32 i = 0; i < childCount && IsSound(); ++i)
            ReadNode(*node.InsertNode(KNode::kAppend, 0), depth + 1);
    }

    QDataStream m_stream;
    QStringList m_texts;
};

} // namespace

toolkit::Status KNode::SaveToLargeXmdx(const CString& path, toolkit::OldFile oldFile) const
{
    QByteArray bytes = kSignature.toByteArray();
    XmdxWriter(bytes).WriteNode(*this);
    return toolkit::ReplaceFile(path, bytes, oldFile);
}

toolkit::Status KNode::LoadFromLargeXmdx(const CString& path)
{
    const toolkit::Result<QByteArray> bytes = toolkit::ReadFile(path);
    if (!bytes)
        return bytes.Error();

    // Filled apart from this node, so a file that fails halfway changes nothing here.
    KNode loaded;
    if (!bytes->startsWith(kSignature) || !XmdxReader(bytes->sliced(kSignature.size())).ReadTree(loaded))
        return toolkit::Failure{u"“%1”已损坏，无法读取！"_s.arg(path)};

    // Tag and data are copied, but the children are moved over below, which spares cloning the
    // tree. The old children are deleted, and links to them end.
    CopyFrom(loaded, false);
    RemoveAllNode();
    for (auto& child : loaded.RemoveAllNode())
        InsertNode(std::move(child));
    return {};
}

} // namespace PlatformKernel
