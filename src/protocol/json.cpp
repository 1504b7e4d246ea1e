/*
 * Turns server text into a shared read-only tree, hands out untyped pointers into it, and writes
 * single values back as JSON. `parse` refuses a text by length first, then by a cheap scan of its
 * nesting, and only then builds the tree. `root`, `member` and `at` each wrap the address of a
 * node, which the `json` helper casts back, so a value must not outlive the tree that it points
 * into.
 */
#include "protocol/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/json_scalar.h"

namespace rummy {
namespace {

using Json = nlohmann::json;

const Json& json(const void* value) {
    return *static_cast<const Json*>(value);
}

/// Runs before the parser, so that nothing is built of a text that will be dropped.
bool isTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (const char *at = text.data(), *end = at + text.size(); at < end; ++at) {
        if (*at == '"') {
            inText = !inText;
        } else if (inText) {
            // Steps over an escaped character, so an escaped quote does not end the text and a
            // bracket after it is not counted.
            if (*at == '\\' && at + 1 < end) ++at;
        } else if (*at == '[' || *at == '{') {
            // The 33rd bracket open at once is the first to be refused.
            if (++depth > JsonDocument::kMaxDepth) return true;
        } else if (*at == ']' || *at == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

bool JsonValue::isObject() const {
    return json(value).is_object();
}

bool JsonValue::isList() const {
    return json(value).is_array();
}

std::optional<JsonValue> JsonValue::member(std::string_view key) const {
    const auto* object = json(value).get_ptr<const Json::object_t*>();
    if (object == nullptr) return std::nullopt;
    const auto found = object->find(key);
    // A key that is present with a JSON null still gives a value; only an absent key gives none.
    if (found == object->end()) return std::nullopt;
    return JsonValue(&found->second);
}

std::size_t JsonValue::size() const {
    // The library counts a lone number as 1 and an object by its members, so only a list may ask
    // it.
    return isList() ? json(value).size() : 0;
}

JsonValue JsonValue::at(std::size_t index) const {
    return JsonValue(&json(value).at(index));
}

std::string JsonValue::text() const {
    return json(value).is_string() ? json(value).get<std::string>() : json(value).dump();
}

void JsonValue::readInto(std::string& target) const {
    platform::readScalar(json(value), target);
}

void JsonValue::readInto(int& target) const {
    platform::readScalar(json(value), target);
}

void JsonValue::readInto(float& target) const {
    platform::readScalar(json(value), target);
}

void JsonValue::readInto(double& target) const {
    platform::readScalar(json(value), target);
}

void JsonValue::readInto(bool& target) const {
    // Unlike the other overloads this converts nothing: 1 or "true" leaves `target` alone.
    if (json(value).is_boolean()) target = json(value).get<bool>();
}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
    if (text.size() > kMaxBytes || isTooDeep(text)) return std::nullopt;
    auto tree = std::make_shared<const Json>(Json::parse(text, nullptr, /*allow_exceptions=*/false));
    if (tree->is_discarded()) return std::nullopt;

    JsonDocument document;
    // The pointer loses its type here, but its control block still destroys a `Json`.
    document.tree = std::move(tree);
    return document;
}

std::string toJson(std::string_view value) {
    // Bytes that are not valid UTF-8 become U+FFFD, where the default handler would throw.
    return Json(value).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::string toJson(int value) {
    return std::to_string(value);
}

std::string toJson(float value) {
    return fmt::format("{}", value);
}

std::string toJson(double value) {
    return fmt::format("{}", value);
}

std::string toJson(bool value) {
    return value ? "true" : "false";
}

}  // namespace rummy
