/*
 * Walks a record's `members` list with one of two visitors: a reader that fills fields from parsed
 * JSON, and a writer that appends them to a text. Both recurse through lists and nested records
 * and carry the dialect along, since it decides each key. A field must be a scalar, a
 * `std::vector` or a type with its own `members`; the reader also takes `WholeIn`.
 */
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "protocol/json.h"
#include "protocol/records/members.h"

/// Reads and writes any record by its list of members.
namespace rummy {

template <class T>
inline constexpr bool kIsList = false;
template <class Element>
inline constexpr bool kIsList<std::vector<Element>> = true;

template <class T>
inline constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

/// Fills each member that it is shown from one JSON object. What is missing or does not fit stays empty.
struct RecordReader {
    JsonValue source;
    Dialect dialect;

    template <class T>
    void operator()(Spelling key, T&& member) const {
        if (key.in(dialect).empty()) return;
        if (const auto value = source.member(key.in(dialect))) RecordReader{*value, dialect}.fill(member);
    }

    template <class T>
    void fill(T& target) const {
        if constexpr (kIsScalar<T>) {
            source.readInto(target);
        } else if constexpr (kIsList<T>) {
            // A value that is no list has size 0 and so empties the target. An element that does
            // not fit keeps its place: [4, {}, 6] read as whole numbers gives 4, 0, 6.
            target.resize(source.size());
            for (std::size_t i = 0; i < target.size(); ++i)
                RecordReader{source.at(i), dialect}.fill(target[i]);
        } else {
            // A nested shape is not checked: if the source is no object, each lookup finds none
            // and the record keeps its starting values.
            target.members(*this);
        }
    }

    // Chosen over the template for a `WholeIn`, because a plain function wins over an equally good
    // template.
    void fill(WholeIn& target) const {
        source.readInto(target.amount);
        // In the named dialect 12.75 becomes 12 and -12.75 becomes -12; elsewhere the fraction
        // stays.
        if (dialect == target.dialect) target.amount = std::trunc(target.amount);
    }
};

/// Writes each member that it is shown, as compact JSON.
struct RecordWriter {
    Dialect dialect;
    std::string text;

    template <class T>
    void operator()(Spelling key, T& member) {
        if (key.in(dialect).empty()) return;
        separate();
        text += toJson(key.in(dialect)) + ':';
        write(member);
    }

    template <class T>
    void write(T& value) {
        if constexpr (kIsScalar<T>) {
            text += toJson(value);
        } else if constexpr (kIsList<T>) {
            text += '[';
            for (auto& element : value) {
                separate();
                write(element);
            }
            text += ']';
        } else {
            text += '{';
            value.members(*this);
            text += '}';
        }
    }

    void separate() {
        // Needs some text to look at, which the opening bracket provides. A text value such as "["
        // cannot mislead it, as that ends in a quote.
        if (text.back() != '{' && text.back() != '[') text += ',';
    }
};

/// Gives none if `data` has the wrong shape altogether.
template <class Record>
std::optional<Record> readRecord(JsonValue data, Dialect dialect) {
    if (kIsList<Record> ? !data.isList() : !data.isObject()) return std::nullopt;
    Record record;
    RecordReader{data, dialect}.fill(record);
    return record;
}

// Takes its own copy, as `members` is not const and a caller may hold a const record.
template <class Record>
std::string writeRecord(Record record, Dialect dialect) {
    RecordWriter writer{dialect};
    writer.write(record);
    return std::move(writer.text);
}

}  // namespace rummy
