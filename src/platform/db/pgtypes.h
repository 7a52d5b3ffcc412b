#pragma once

/// The numbers by which PostgreSQL knows its built-in types.
namespace pgtype {
enum : unsigned {
    inferred = 0,
    boolean = 16,
    bytea = 17,
    int8 = 20,
    int2 = 21,
    int4 = 23,
    float4 = 700,
    float8 = 701,
    int4Array = 1007,
    textArray = 1009,
    date = 1082,
    timestamp = 1114,
    timestamptz = 1184,
    numeric = 1700,
};
}
