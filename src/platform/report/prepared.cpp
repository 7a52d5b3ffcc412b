/*
 * Saves a report with its template, inputs and paper in one binary file and rebuilds it from
 * there. The stream carries no field names, so each reader must take the same fields, in the same
 * order and of the same widths, as its writer put out. Counts come ahead of what they count, and
 * elements are stored depth first, a parent before its children. Damaged input is refused either
 * where it is met or by the status check at the end of loadPrepared.
 */
#include "platform/report/Report.h"

using namespace printing;

// The file is a QDataStream: a mark, a version, the template's elements, the data sets, the variables and the
// paper. Its values keep their types, so a prepared report prints as the one that was saved.

namespace {

constexpr quint32 mark = 0x45585152; // "EXQR"
// Loading accepts only this exact number, so it must change whenever the order or the type of a
// stored field does.
constexpr quint32 version = 1;

[[noreturn]] void notPrepared()
{
    throw Refusal("O arquivo não é um relatório preparado.");
}

void write(QDataStream& out, const Element& element)
{
    // The count is cast to a fixed width, because the size type differs between platforms and
    // would change the format.
    out << element.tag << element.text << element.attributes << element.place.file << element.place.line
        << quint32(element.children.size());
    for (const Element& child : element.children)
        write(out, child);
}

Element readElement(QDataStream& in)
{
    Element element;
    quint32 children = 0;
    in >> element.tag >> element.text >> element.attributes >> element.place.file >> element.place.line >> children;
    // Checked before the children are read, so that a file cut short ends the recursion here
    // instead of following a count that never arrived.
    if (in.status() != QDataStream::Ok)
        notPrepared();
    for (quint32 child = 0; child < children; ++child)
        element.children.push_back(readElement(in));
    return element;
}

void write(QDataStream& out, const Value& value)
{
    // The number of the type goes into the file, so reordering Value::Type would change the
    // meaning of files already saved. A null is this byte alone.
    out << quint8(value.type());
    switch (value.type()) {
    case Value::Type::null: break;
    case Value::Type::flag: out << value.flag(); break;
    case Value::Type::integer: out << value.bigInteger(); break;
    // Written as text, so that no digits are lost to binary rounding.
    case Value::Type::decimal: out << value.decimal().toString(); break;
    case Value::Type::text: out << value.text(); break;
    case Value::Type::date: out << value.date(); break;
    case Value::Type::dateTime: out << value.dateTime(); break;
    case Value::Type::bytes: out << value.bytes(); break;
    }
}

template <class T>
T next(QDataStream& in)
{
    // A failed read is not reported here: the caller gets whatever value is left and must look at
    // the stream's status.
    T read{};
    in >> read;
    return read;
}

Value readValue(QDataStream& in)
{
    switch (Value::Type(next<quint8>(in))) {
    case Value::Type::null: return Null;
    case Value::Type::flag: return next<bool>(in);
    case Value::Type::integer: return next<qint64>(in);
    case Value::Type::decimal: {
        const auto number = Decimal::parse(next<QString>(in).toStdString());
        if (!number)
            notPrepared();
        return *number;
    }
    case Value::Type::text: return next<QString>(in);
    case Value::Type::date: return next<QDate>(in);
    case Value::Type::dateTime: return next<QDateTime>(in);
    case Value::Type::bytes: return next<QByteArray>(in);
    }
    // Reached when the byte matches none of the types.
    notPrepared();
}

void write(QDataStream& out, const Rows& rows)
{
    // Two columns and three rows make the names, the number 3 and then six values, row by row.
    out << rows.columns() << quint32(rows.size());
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows.columns().size(); ++column)
            write(out, rows.at(row, column));
}

Rows readRows(QDataStream& in)
{
    Rows rows(next<QStringList>(in));
    const quint32 count = next<quint32>(in);
    // The status check stops the loop when the data runs out, however large the stored count is.
    for (quint32 row = 0; row < count && in.status() == QDataStream::Ok; ++row) {
        std::vector<Value> values;
        for (qsizetype column = 0; column < rows.columns().size(); ++column)
            values.push_back(readValue(in));
        rows.append(std::move(values));
    }
    return rows;
}

} // namespace

void Report::savePrepared(const QString& path) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. An exception on
    // the way leaves an earlier file at that path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error("Não foi possível gravar " + path + ": " + file.errorString());
    QDataStream out(&file);
    out << mark << version;
    write(out, root);
    out << quint32(inputs.dataSets.size());
    for (auto [name, rows] : inputs.dataSets.asKeyValueRange()) {
        out << name;
        write(out, rows);
    }
    out << quint32(inputs.variables.size());
    for (auto [name, value] : inputs.variables.asKeyValueRange()) {
        out << name;
        write(out, value);
    }
    // This flag tells the reader whether a paper follows; without one, the loaded report keeps its
    // default paper.
    out << paper.isValid();
    if (paper.isValid())
        out << paper.pageSize().size(QPageSize::Millimeter) << qint32(paper.orientation())
            << paper.margins(QPageLayout::Millimeter);
    // Commit also fails when an earlier write did, which is why the writes above are not checked
    // one by one.
    if (!file.commit())
        throw Error("Não foi possível gravar " + path + ": " + file.errorString());
}

Report Report::loadPrepared(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal("Não foi possível abrir " + path + ": " + file.errorString());
    QDataStream in(&file);
    // The mark is read first and the version only if it matches, as || works from left to right.
    if (next<quint32>(in) != mark || next<quint32>(in) != version)
        notPrepared();
    Report report;
    report.root = readElement(in);
    for (quint32 count = next<quint32>(in); count > 0 && in.status() == QDataStream::Ok; --count) {
        // The name needs a statement of its own: in an assignment the right side is evaluated
        // first, so reading both in one line would take the rows before the name.
        const QString name = next<QString>(in);
        report.inputs.dataSets[name] = readRows(in);
    }
    for (quint32 count = next<quint32>(in); count > 0 && in.status() == QDataStream::Ok; --count) {
        const QString name = next<QString>(in);
        report.inputs.variables[name] = readValue(in);
    }
    if (next<bool>(in)) {
        const auto size = next<QSizeF>(in);
        const auto orientation = QPageLayout::Orientation(next<qint32>(in));
        const auto margins = next<QMarginsF>(in);
        report.paper =
            QPageLayout(QPageSize(size, QPageSize::Millimeter), orientation, margins, QPageLayout::Millimeter);
    }
    // The loops above merely stop on a bad stream, and the reads of the paper are not checked;
    // this turns their failures into a refusal.
    if (in.status() != QDataStream::Ok)
        notPrepared();
    return report;
}
