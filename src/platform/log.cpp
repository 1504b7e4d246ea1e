#include "platform/log.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include <utf8.h>

namespace platform::log {
namespace {

/// How many layers of JSON within JSON are searched for a secret.
constexpr int kMaxEscapeDepth = 8;

std::vector<const Hook::Listener*>& listeners() {
    static std::vector<const Hook::Listener*> all;
    return all;
}

std::vector<const std::string*>& secrets() {
    static std::vector<const std::string*> all;
    return all;
}

/// What the start of a text stands for, and how many bytes it takes to say so.
struct Token {
    std::string meaning;
    std::size_t length;
};

std::optional<char16_t> readCodeUnit(std::string_view text) {
    std::uint16_t unit = 0;
    if (text.size() < 6 || !text.starts_with("\\u")) return std::nullopt;
    if (std::from_chars(text.data() + 2, text.data() + 6, unit, 16).ptr != text.data() + 6)
        return std::nullopt;
    return unit;
}

std::optional<Token> readUnicodeEscape(std::string_view text) {
    const auto isLead = [](char16_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](char16_t unit) { return (unit & 0xFC00) == 0xDC00; };

    const auto first = readCodeUnit(text);
    if (!first || isTrail(*first)) return std::nullopt;
    std::u16string units(1, *first);
    if (isLead(*first)) {
        const auto second = readCodeUnit(text.substr(6));
        if (!second || !isTrail(*second)) return std::nullopt;
        units += *second;
    }
    return Token{utf8::utf16to8(units), units.size() * 6};
}

Token readToken(std::string_view text) {
    constexpr std::string_view kLetters = "\"\\/bfnrt";
    constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";

    if (text.size() > 1 && text[0] == '\\') {
        if (const auto index = kLetters.find(text[1]); index != std::string_view::npos) {
            return {std::string(1, kMeanings[index]), 2};
        }
        if (auto token = readUnicodeEscape(text)) return *token;
    }
    return {std::string(1, text[0]), 1};
}

/// A message with some layers of escaping taken off.
struct Reading {
    std::string text;
    /// Where each byte of `text`, and its end, lies in the message.
    std::vector<std::size_t> origins;

    Reading unescaped() const {
        Reading next;
        for (std::size_t at = 0; at < text.size();) {
            const Token token = readToken(std::string_view(text).substr(at));
            next.text += token.meaning;
            next.origins.insert(next.origins.end(), token.meaning.size(), origins[at]);
            at += token.length;
        }
        next.origins.push_back(origins.back());
        return next;
    }

    void mark(const std::string& secret, std::vector<bool>& hidden) const {
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 1)) {
            for (auto byte = origins[at]; byte < origins[at + secret.size()]; ++byte) hidden[byte] = true;
        }
    }
};

std::string withoutSecrets(const std::string& message) {
    Reading reading{message, std::vector<std::size_t>(message.size() + 1)};
    std::iota(reading.origins.begin(), reading.origins.end(), 0);

    std::vector<bool> hidden(message.size());
    for (int depth = 0; depth <= kMaxEscapeDepth; ++depth) {
        for (const std::string* secret : secrets()) reading.mark(*secret, hidden);
        if (reading.text.find('\\') == std::string::npos) break;
        reading = reading.unescaped();
    }

    std::string kept;
    for (std::size_t byte = 0; byte < message.size(); ++byte) {
        if (!hidden[byte]) kept += message[byte];
    }
    return kept;
}

}  // namespace

void write(Level level, std::string message) {
    if (listeners().empty()) return;
    if (!secrets().empty()) message = withoutSecrets(message);

    // A listener may add or end hooks while it is being told.
    for (const Hook::Listener* listener : std::vector(listeners())) {
        if (std::ranges::count(listeners(), listener) > 0) (*listener)(level, message);
    }
}

Hook::Hook(Listener listener) : listener(std::move(listener)) {
    listeners().push_back(&this->listener);
}

Hook::~Hook() {
    std::erase(listeners(), &listener);
}

Secret::Secret(std::string value) : value(std::move(value)) {
    if (!this->value.empty()) secrets().push_back(&this->value);
}

Secret::~Secret() {
    std::erase(secrets(), &value);
}

}  // namespace platform::log
