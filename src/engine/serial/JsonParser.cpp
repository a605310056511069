/*
 * Turns JSON text into a `Json` tree straight from the library's events, without its own document
 * in between. A container waits on the `open` stack from its start event to its end event; `Close`
 * then hands it to `Put` like a plain value, so the outermost value ends up in `result`.
 * Unreadable text leaves as a `DataError`.
 */
#include <nlohmann/json.hpp>

#include "engine/serial/Json.h"

namespace scrap {
namespace {

/// Builds our own value from the library's parsing events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Put(Json()); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(number_integer_t number) override { return Put(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // 9223372036854775807 still fits and stays exact; 9223372036854775808 becomes a double.
        return std::in_range<std::int64_t>(number) ? Put(static_cast<std::int64_t>(number))
                                                   : Put(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return Put(number); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Members{}); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // The null holds the place until `Put` receives the member's value. A repeated key is
        // appended again, not merged.
        open.back().EditObject().emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

    Json result;

private:
    // Values are copied and destroyed by recursion, so hostile nesting must not get this far.
    static constexpr std::size_t maxDepth = 100;

    bool Open(Json container) {
        // Tested before the push, so 100 nested containers pass and the 101st throws.
        if (open.size() == maxDepth) throw DataError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container must leave the stack first, so that `Put` finds its parent on top, or no
        // parent for the outermost one.
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    bool Put(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().Append(std::move(value));
        } else {
            open.back().EditObject().back().second = std::move(value);
        }
        return true;
    }

    std::vector<Json> open;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

}  // namespace scrap
