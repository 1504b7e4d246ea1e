#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rummy {

/// A look at one value of a `JsonDocument`, good for as long as the document lives. It keeps the JSON library
/// out of the headers.
class JsonValue {
public:
    bool isObject() const;
    bool isList() const;
    std::optional<JsonValue> member(std::string_view key) const;
    /// The elements of a list. Any other value has none.
    std::size_t size() const;
    JsonValue at(std::size_t index) const;
    /// A text as it is, anything else as JSON.
    std::string text() const;

    /// Numbers and texts stand for each other, and a whole number drops a fraction. A value that does not
    /// fit leaves `target` as it is.
    void readInto(std::string& target) const;
    void readInto(int& target) const;
    void readInto(float& target) const;
    void readInto(double& target) const;
    void readInto(bool& target) const;

private:
    friend class JsonDocument;

    explicit JsonValue(const void* value) : value(value) {}

    const void* value;
};

/// A text from the server, parsed.
class JsonDocument {
public:
    /// The largest real message, a scoreboard of six, is about 6 kB long and 8 levels deep.
    static constexpr std::size_t kMaxBytes = 256 << 10;
    static constexpr int kMaxDepth = 32;

    /// Gives none for a text that is malformed, too long or too deep.
    static std::optional<JsonDocument> parse(std::string_view text);

    JsonValue root() const { return JsonValue(tree.get()); }

private:
    std::shared_ptr<const void> tree;
};

/// A single value as JSON.
std::string toJson(std::string_view value);
std::string toJson(int value);
std::string toJson(float value);
std::string toJson(double value);
std::string toJson(bool value);

}  // namespace rummy
