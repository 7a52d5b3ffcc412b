/*
 * Builds JSON text bottom-up: each Json holds its finished bytes, and an object or array copies
 * those of its members into a new Output in the order given.
 */
#include "platform/net/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

struct Output {
    void text(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        writer.String(utf8.constData(), rapidjson::SizeType(utf8.size()));
    }
    void value(const Json& value)
    {
        // These bytes are JSON already and go in as they stand; writing them as a string would
        // quote and escape them again.
        writer.RawValue(value.bytes().constData(), size_t(value.bytes().size()), rapidjson::kObjectType);
    }
    QByteArray bytes() const { return {buffer.GetString(), qsizetype(buffer.GetSize())}; }

    // Must stay declared before the writer, which is constructed on it and keeps using it.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

} // namespace

Json::Json(const QString& text)
{
    Output output;
    output.text(text);
    written = output.bytes();
}

Json Json::object(const Members& members)
{
    Output output;
    output.writer.StartObject();
    for (const auto& [name, value] : members) {
        output.text(name);
        output.value(value);
    }
    output.writer.EndObject();

    Json json;
    json.written = output.bytes();
    return json;
}

Json Json::array(const std::vector<Json>& items)
{
    Output output;
    output.writer.StartArray();
    for (const Json& item : items)
        output.value(item);
    output.writer.EndArray();

    Json json;
    json.written = output.bytes();
    return json;
}
