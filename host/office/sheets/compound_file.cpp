/*
 * Reads one stream of a compound file, or builds a new file in which that stream is replaced, all
 * in memory through libgsf. Nothing is edited in place: CopyStorage walks the old tree and writes
 * every child into a new one, swapping the content on the way. Owned drops the GObject references
 * when they leave scope.
 */
#include "host/office/sheets/compound_file.h"

#pragma push_macro("signals") // GLib has a field of that name
#undef signals
#include <gsf/gsf.h>
#pragma pop_macro("signals")

#include <memory>

namespace office {
namespace {

template <class Object>
using Owned = std::unique_ptr<Object, decltype([](gpointer object) { g_object_unref(object); })>;

const guint8* BytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const guint8*>(bytes.constData());
}

// FALSE leaves the bytes with the caller, so `container` must outlive the result. Gives null when
// the bytes are no compound file.
Owned<GsfInfile> OpenContainer(const QByteArray& container)
{
    const Owned<GsfInput> input(gsf_input_memory_new(BytesOf(container), container.size(), FALSE));
    return Owned<GsfInfile>(gsf_infile_msole_new(input.get(), nullptr));
}

bool CopyStorage(GsfInfile* source, GsfOutfile* target, QByteArrayView replacedName, const QByteArray& content)
{
    // The class id belongs to the storage itself and not to a child, so the loop below would lose
    // it.
    if (guint8 classId[16]; gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(source), classId))
        gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(target), classId);

    bool copied = true;
    for (int index = 0; copied && index < gsf_infile_num_children(source); ++index) {
        const char* name = gsf_infile_name_by_index(source, index);
        const Owned<GsfInput> input(gsf_infile_child_by_index(source, index));
        // libgsf counts -1 children for a stream and 0 for an empty storage, hence the comparison
        // with 0.
        const bool isStorage = input && gsf_infile_num_children(GSF_INFILE(input.get())) >= 0;
        const Owned<GsfOutput> output(input && name ? gsf_outfile_new_child(target, name, isStorage) : nullptr);
        if (!output)
            return false;
        // The empty name limits the replacement to the top level: a stream of the same name in a
        // nested storage, such as an embedded workbook, is copied unchanged.
        if (isStorage)
            copied = CopyStorage(GSF_INFILE(input.get()), GSF_OUTFILE(output.get()), {}, {});
        else if (!replacedName.isEmpty() && replacedName == QByteArrayView(name))
            copied = gsf_output_write(output.get(), size_t(content.size()), BytesOf(content));
        else
            copied = gsf_input_copy(input.get(), output.get());
        // Closing stands first in the expression so that a failed copy does not skip it.
        copied = gsf_output_close(output.get()) && copied;
    }
    return copied;
}

} // namespace

std::optional<QByteArray> ReadCompoundStream(const QByteArray& container, const char* name)
{
    const Owned<GsfInfile> root = OpenContainer(container);
    const Owned<GsfInput> stream(root ? gsf_infile_child_by_name(root.get(), name) : nullptr);
    // A damaged directory can state any size, so it is checked before memory is allocated for it.
    if (!stream || gsf_input_size(stream.get()) > container.size())
        return std::nullopt;
    QByteArray content(gsf_input_size(stream.get()), Qt::Uninitialized);
    if (!gsf_input_read(stream.get(), size_t(content.size()), reinterpret_cast<guint8*>(content.data())))
        return std::nullopt;
    return content;
}

std::optional<QByteArray> ReplaceCompoundStream(const QByteArray& container, const char* name,
                                                const QByteArray& content)
{
    const Owned<GsfInfile> source = OpenContainer(container);
    if (!source)
        return std::nullopt;
    const Owned<GsfOutput> memory(gsf_output_memory_new());
    const Owned<GsfOutfile> target(gsf_outfile_msole_new(memory.get()));
    const bool copied = CopyStorage(source.get(), target.get(), name, content);
    // Closing completes the container, so it has to come before the bytes are fetched.
    if (!gsf_output_close(GSF_OUTPUT(target.get())) || !copied)
        return std::nullopt;
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    // The bytes belong to `memory`, which ends with this function; the QByteArray takes a copy.
    return QByteArray(reinterpret_cast<const char*>(bytes), gsf_output_size(memory.get()));
}

} // namespace office
